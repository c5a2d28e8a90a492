// The game's radar traces: the markers it draws on the radar and the map,
// 175 entries of 40 bytes in one table.
#pragma once
#include <cstdint>

#include "host/game_addr.h"

namespace radar {

constexpr GameAddr kTraceTable = 0xBA86F8;
constexpr std::uint32_t kTraceCount = 175;
constexpr std::uint32_t kTraceSize = 40;

// Fields of one entry.
constexpr std::uint32_t kTracePos = 0x0;      // three floats x, y, z
constexpr std::uint32_t kTraceSprite = 0x1C;  // byte

// The sprite of the map waypoint the player sets.
constexpr std::uint8_t kWaypointSprite = 41;

}  // namespace radar
