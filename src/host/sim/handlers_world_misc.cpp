// The world at large: traffic density, the player's control and a second
// player, the save screen, interiors and entry-exits, pickups, visibility,
// explosions, the camera reset, gravity.

#include "host/records/entity.h"
#include "host/records/game_globals.h"
#include "host/routines.h"
#include "host/sim/game.h"
#include "host/sim/game_fault.h"
#include "host/sim/handler_entities.h"
#include "host/sim/handler_groups.h"
#include "host/sim/misc_world.h"
#include "host/sim/spawn_models.h"

namespace sim {

namespace {

MiscWorld g_world;

constexpr std::uint8_t kStartMaxHealth = 100;

void RegisterWorldHandlers(Game& game) {
    g_world = MiscWorld{};
    game.Mem().Map(game::kGravity, 4);
    game.Mem().Set<float>(game::kGravity, kDefaultGravity);
    game.Mem().Set<std::uint8_t>(game::kPlayerInfo + game::kPlayerInfoMaxHealth, kStartMaxHealth);
    const GameAddr player = game.PlayerPed();
    game.Mem().Set<std::uint32_t>(player + entity::kFlags,
                                  game.Mem().Get<std::uint32_t>(player + entity::kFlags) | entity::kFlagVisible);

    // vehicle density: multiplier
    game.SetScriptHandler(0x01EB, [](Game&, ScriptCall& call) {
        g_world.vehicleDensity = call.Float(0);
        return true;
    });
    // ped density: multiplier
    game.SetScriptHandler(0x03DE, [](Game&, ScriptCall& call) {
        g_world.pedDensity = call.Float(0);
        return true;
    });
    // create player: player number, x, y, z; gives the player number. The
    // second player's record takes a new ped.
    game.SetScriptHandler(0x0053, [](Game& g, ScriptCall& call) {
        const std::int32_t number = call.Int(0);
        if (number != 1) throw GameFault("create player " + std::to_string(number));
        const GameAddr ped = g.CreateEntity(Pool::Ped, 0, {call.Float(1), call.Float(2), call.Float(3)}, 0.0f);
        g.Mem().Set<GameAddr>(game::kPlayerInfo + game::kPlayerInfoSize + game::kPlayerInfoPed, ped);
        call.SetInt(4, number);
        return true;
    });
    // the game's save screen
    game.SetScriptHandler(0x03D8, [](Game&, ScriptCall&) {
        ++g_world.saveScreens;
        return true;
    });
    // interiors open to the player: on
    game.SetScriptHandler(0x09E6, [](Game&, ScriptCall& call) {
        g_world.interiorsOpen = call.Int(0) != 0;
        return true;
    });
    // switch an entry-exit: name, on
    game.SetScriptHandler(0x07FB, [](Game&, ScriptCall& call) {
        if (call.Int(1) != 0) g_world.openEntryExits.insert(call.Text(0));
        else g_world.openEntryExits.erase(call.Text(0));
        return true;
    });
    // create pickup: model, type, x, y, z; gives the pickup's number
    game.SetScriptHandler(0x0213, [](Game&, ScriptCall& call) {
        g_world.pickups.push_back({call.Int(0), call.Int(1), {call.Float(2), call.Float(3), call.Float(4)}});
        call.SetInt(5, static_cast<std::int32_t>(g_world.pickups.size()));
        return true;
    });
    // ped visible: ped, visible
    game.SetScriptHandler(0x0337, [](Game& g, ScriptCall& call) {
        const GameAddr flagsAt = RequirePed(g, call, 0) + entity::kFlags;
        const auto flags = g.Mem().Get<std::uint32_t>(flagsAt);
        g.Mem().Set<std::uint32_t>(flagsAt, call.Int(1) != 0 ? flags | entity::kFlagVisible
                                                             : flags & ~entity::kFlagVisible);
        return true;
    });
    // explode vehicle: vehicle; it burns out
    game.SetScriptHandler(0x020B, [](Game& g, ScriptCall& call) {
        g.Mem().Set<float>(RequireVehicle(g, call, 0) + vehicle::kHealth, 0.0f);
        return true;
    });
    // The camera's reset, on the camera record.
    game.SetRoutineHandler(host::kResetCameraRoutine, [](Game&, const std::vector<Value>& args) {
        if (static_cast<GameAddr>(args.at(0).i) != game::kCamera)
            throw GameFault("camera reset on " + Hex(static_cast<unsigned>(args.at(0).i)));
        ++g_world.cameraResets;
        return Value{};
    });
}

const HandlerGroupRegistration kWorldHandlers(RegisterWorldHandlers);

}  // namespace

MiscWorld& CurrentMiscWorld() { return g_world; }

}  // namespace sim
