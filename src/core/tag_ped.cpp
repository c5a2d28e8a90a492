#include "core/tag_ped.h"

const char* const kTagPedCheatCode = "QUIETLANTERNMAKESNOISE";
GameAddr TagPed = 0;

void SpawnTagPed() {}
