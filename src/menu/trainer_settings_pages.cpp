// The "Trainer Settings" category: the menu's colours, style, font and
// layout, and the two options of the ped spawner. Everything here changes
// values in memory only; nothing is written to the settings file.
#include <cstdint>
#include <iterator>

#include "actions/page_codes.h"
#include "menu/category_section.h"
#include "menu/font_setting_pages.h"
#include "menu/menu_categories.h"
#include "menu/menu_rows.h"
#include "menu/record_fields.h"
#include "menu/weapon_menu_rows.h"
#include "state/feature_toggles.h"
#include "state/menu_state.h"
#include "state/settings.h"

namespace {

// A preset that leaves the colours as they are: the rainbow modes, which the
// per-frame effects animate.
constexpr bool kKeepColors = false;

struct MenuColorPreset {
    const char* label;
    bool sets;
    std::uint32_t textColor1;
    std::uint32_t textColor2;
};

constexpr MenuColorPreset kMenuColorPresets[] = {
    {"Gray", true, 0xFFFFFFFF, 0xFF7F7F7F},
    {"Red", true, 0xFFFF0000, 0xFF7F0000},
    {"Green", true, 0xFF00FF00, 0xFF007F00},
    {"Yellow", true, 0xFFFFFF00, 0xFF7F7F00},
    {"Blue", true, 0xFF0000FF, 0xFF00007F},
    {"Cyan", true, 0xFF00FFFF, 0xFF007F7F},
    {"Black & White", true, 0xFFFFFFFF, 0xFF000000},
    {"White & Black", true, 0xFF000000, 0xFFFFFFFF},
    {"Transparent", true, 0x7FFFFFFF, 0x7F7F7F7F},
    {"Rainbow", kKeepColors, 0, 0},
    {"Fast Rainbow", kKeepColors, 0, 0},
    {"Default", true, 0xFFFFFFFF, 0x7F7F7F7F},
};
constexpr auto kMenuColorLast = static_cast<std::int32_t>(std::size(kMenuColorPresets)) - 1;

// The colours follow the highlight: every run applies the highlighted row,
// and the last one stays when the page is left.
void RunMenuColorPage() {
    MenuState.ActivePage = kNoPage;
    MenuState.MenuColorMode = MenuState.SelItem;
    WrapSelItem(kMenuColorLast);
    for (std::int32_t row = 0; row <= kMenuColorLast; ++row)
        DrawItemRow(kMenuColorPresets[static_cast<std::size_t>(row)].label, row);
    const MenuColorPreset& preset = kMenuColorPresets[static_cast<std::size_t>(MenuState.SelItem)];
    if (!preset.sets) return;
    Settings.TextColor1 = preset.textColor1;
    Settings.TextColor2 = preset.textColor2;
}

void StepMenuSize(std::int32_t direction) { Settings.MenuSize = WrappingAdd(Settings.MenuSize, direction); }
void ShowMenuSize(RowText& out) { FormatRow(out, "%d", Settings.MenuSize); }

// A page length of 0 would leave column 3 without rows: it is skipped.
void StepPageLength(std::int32_t direction) {
    Settings.PageLength = WrappingAdd(Settings.PageLength, direction);
    if (Settings.PageLength == 0) Settings.PageLength = 1;
}
void ShowPageLength(RowText& out) { FormatRow(out, "%d", Settings.PageLength); }

void StepMenuX(std::int32_t direction) { MenuState.MenuX = WrappingAdd(MenuState.MenuX, direction); }
void ShowMenuX(RowText& out) { FormatRow(out, "%d", MenuState.MenuX); }

constexpr MenuEntry kTrainerSettingsEntries[] = {
    {"Menu Color", CustomPage{.run = RunMenuColorPage}},
    {SwitchText("Style: Compact", "Style: Normal", &Settings.CompactMenu),
     ImmediateEntryPage{.flag = &Settings.CompactMenu}},
    {"Menu Font", CustomPage{.run = RunMenuFontPage}},
    {SwitchText("Ped Mode: Recruitable", "Ped Mode: Ped", &Settings.PedsRecruitable),
     ImmediateEntryPage{.flag = &Settings.PedsRecruitable}},
    {"Ped Weapon", FixedListPage{.code = kPageWeaponList, .rows = WeaponMenuRows}},
    {"Menu Size", StepEditorPage{.code = kNoPage, .step = StepMenuSize, .show = ShowMenuSize}},
    {"Font Size", CustomPage{.run = RunFontSizePage}},
    {"Page Length", StepEditorPage{.code = kNoPage, .step = StepPageLength, .show = ShowPageLength}},
    {"Menu X Position", StepEditorPage{.code = kNoPage, .step = StepMenuX, .show = ShowMenuX}},
};

}  // namespace

constinit const CategorySection TrainerSettingsSection{.entries = kTrainerSettingsEntries};
