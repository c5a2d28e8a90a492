// Cutscenes as far as a request goes: the name given before loading and the
// load request.
#include "host/sim/game.h"
#include "host/sim/handler_groups.h"
#include "host/sim/misc_world.h"

namespace sim {

namespace {

void RegisterCutsceneHandlers(Game& game) {
    // the cutscene's name, before it is loaded: name
    game.SetScriptHandler(0x054C, [](Game&, ScriptCall& call) {
        CurrentMiscWorld().cutsceneName = call.Text(0);
        return true;
    });
    // load cutscene: name
    game.SetScriptHandler(0x02E4, [](Game&, ScriptCall& call) {
        CurrentMiscWorld().cutsceneLoading = call.Text(0);
        return true;
    });
}

const HandlerGroupRegistration kCutsceneHandlers(RegisterCutsceneHandlers);

}  // namespace

}  // namespace sim
