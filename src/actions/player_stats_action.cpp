#include "actions/player_stats_action.h"

#include <cstdint>
#include <iterator>

#include "actions/clothes_actions.h"
#include "actions/script_commands.h"
#include "common/messages.h"
#include "host/script.h"
#include "state/feature_toggles.h"
#include "state/menu_state.h"

namespace {

// The game's float stat of each entry, by SelSub: "Fat", "Stamina",
// "Muscle", "Max Health", "Sex appeal", "Respect", "Driving skill".
constexpr std::int32_t kStatOfEntry[] = {21, 22, 23, 24, 25, 68, 160};

}  // namespace

void RunPlayerStats() {
    const std::int32_t entry = MenuState.SelSub;
    if (entry < 0 || entry >= static_cast<std::int32_t>(std::size(kStatOfEntry))) return;
    host::RunScriptCommand(cmd::kSetFloatStat, host::Int(kStatOfEntry[entry]), host::Float(EditValues.StatValue));
    RebuildPlayer();
    ShowMessage("Set");
}
