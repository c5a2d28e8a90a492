// The radar-trace table of the simulated game: tests and orvex-sim place
// markers in it, among them the map waypoint the player sets.
#pragma once
#include <cstdint>
#include <optional>

#include "host/records/radar.h"
#include "host/sim/game.h"

namespace sim {

// Writes entry `index` (0..174) of the table: its position and sprite.
// Throws std::out_of_range for an index outside the table.
void PlaceRadarTrace(Game& game, std::uint32_t index, Vec3 pos, std::uint8_t sprite);

// A waypoint trace in the first entry.
inline void PlaceWaypoint(Game& game, Vec3 pos) { PlaceRadarTrace(game, 0, pos, radar::kWaypointSprite); }

// The position of the last waypoint trace of the table; none without one.
std::optional<Vec3> Waypoint(const Game& game);

// The game's current interior (area) number, as the select-interior command
// sets it.
std::int32_t CurrentInterior(const Game& game);
void SetCurrentInterior(Game& game, std::int32_t area);

}  // namespace sim
