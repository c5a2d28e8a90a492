// The cutscene requests of "Misc" > "Cutscene Input" and "Cutscene List". The
// per-frame effects start the cutscene once the game has loaded it and
// restore the player's area when it ends.
#include <cstdint>

#include "actions/misc_pages.h"
#include "actions/player_ped.h"
#include "actions/script_commands.h"
#include "catalogues/cutscenes.h"
#include "host/memory.h"
#include "host/records/entity.h"
#include "host/script.h"
#include "state/cutscene_state.h"
#include "state/feature_toggles.h"
#include "state/menu_state.h"

namespace {

constexpr std::int32_t kNoAreaTaken = -1;

void RequestCutscene(const char* name) {
    FeatureToggles.CutsceneRequested = 1;
    host::RunScriptCommand(cmd::kCutsceneName, host::Text(name));
    host::RunScriptCommand(cmd::kLoadCutscene, host::Text(name));
}

}  // namespace

void RunCutsceneInput() { RequestCutscene(TextInputs.CutsceneInput); }

void RunCutsceneList() {
    const GameAddr player = PlayerPed();
    if (player == 0) return;
    RequestCutscene(SelectedCutsceneName());
    // The player's own area, taken before the cutscene's area replaces it. A
    // request made while an earlier one still waits keeps the area that
    // earlier one took, which is still the player's own.
    const GameAddr areaAt = player + ped::kArea;
    if (CutsceneState.AreaBeforeRequest == kNoAreaTaken) CutsceneState.AreaBeforeRequest = host::Read<std::uint8_t>(areaAt);
    const std::int32_t area = SelectedCutsceneArea();
    host::RunScriptCommand(cmd::kSelectInterior, host::Int(area));
    host::Write<std::uint8_t>(areaAt, static_cast<std::uint8_t>(area));
}
