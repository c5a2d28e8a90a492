// orvex-sim's report of the world the per-frame effects act on: the
// cutscene, the players' controls, the targeted ped and the camera.
#include "host/records/entity.h"
#include "host/records/game_globals.h"
#include "host/sim/effects_world.h"
#include "report_fields.h"

namespace {

void AddEffectsWorld(const sim::Game& game, nlohmann::json& world) {
    const sim::EffectsWorld& w = sim::Effects();
    const GameAddr matrix = game.Mem().Get<GameAddr>(game::kCamera + entity::kMatrixPtr);
    nlohmann::json camera = nlohmann::json::array();
    for (std::uint32_t k = 0; k < 3; ++k) camera.push_back(game.Mem().Get<float>(matrix + entity::kMatrixPos + 4 * k));
    world["effects"] = {
        {"cutscene", {{"loaded", w.cutsceneLoaded}, {"running", w.cutsceneRunning}, {"cleared", w.cutscenesCleared}}},
        {"playerControl", {w.playerControl[0], w.playerControl[1]}},
        {"targetedPed", game.EntityExists(w.targetedPed) ? game.HandleOf(w.targetedPed) : -1},
        {"camera", camera},
    };
}

const WorldFieldsRegistration kEffectsWorld{AddEffectsWorld};

}  // namespace
