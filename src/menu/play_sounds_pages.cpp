// The "Play Sounds" category: a sound of the game played by its number.
#include <cstdint>

#include "actions/script_commands.h"
#include "common/messages.h"
#include "host/script.h"
#include "menu/category_section.h"
#include "menu/menu_categories.h"
#include "menu/menu_rows.h"
#include "menu/record_fields.h"
#include "state/feature_toggles.h"
#include "state/menu_state.h"

namespace {

constexpr std::int32_t kSoundSlot = 1;

// Column 2 is one row whose cursor steps the sound number. At MenuLevel 1
// the sound is armed; the first run at MenuLevel 2 requests it, and every
// run there plays it once the game has it loaded.
void RunPlaySounds() {
    if (MenuState.SelSub != 0) EditValues.SoundId = WrappingAdd(EditValues.SoundId, MenuState.SelSub > 0 ? 1 : -1);
    MenuState.SelSub = 0;
    RowText row;
    FormatRow(row, "Sound ID: %d", EditValues.SoundId);
    DrawSubRow(row.text, 0);

    if (MenuState.MenuLevel == 1) {
        MenuState.SoundArmed = 1;
        return;
    }
    if (MenuState.MenuLevel != 2) return;
    if (MenuState.SoundArmed) host::RunScriptCommand(cmd::kLoadSound, host::Int(kSoundSlot), host::Int(EditValues.SoundId));
    MenuState.SoundArmed = 0;
    if (!host::RunScriptCommand(cmd::kSoundLoaded, host::Int(kSoundSlot))) {
        DrawItemRow("Loading...", 0);
        return;
    }
    host::RunScriptCommand(cmd::kPlaySound, host::Int(kSoundSlot));
    ShowMessage("Played");
    MenuState.MenuLevel = 1;
}

}  // namespace

constinit const CategorySection PlaySoundsSection{.run = RunPlaySounds};
