// The player's stats, clothes and rebuild, and the missions.
#include "host/sim/game.h"
#include "host/sim/game_fault.h"
#include "host/sim/handler_groups.h"
#include "host/sim/world_state.h"

namespace sim {

namespace {

constexpr std::int32_t kLastStat = 342;
constexpr std::int32_t kLastBodyPart = 17;

// The player number of a command that acts on the player's ped; the game
// would crash on a player without one.
std::int32_t PlayerWithPed(Game& g, ScriptCall& call, std::size_t i) {
    const std::int32_t player = call.Int(i);
    if (!PlayerPedOf(g, player))
        throw GameFault("script command " + Hex(call.Opcode(), 4) + " on player " + std::to_string(player) +
                        ", who has no ped");
    return player;
}

void RegisterPlayerStatsHandlers(Game& game) {
    // set float stat: stat number, value
    game.SetScriptHandler(0x062A, [](Game&, ScriptCall& call) {
        const std::int32_t stat = call.Int(0);
        if (stat < 0 || stat > kLastStat) throw GameFault("stat number " + std::to_string(stat));
        World().floatStats[stat] = call.Float(1);
        return true;
    });
    // set player clothes: player, texture name, model name, body part
    game.SetScriptHandler(0x087B, [](Game& g, ScriptCall& call) {
        PlayerWithPed(g, call, 0);
        const std::int32_t part = call.Int(3);
        if (part < 0 || part > kLastBodyPart) throw GameFault("clothes body part " + std::to_string(part));
        World().clothes[part] = {call.Text(1), call.Text(2)};
        return true;
    });
    // rebuild player: player
    game.SetScriptHandler(0x070D, [](Game& g, ScriptCall& call) {
        PlayerWithPed(g, call, 0);
        ++World().playerRebuilds;
        return true;
    });
    // fail the current mission: no arguments
    game.SetScriptHandler(0x045C, [](Game&, ScriptCall&) {
        ++World().missionsFailed;
        return true;
    });
    // start mission: mission number
    game.SetScriptHandler(0x0417, [](Game&, ScriptCall& call) {
        World().startedMission = call.Int(0);
        return true;
    });
}

const HandlerGroupRegistration kPlayerStatsHandlers(RegisterPlayerStatsHandlers);

}  // namespace

}  // namespace sim
