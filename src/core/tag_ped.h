// The typed cheat code and the armed ped it creates beside the player.
#pragma once
#include "state/tag_ped.h"

// The text the cheat-code test command looks for.
extern const char* const kTagPedCheatCode;

// Creates the tag ped at the player.
void SpawnTagPed();
