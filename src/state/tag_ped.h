// The ped the typed cheat code created beside the player.
#pragma once
#include "host/game_addr.h"

// 0 until the cheat code is typed.
extern GameAddr TagPed;
