// The first player-information record of the game: the local player's money,
// maximum health and the switches the game keeps for him.
#pragma once
#include <cstdint>

#include "host/game_addr.h"

// The record's address while it names a player ped, else 0: before the game
// has made its player there is nothing to act on.
GameAddr PlayerInfoRecord();

// A byte of the record: a zero byte becomes 1, any other 0. Nothing without
// a record.
void FlipPlayerInfoByte(std::uint32_t offset);
// Whether the byte (or the bits of the 32-bit flags) read non-zero.
bool PlayerInfoByteSet(std::uint32_t offset);
bool PlayerInfoFlagSet(std::uint32_t mask);
