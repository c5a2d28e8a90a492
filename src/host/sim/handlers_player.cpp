// Players: the player-information record of a ped, the player's health
// command and the wanted level commands.
#include "host/records/game_globals.h"
#include "host/routines.h"
#include "host/sim/game.h"
#include "host/sim/game_fault.h"
#include "host/sim/handler_groups.h"

namespace sim {

namespace {

constexpr int kPlayerCount = 2;

std::int32_t PlayerNumber(ScriptCall& call, std::size_t i) {
    const std::int32_t player = call.Int(i);
    if (player < 0 || player >= kPlayerCount)
        throw GameFault("script command " + Hex(call.Opcode(), 4) + " on player " + std::to_string(player));
    return player;
}

void RegisterPlayerHandlers(Game& game) {
    // player health: player number, value
    game.SetScriptHandler(0x055E, [](Game&, ScriptCall& call) {
        PlayerNumber(call, 0);
        call.Int(1);
        return true;
    });
    // clear wanted level: player number
    game.SetScriptHandler(0x0110, [](Game&, ScriptCall& call) {
        PlayerNumber(call, 0);
        return true;
    });
    // maximum wanted level: level
    game.SetScriptHandler(0x01F0, [](Game&, ScriptCall& call) {
        call.Int(0);
        return true;
    });

    // The player-information record whose ped is the given one, else 0.
    game.SetRoutineHandler(host::kPlayerInfoOfPedRoutine, [](Game& g, const std::vector<Value>& args) {
        const auto ped = static_cast<GameAddr>(args.at(0).i);
        for (int player = 0; player < kPlayerCount; ++player) {
            const GameAddr record = game::kPlayerInfo + game::kPlayerInfoSize * player;
            if (ped != 0 && g.Mem().Get<GameAddr>(record + game::kPlayerInfoPed) == ped) return Value::OfInt(record);
        }
        return Value::OfInt(0);
    });
}

const HandlerGroupRegistration kPlayerHandlers(RegisterPlayerHandlers);

}  // namespace

}  // namespace sim
