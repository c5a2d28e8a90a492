// Every ped of the game: the used slots of its ped pool in slot order, as
// "Player Teleports" lists them. Built anew at each use, without heap.
#pragma once
#include <array>
#include <cstdint>

#include "host/game_addr.h"

constexpr std::int32_t kPedListCapacity = 512;

struct PedList {
    std::array<GameAddr, kPedListCapacity> peds{};
    std::int32_t count = 0;
};

// The first 512 used slots; a pool with more lists only those.
PedList ListGamePeds();
