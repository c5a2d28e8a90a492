// Cutscene requests: the name given before loading and the load request,
// which the game loads where the world takes cutscenes.
#include "host/sim/effects_world.h"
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
    // load cutscene: name; where the game takes cutscenes, a named one is
    // loaded after its loading frames (a new request replaces the last)
    game.SetScriptHandler(0x02E4, [](Game& g, ScriptCall& call) {
        const std::string name = call.Text(0);
        CurrentMiscWorld().cutsceneLoading = name;
        EffectsWorld& w = Effects();
        w.cutsceneLoadsAtFrame = w.cutsceneLoadFrames >= 0 && !name.empty() ? g.FrameNumber() + w.cutsceneLoadFrames : -1;
        return true;
    });
}

const HandlerGroupRegistration kCutsceneHandlers(RegisterCutsceneHandlers);

}  // namespace

}  // namespace sim
