// Teleports: placing peds and vehicles by script command or routine, the
// interior the game shows, and the radar-trace table the map waypoint lives in.
#include <stdexcept>
#include <string>

#include "host/routines.h"
#include "host/sim/game.h"
#include "host/sim/game_fault.h"
#include "host/sim/handler_entities.h"
#include "host/sim/handler_groups.h"
#include "host/sim/radar_traces.h"

namespace sim {

namespace {

// The game's current area: 0 outdoors, else the interior it streams in.
constexpr GameAddr kCurrentArea = 0xB72914;

// A vehicle and everyone inside it go to the position together.
void MoveVehicle(Game& g, GameAddr vehicle, Vec3 pos) {
    g.SetPosition(vehicle, pos);
    if (const GameAddr driver = g.Driver(vehicle)) g.SetPosition(driver, pos);
    for (GameAddr passenger : g.Passengers(vehicle)) g.SetPosition(passenger, pos);
}

Vec3 PositionArgs(ScriptCall& call, std::size_t first) {
    return {call.Float(first), call.Float(first + 1), call.Float(first + 2)};
}

void RegisterTeleportHandlers(Game& game) {
    game.Mem().Map(radar::kTraceTable, radar::kTraceSize * radar::kTraceCount);
    game.Mem().Map(kCurrentArea, 4);

    // set ped position: ped, x, y, z; a ped in a vehicle takes the vehicle
    // along
    game.SetScriptHandler(0x00A1, [](Game& g, ScriptCall& call) {
        const GameAddr ped = RequirePed(g, call, 0);
        const GameAddr vehicle = g.VehicleOfPed(ped);
        if (g.EntityExists(vehicle)) MoveVehicle(g, vehicle, PositionArgs(call, 1));
        else g.SetPosition(ped, PositionArgs(call, 1));
        return true;
    });
    // set vehicle position: vehicle, x, y, z
    game.SetScriptHandler(0x00AB, [](Game& g, ScriptCall& call) {
        MoveVehicle(g, RequireVehicle(g, call, 0), PositionArgs(call, 1));
        return true;
    });
    // select interior: area number
    game.SetScriptHandler(0x04BB, [](Game& g, ScriptCall& call) {
        g.Mem().Set<std::int32_t>(kCurrentArea, call.Int(0));
        return true;
    });
    // Places an entity at x, y, z (entity, x, y, z): only the entity itself
    // moves.
    game.SetRoutineHandler(host::kPlaceEntityRoutine, [](Game& g, const std::vector<Value>& args) {
        const auto entity = static_cast<GameAddr>(args.at(0).i);
        g.SetPosition(entity, {args.at(1).f, args.at(2).f, args.at(3).f});
        return Value{};
    });
}

const HandlerGroupRegistration kTeleportHandlers(RegisterTeleportHandlers);

}  // namespace

void PlaceRadarTrace(Game& game, std::uint32_t index, Vec3 pos, std::uint8_t sprite) {
    if (index >= radar::kTraceCount) throw std::out_of_range("radar trace " + std::to_string(index) + " of 175");
    const GameAddr entry = radar::kTraceTable + index * radar::kTraceSize;
    game.Mem().Set<float>(entry + radar::kTracePos, pos.x);
    game.Mem().Set<float>(entry + radar::kTracePos + 4, pos.y);
    game.Mem().Set<float>(entry + radar::kTracePos + 8, pos.z);
    game.Mem().Set<std::uint8_t>(entry + radar::kTraceSprite, sprite);
}

std::optional<Vec3> Waypoint(const Game& game) {
    std::optional<Vec3> found;
    for (std::uint32_t i = 0; i < radar::kTraceCount; ++i) {
        const GameAddr entry = radar::kTraceTable + i * radar::kTraceSize;
        if (game.Mem().Get<std::uint8_t>(entry + radar::kTraceSprite) != radar::kWaypointSprite) continue;
        found = Vec3{game.Mem().Get<float>(entry + radar::kTracePos), game.Mem().Get<float>(entry + radar::kTracePos + 4),
                     game.Mem().Get<float>(entry + radar::kTracePos + 8)};
    }
    return found;
}

std::int32_t CurrentInterior(const Game& game) { return game.Mem().Get<std::int32_t>(kCurrentArea); }
void SetCurrentInterior(Game& game, std::int32_t area) { game.Mem().Set<std::int32_t>(kCurrentArea, area); }

}  // namespace sim
