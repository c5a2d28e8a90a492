// The game's cheat flag and its cheat routines: each run is noted. The jetpack
// cheat belongs to the weapons group, which gives the player his jetpack.
#include "host/records/game_globals.h"
#include "host/sim/cheat_routines.h"
#include "host/sim/game.h"
#include "host/sim/game_fault.h"
#include "host/sim/handler_groups.h"
#include "host/sim/misc_world.h"

namespace sim {

namespace {

void RegisterCheatHandlers(Game& game) {
    game.Mem().Map(game::kCheatFlag, 1);
    for (const GameAddr routine : kCheatRoutines) {
        if (routine == kJetpackCheat) continue;
        game.SetRoutineHandler(routine, [routine](Game&, const std::vector<Value>& args) {
            if (!args.empty()) throw GameFault("a cheat routine called with arguments: " + Hex(routine));
            CurrentMiscWorld().cheatsRun.push_back(routine);
            return Value{};
        });
    }
}

const HandlerGroupRegistration kCheatHandlers(RegisterCheatHandlers);

}  // namespace

}  // namespace sim
