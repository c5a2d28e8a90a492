// What the teleports change that the report shows: each ped's area byte,
// the game's current interior and the map waypoint.
#include "host/records/entity.h"
#include "host/sim/radar_traces.h"
#include "report_fields.h"

namespace {

void AddPedArea(const sim::Game& game, GameAddr entity, sim::Pool pool, nlohmann::json& entry) {
    if (pool == sim::Pool::Ped) entry["area"] = game.Mem().Get<std::uint8_t>(entity + ped::kArea);
}

void AddInteriorAndWaypoint(const sim::Game& game, nlohmann::json& world) {
    world["interior"] = sim::CurrentInterior(game);
    const std::optional<sim::Vec3> waypoint = sim::Waypoint(game);
    world["waypoint"] = waypoint ? nlohmann::json::array({waypoint->x, waypoint->y, waypoint->z}) : nlohmann::json(nullptr);
}

const EntityFieldsRegistration kPedArea{AddPedArea};
const WorldFieldsRegistration kInteriorAndWaypoint{AddInteriorAndWaypoint};

}  // namespace
