// The player's ped, asked of the game anew at each use.
#pragma once
#include <cstdint>

#include "host/game_addr.h"

GameAddr PlayerPed();
// The ped of a player number; 0 while the game holds none.
GameAddr PlayerPedOf(std::int32_t player);

// The second player's ped while the game has a second player, else 0.
GameAddr SecondPlayerPed();
