// What a scenario sets up beside the entities: the player's money and held
// vehicle, the loaded modules and whether the game's build is supported.
#include "host/records/game_globals.h"
#include "report_fields.h"

namespace {

void AddPlayerInfoAndModules(const sim::Game& game, nlohmann::json& world) {
    const auto& mem = game.Mem();
    world["money"] = mem.Get<std::int32_t>(game::kPlayerInfo + game::kPlayerInfoMoney);
    const auto held = mem.Get<GameAddr>(game::kPlayerInfo + game::kPlayerInfoVehicle);
    world["heldVehicle"] = game.EntityExists(held) ? nlohmann::json(game.HandleOf(held)) : nlohmann::json(nullptr);
    world["modules"] = game.Modules();
    world["supportedBuild"] = game.SupportedBuild();
}

const WorldFieldsRegistration kPlayerInfoAndModules{AddPlayerInfoAndModules};

}  // namespace
