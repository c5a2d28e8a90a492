// "Misc" > "HUD Colors": the game's HUD colour table saved to and loaded from
// "Orvex_HUDColor.ini", one section per entry ("Color0" to "Color14") with
// the keys r, g, b and a in decimal.
#include <cstdint>

#include "actions/hud_colors_file.h"
#include "actions/misc_pages.h"
#include "common/messages.h"
#include "files/ini_file.h"
#include "host/memory.h"
#include "host/records/game_globals.h"
#include "state/menu_state.h"

namespace {

constexpr const char* kHudColorFileName = "Orvex_HUDColor.ini";

constexpr std::int32_t kSaveRow = 5;
constexpr std::int32_t kLoadRow = 6;

constexpr const char* kSaved = "Saved";
constexpr const char* kSaveFailed = "Save failed";
constexpr const char* kLoaded = "Loaded";
constexpr const char* kLoadFailed = "Load failed";
constexpr const char* kLoadedWithSkips = "Loaded, %d values skipped";

GameAddr ByteAddress(std::size_t index) { return game::kHudColorTable + static_cast<std::uint32_t>(index); }

void SaveHudColors() {
    IniFile file(true, kHudColorFileName);
    HudColorTable table;
    for (std::size_t i = 0; i < table.size(); ++i) table[i] = host::Read<std::uint8_t>(ByteAddress(i));
    WriteHudColors(file, table);
    ShowMessage(file.Save() ? kSaved : kSaveFailed);
}

// Entries without a section stay as they are; a value that cannot be read as
// a number leaves its byte as it is and is counted in the message.
void LoadHudColors() {
    IniFile file(false, kHudColorFileName);
    if (!file.Load()) {
        ShowMessage(kLoadFailed);
        return;
    }
    const HudColorRead read = ReadHudColors(file);
    for (std::size_t i = 0; i < read.bytes.size(); ++i)
        if (read.given[i]) host::Write<std::uint8_t>(ByteAddress(i), read.bytes[i]);
    if (read.skipped == 0) {
        ShowMessage(kLoaded);
        return;
    }
    ShowFormattedMessage(kLoadedWithSkips, read.skipped);
}

}  // namespace

void RunHudColors() {
    if (MenuState.SelItem == kSaveRow) SaveHudColors();
    else if (MenuState.SelItem == kLoadRow) LoadHudColors();
}
