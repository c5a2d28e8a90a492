// The ped the typed cheat code created beside the player.
#pragma once
#include <cstdint>

#include "state/game_handle.h"

// The game's handle of the tag ped, so that a slot the game frees or gives to
// another ped no longer counts as the tag ped. kNoHandle until the cheat code
// is typed, and again once the game has removed the ped.
extern std::int32_t TagPed;
