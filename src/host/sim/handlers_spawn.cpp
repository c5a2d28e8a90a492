// Creating vehicles and peds and what the spawners do with them: seats,
// heading, crews and groups, the player's model and walk style, story-car
// properties, map sections, and the entity method that changes a vehicle's
// model.
#include "host/records/entity.h"
#include "host/records/game_globals.h"
#include "host/routines.h"
#include "host/sim/game.h"
#include "host/sim/game_fault.h"
#include "host/sim/handler_entities.h"
#include "host/sim/handler_groups.h"
#include "host/sim/spawn_models.h"
#include "host/sim/vehicle_extras.h"
#include "host/sim/world_state.h"

namespace sim {

namespace {

constexpr int kPlayerGroup = 0;
constexpr int kPassengerSeats = 8;

// A model argument (its kind checked with the command's arguments) that the
// game has streamed in.
int LoadedModel(ScriptCall& call, std::size_t i) {
    const int model = call.Int(i);
    if (!ModelLoaded(model))
        throw GameFault("script command " + Hex(call.Opcode(), 4) + " with model " + std::to_string(model) +
                        ", which is not loaded");
    return model;
}

void RegisterSpawnHandlers(Game& game) {
    game.Mem().Map(game::kVehicleSpawnInt, 4);

    // create vehicle: model, x, y, z; gives the vehicle (none when the pool is
    // full), coloured in one of its model's colour variations
    game.SetScriptHandler(0x00A5, [](Game& g, ScriptCall& call) {
        const int model = LoadedModel(call, 0);
        const GameAddr vehicle = g.CreateEntity(Pool::Vehicle, model, {call.Float(1), call.Float(2), call.Float(3)}, 0.0f);
        if (vehicle) GiveNaturalColors(g, vehicle);
        call.SetEntity(4, vehicle);
        return true;
    });
    // create ped: ped type, model, x, y, z; gives the ped (none when the pool is full)
    game.SetScriptHandler(0x009A, [](Game& g, ScriptCall& call) {
        call.Int(0);
        const int model = LoadedModel(call, 1);
        call.SetEntity(5, g.CreateEntity(Pool::Ped, model, {call.Float(2), call.Float(3), call.Float(4)}, 0.0f));
        return true;
    });
    // set vehicle heading: vehicle, degrees
    game.SetScriptHandler(0x0175, [](Game& g, ScriptCall& call) {
        g.SetHeadingDegrees(RequireVehicle(g, call, 0), call.Float(1));
        return true;
    });
    // warp ped into vehicle as passenger: ped, vehicle, seat
    game.SetScriptHandler(0x0430, [](Game& g, ScriptCall& call) {
        const GameAddr ped = RequirePed(g, call, 0);
        const GameAddr vehicle = RequireVehicle(g, call, 1);
        const int seat = call.Int(2);
        if (seat < 0 || seat >= kPassengerSeats) throw GameFault("passenger seat " + std::to_string(seat));
        g.PutPedIntoPassengerSeat(ped, vehicle, static_cast<std::uint32_t>(seat));
        return true;
    });
    // ped exists?: ped
    game.SetScriptHandler(0x056D, [](Game& g, ScriptCall& call) {
        const GameAddr ped = call.Entity(0);
        return ped != 0 && g.PoolOf(ped) == Pool::Ped;
    });
    // driver of vehicle: vehicle; gives the ped (none for an empty seat)
    game.SetScriptHandler(0x046C, [](Game& g, ScriptCall& call) {
        call.SetEntity(1, g.Driver(RequireVehicle(g, call, 0)));
        return true;
    });
    // release ped / release vehicle to the game's clean-up
    game.SetScriptHandler(0x01C2, [](Game& g, ScriptCall& call) {
        RequirePed(g, call, 0);
        return true;
    });
    game.SetScriptHandler(0x01C3, [](Game& g, ScriptCall& call) {
        RequireVehicle(g, call, 0);
        return true;
    });
    // player group: player; gives the group
    game.SetScriptHandler(0x07AF, [](Game&, ScriptCall& call) {
        if (call.Int(0) != 0) throw GameFault("group of player " + std::to_string(call.Int(0)));
        call.SetInt(1, kPlayerGroup);
        return true;
    });
    // add ped to group: two values, taken in the order the caller gives them
    game.SetScriptHandler(0x0631, [](Game&, ScriptCall& call) {
        call.Handle(0);
        call.Handle(1);
        return true;
    });
    // a setting for recruited peds: two integers
    game.SetScriptHandler(0x0A20, [](Game&, ScriptCall& call) {
        call.Int(0);
        call.Int(1);
        return true;
    });
    // custom number plate for the next vehicle of a model: model, plate
    game.SetScriptHandler(0x0674, [](Game&, ScriptCall& call) {
        call.Int(0);
        call.Text(1);
        return true;
    });
    // radio station: station
    game.SetScriptHandler(0x041E, [](Game&, ScriptCall& call) {
        call.Int(0);
        return true;
    });
    // vehicle properties: vehicle and an integer or a float
    for (std::uint16_t opcode : {0x053F, 0x0852}) {
        game.SetScriptHandler(opcode, [](Game& g, ScriptCall& call) {
            RequireVehicle(g, call, 0);
            call.Int(1);
            return true;
        });
    }
    game.SetScriptHandler(0x08A4, [](Game& g, ScriptCall& call) {
        RequireVehicle(g, call, 0);
        call.Float(1);
        return true;
    });
    // ped task reset: ped
    game.SetScriptHandler(0x0792, [](Game& g, ScriptCall& call) {
        RequirePed(g, call, 0);
        return true;
    });
    // set player model: player, model
    game.SetScriptHandler(0x09C7, [](Game& g, ScriptCall& call) {
        if (call.Int(0) != 0) throw GameFault("model of player " + std::to_string(call.Int(0)));
        const int model = LoadedModel(call, 1);
        g.Mem().Set<std::uint16_t>(g.PlayerPed() + entity::kModelIndex, static_cast<std::uint16_t>(model));
        return true;
    });
    // set walk style: ped, style name
    game.SetScriptHandler(0x0245, [](Game& g, ScriptCall& call) {
        RequirePed(g, call, 0);
        call.Text(1);
        return true;
    });
    // map section on / off: name
    for (std::uint16_t opcode : {0x0776, 0x0777}) {
        game.SetScriptHandler(opcode, [](Game&, ScriptCall& call) {
            call.Text(0);
            return true;
        });
    }

    game.SetRoutineHandler(host::kFindPlayerPedRoutine, [](Game& g, const std::vector<Value>& args) {
        const std::int64_t player = args.at(0).i;
        return Value::OfInt(PlayerPedOf(g, player == -1 ? 0 : static_cast<std::int32_t>(player)));
    });
    // The vehicle's own "set model index".
    game.SetRoutineHandler(EntityMethodKey(host::kSetModelIndexMethodSlot), [](Game& g, const std::vector<Value>& args) {
        const GameAddr entity = static_cast<GameAddr>(args.at(0).i);
        const std::int64_t model = args.at(1).i;
        if (!ModelLoaded(static_cast<int>(model)))
            throw GameFault("set model index to a model that is not loaded: " + std::to_string(model));
        g.Mem().Set<std::uint16_t>(entity + entity::kModelIndex, static_cast<std::uint16_t>(model));
        return Value{};
    });
}

const HandlerGroupRegistration kSpawnHandlers(RegisterSpawnHandlers);

}  // namespace

}  // namespace sim
