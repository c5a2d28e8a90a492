// The typed cheat code and the armed ped it creates beside the player.
#pragma once
#include "host/game_addr.h"

// The text the cheat-code test command looks for.
extern const char* const kTagPedCheatCode;

// The ped the cheat code created; 0 until then.
extern GameAddr TagPed;

// Creates the tag ped at the player.
void SpawnTagPed();
