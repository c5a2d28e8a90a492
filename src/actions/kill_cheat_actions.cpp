// The actions of "Misc" > "Kill/Explode" (every ped of a group of models) and
// "Misc" > "Cheats" (the game's cheat flag and its own cheat routines).
#include <cstdint>
#include <iterator>

#include "actions/entity_pools.h"
#include "actions/misc_pages.h"
#include "actions/player_ped.h"
#include "actions/script_commands.h"
#include "catalogues/game_cheats.h"
#include "host/memory.h"
#include "host/records/entity.h"
#include "host/records/game_globals.h"
#include "host/records/pools.h"
#include "host/routines.h"
#include "host/script.h"
#include "state/menu_state.h"

namespace {

struct ModelRange {
    std::uint16_t first, last;
};

// "Kill all Cops", "Groves", "Ballas", "Vagos", "Mafia", "Drug Dealers".
constexpr ModelRange kKillRanges[] = {{280, 288}, {105, 107}, {102, 104}, {108, 110}, {111, 113}, {28, 30}};

constexpr std::int32_t kCheatFlagRow = 0;

}  // namespace

void RunKillExplode() {
    const std::int32_t row = MenuState.SelItem;
    if (row < 0 || row >= static_cast<std::int32_t>(std::size(kKillRanges))) return;
    const ModelRange range = kKillRanges[row];
    const GameAddr player = PlayerPed();
    ForEachPoolEntity(pools::kPedPoolPtr, pools::kPedStride, [player, range](GameAddr ped) {
        const auto model = host::Read<std::uint16_t>(ped + entity::kModelIndex);
        if (ped == player || model < range.first || model > range.last) return;
        host::RunScriptCommand(cmd::kSetPedHealth, host::Ped(ped), host::Int(0));
    });
}

void RunCheats() {
    const std::int32_t row = MenuState.SelItem;
    if (row == kCheatFlagRow) {
        host::Write<std::uint8_t>(game::kCheatFlag, host::Read<std::uint8_t>(game::kCheatFlag) == 0 ? 1 : 0);
        return;
    }
    if (row < 1 || row > static_cast<std::int32_t>(kGameCheatCount)) return;
    host::CallPlainRoutine(kGameCheats[row - 1].routine);
}
