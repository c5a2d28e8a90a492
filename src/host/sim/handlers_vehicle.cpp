// Vehicles: existence, position and heading, re-placing, repair, dirt and
// forward speed.
#include "host/records/entity.h"
#include "host/sim/game.h"
#include "host/sim/handler_entities.h"
#include "host/sim/handler_groups.h"

namespace sim {

namespace {

// The game keeps speeds per fiftieth of a second.
constexpr float kSpeedUnitsPerSecond = 50.0f;
constexpr float kRepairedHealth = 1000.0f;

void RegisterVehicleHandlers(Game& game) {
    // vehicle exists?: vehicle; condition
    game.SetScriptHandler(0x056E, [](Game& g, ScriptCall& call) {
        const GameAddr vehicle = call.Entity(0);
        return vehicle != 0 && g.PoolOf(vehicle) == Pool::Vehicle;
    });
    // vehicle position: vehicle; gives x, y, z
    game.SetScriptHandler(0x00AA, [](Game& g, ScriptCall& call) {
        GivePosition(call, 1, g.Position(RequireVehicle(g, call, 0)));
        return true;
    });
    // vehicle heading: vehicle; gives degrees
    game.SetScriptHandler(0x0174, [](Game& g, ScriptCall& call) {
        call.SetFloat(1, g.HeadingDegrees(RequireVehicle(g, call, 0)));
        return true;
    });
    // re-place a vehicle: vehicle, x, y, z; it stands upright again, keeping
    // its heading
    game.SetScriptHandler(0x088C, [](Game& g, ScriptCall& call) {
        const GameAddr vehicle = RequireVehicle(g, call, 0);
        g.SetHeadingDegrees(vehicle, g.HeadingDegrees(vehicle));
        g.SetPosition(vehicle, {call.Float(1), call.Float(2), call.Float(3)});
        return true;
    });
    // repair vehicle: vehicle
    game.SetScriptHandler(0x0A30, [](Game& g, ScriptCall& call) {
        g.Mem().Set<float>(RequireVehicle(g, call, 0) + vehicle::kHealth, kRepairedHealth);
        return true;
    });
    // vehicle dirt level: vehicle, level
    game.SetScriptHandler(0x0878, [](Game& g, ScriptCall& call) {
        g.Mem().Set<float>(RequireVehicle(g, call, 0) + vehicle::kDirtLevel, call.Float(1));
        return true;
    });
    // vehicle forward speed: vehicle, speed; the move speed points along the
    // vehicle's forward direction
    game.SetScriptHandler(0x04BA, [](Game& g, ScriptCall& call) {
        const GameAddr vehicle = RequireVehicle(g, call, 0);
        const GameAddr matrix = g.Mem().Get<GameAddr>(vehicle + entity::kMatrixPtr);
        const float factor = call.Float(1) / kSpeedUnitsPerSecond;
        for (std::uint32_t k = 0; k < 3; ++k) {
            const float forward = matrix ? g.Mem().Get<float>(matrix + entity::kMatrixForward + 4 * k) : 0.0f;
            g.Mem().Set<float>(vehicle + entity::kMoveSpeed + 4 * k, forward * factor);
        }
        return true;
    });
    // the command "Save Current Car" runs on the saved vehicle; it changes
    // nothing the simulation keeps
    game.SetScriptHandler(0x0763, [](Game& g, ScriptCall& call) {
        RequireVehicle(g, call, 0);
        return true;
    });
}

const HandlerGroupRegistration kVehicleHandlers(RegisterVehicleHandlers);

}  // namespace

}  // namespace sim
