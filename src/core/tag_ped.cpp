#include "core/tag_ped.h"

const char* const kTagPedCheatCode = "QUIETLANTERNMAKESNOISE";

void SpawnTagPed() {}
