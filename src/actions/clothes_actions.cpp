/*
 * Puts the typed clothes on the player and rebuilds his looks. SetClothes runs these in that
 * order, and RebuildPlayer refuses while the player's model index is not kPlayersOwnModel.
 */
#include "actions/clothes_actions.h"

#include "actions/player_ped.h"
#include "actions/script_commands.h"
#include "common/messages.h"
#include "host/memory.h"
#include "host/records/entity.h"
#include "host/script.h"
#include "state/feature_toggles.h"
#include "state/menu_state.h"

namespace {

// The model index the player's ped must have before it can be rebuilt.
constexpr std::uint16_t kPlayersOwnModel = 0;
// The player number passed to the clothes and rebuild commands.
constexpr std::int32_t kLocalPlayer = 0;

}  // namespace

void SetPlayerClothes(std::int32_t player) {
    host::RunScriptCommand(cmd::kSetPlayerClothes, host::Int(player), host::Text(TextInputs.ClothesTextureInput),
                           host::Text(TextInputs.ClothesModelInput), host::Int(EditValues.ClothesBodyPart));
}

void RebuildPlayer() {
    const GameAddr ped = PlayerPed();
    if (!ped) return;
    if (host::Read<std::uint16_t>(ped + entity::kModelIndex) != kPlayersOwnModel) {
        ShowMessage("WARNING: Tried to rebuild player with ped model!");
        return;
    }
    host::RunScriptCommand(cmd::kRebuildPlayer, host::Int(kLocalPlayer));
}

void SetClothes() {
    if (!PlayerPed()) return;
    SetPlayerClothes(kLocalPlayer);
    RebuildPlayer();
    // "Set" is shown even when RebuildPlayer refused with its warning.
    ShowMessage("Set");
}
