// The commands the per-frame effects and the flight aids run: targeting,
// the cutscene, fades and the camera, the player's controls, ped velocity,
// health and heading, attacks.
#include "host/records/entity.h"
#include "host/sim/effects_world.h"
#include "host/sim/game.h"
#include "host/sim/game_fault.h"
#include "host/sim/handler_entities.h"
#include "host/sim/handler_groups.h"

namespace sim {

namespace {

// The game keeps speeds per fiftieth of a second.
constexpr float kSpeedUnitsPerSecond = 50.0f;

std::int32_t PlayerNumber(ScriptCall& call, std::size_t i) {
    const std::int32_t player = call.Int(i);
    if (player < 0 || player > 1)
        throw GameFault("script command " + Hex(call.Opcode(), 4) + " on player " + std::to_string(player));
    return player;
}

void RegisterCutsceneHandlers(Game& game) {
    // cutscene loaded?
    game.SetScriptHandler(0x06B9, [](Game& g, ScriptCall&) {
        EffectsWorld& w = Effects();
        if (w.cutsceneLoadsAtFrame >= 0 && g.FrameNumber() >= w.cutsceneLoadsAtFrame) {
            w.cutsceneLoaded = true;
            w.cutsceneLoadsAtFrame = -1;
        }
        return w.cutsceneLoaded;
    });
    // start the loaded cutscene
    game.SetScriptHandler(0x02E7, [](Game& g, ScriptCall&) {
        EffectsWorld& w = Effects();
        if (!w.cutsceneLoaded) throw GameFault("script command 0x02E7 without a loaded cutscene");
        w.cutsceneLoaded = false;
        w.cutsceneRunning = true;
        w.cutsceneFinished = false;
        w.cameraHeld = true;  // the cutscene's camera
        w.cutsceneEndsAtFrame = w.cutscenePlayFrames >= 0 ? g.FrameNumber() + w.cutscenePlayFrames : -1;
        return true;
    });
    // cutscene finished?
    game.SetScriptHandler(0x02E9, [](Game& g, ScriptCall&) {
        EffectsWorld& w = Effects();
        if (w.cutsceneRunning && w.cutsceneEndsAtFrame >= 0 && g.FrameNumber() >= w.cutsceneEndsAtFrame) {
            w.cutsceneFinished = true;
            w.cutsceneEndsAtFrame = -1;
        }
        return w.cutsceneFinished;
    });
    // clear the cutscene
    game.SetScriptHandler(0x02EA, [](Game&, ScriptCall&) {
        EffectsWorld& w = Effects();
        ++w.cutscenesCleared;
        w.cutsceneRunning = false;
        w.cutsceneFinished = false;
        return true;
    });
    // fade: time, direction
    game.SetScriptHandler(0x016A, [](Game&, ScriptCall& call) {
        Effects().fadeTime = call.Int(0);
        Effects().fadeDirection = call.Int(1);
        return true;
    });
    // restore the camera behind the player
    game.SetScriptHandler(0x015A, [](Game& g, ScriptCall&) {
        ++Effects().cameraRestores;
        RestoreCameraBehindPlayer(g);
        return true;
    });
}

void RegisterPlayerStateHandlers(Game& game) {
    // player control: player number, on
    game.SetScriptHandler(0x01B4, [](Game&, ScriptCall& call) {
        Effects().playerControl[PlayerNumber(call, 0)] = call.Int(1) != 0;
        return true;
    });
    // player targets ped?: player number, ped
    game.SetScriptHandler(0x0457, [](Game& g, ScriptCall& call) {
        PlayerNumber(call, 0);
        const GameAddr ped = RequirePed(g, call, 1);
        return ped == Effects().targetedPed;
    });
}

void RegisterPedStateHandlers(Game& game) {
    // ped velocity: ped; gives x, y, z per second
    game.SetScriptHandler(0x083D, [](Game& g, ScriptCall& call) {
        const GameAddr ped = RequirePed(g, call, 0);
        for (std::uint32_t k = 0; k < 3; ++k)
            call.SetFloat(1 + k, g.Mem().Get<float>(ped + entity::kMoveSpeed + 4 * k) * kSpeedUnitsPerSecond);
        return true;
    });
    // set ped velocity: ped, x, y, z per second
    game.SetScriptHandler(0x083C, [](Game& g, ScriptCall& call) {
        const GameAddr ped = RequirePed(g, call, 0);
        for (std::uint32_t k = 0; k < 3; ++k)
            g.Mem().Set<float>(ped + entity::kMoveSpeed + 4 * k, call.Float(1 + k) / kSpeedUnitsPerSecond);
        return true;
    });
    // ped health: ped; gives the health as an integer
    game.SetScriptHandler(0x0226, [](Game& g, ScriptCall& call) {
        call.SetInt(1, static_cast<std::int32_t>(g.Mem().Get<float>(RequirePed(g, call, 0) + ped::kHealth)));
        return true;
    });
    // set ped heading: ped, degrees
    game.SetScriptHandler(0x0173, [](Game& g, ScriptCall& call) {
        g.SetHeadingDegrees(RequirePed(g, call, 0), call.Float(1));
        return true;
    });
    // ped attacks ped: attacker, target
    game.SetScriptHandler(0x05E2, [](Game& g, ScriptCall& call) {
        const GameAddr attacker = RequirePed(g, call, 0);
        Effects().attacks[attacker] = RequirePed(g, call, 1);
        return true;
    });
    // the command the tag ped's down state runs on it: ped
    game.SetScriptHandler(0x05BE, [](Game& g, ScriptCall& call) {
        RequirePed(g, call, 0);
        return true;
    });
}

void RegisterEffectsHandlers(Game& game) {
    RegisterCutsceneHandlers(game);
    RegisterPlayerStateHandlers(game);
    RegisterPedStateHandlers(game);
}

const HandlerGroupRegistration kEffectsHandlers(RegisterEffectsHandlers);

}  // namespace

}  // namespace sim
