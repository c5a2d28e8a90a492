// The "Current Animations" category: the animations the player's ped plays,
// with their times.
#include <cstdint>
#include <iterator>

#include "actions/player_ped.h"
#include "actions/script_commands.h"
#include "catalogues/animations.h"
#include "host/script.h"
#include "menu/category_section.h"
#include "menu/menu_categories.h"
#include "menu/menu_rows.h"
#include "state/menu_state.h"

namespace {

// Every animation of the list is asked of the game on every run; those the
// player's ped plays fill the rows from the top.
void RunCurrentAnimations() {
    if (MenuState.MenuLevel == 2) MenuState.MenuLevel = 1;
    const GameAddr player = PlayerPed();
    if (!player) return;
    std::int32_t row = 0;
    RowText text;
    // The question's arguments are set up once; each animation puts its name in.
    host::ScriptArg plays[] = {host::Ped(player), host::Text(nullptr)};
    for (const char* name : AnimationNames()) {
        plays[1].text = name;
        if (!host::RunScriptCommandArgs(cmd::kPedPlaysAnimation, plays, std::size(plays))) continue;
        float time = 0.0f;
        host::RunScriptCommand(cmd::kAnimationTime, host::Ped(player), host::Text(name), host::OutFloat(&time));
        FormatRow(text, "%s, Time: %g", name, static_cast<double>(time));
        DrawSubRow(text.text, row++);
    }
}

}  // namespace

constinit const CategorySection CurrentAnimationsSection{.run = RunCurrentAnimations};
