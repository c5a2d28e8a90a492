// The menu callback, run at each drawing point of the game's frame.
#include "menu/menu_frame.h"

#include "menu/menu_callbacks.h"
#include "menu/menu_font.h"
#include "menu/menu_rows.h"
#include "menu/screen_overlays.h"
#include "state/menu_state.h"
#include "state/settings.h"

void RunMenuColumns(const CategoryTable& categories) {
    if (MenuState.MenuOpen == 0) return;
    // SelTop wraps at both ends; with 19 categories, 19 becomes 0 and -1 becomes 18.
    if (MenuState.SelTop > kCategoryCount - 1) MenuState.SelTop = 0;
    else if (MenuState.SelTop < 0) MenuState.SelTop = kCategoryCount - 1;

    // The title's x is the menu's x plus the compact shift plus the top-column base, summed in 64
    // bits before MenuColumnX.
    DrawMenuText(kMenuTitle, Settings.TextColor1,
                 MenuColumnX(static_cast<std::int64_t>(MenuState.MenuX) + MenuState.CompactShift + kTopColumnBase), 0.0f);
    for (std::int32_t row = 0; row < kCategoryCount; ++row) DrawTopRow(categories[row].label, row);

    if (MenuState.MenuLevel <= 0) return;
    // Below level 2 no page is open, so ActivePage is reset to kNoPage before the section runs.
    if (MenuState.MenuLevel < 2) MenuState.ActivePage = kNoPage;
    RunCategorySection(*categories[MenuState.SelTop].section);
}

// Overlays draw on every frame, whether or not the menu is open, and before the columns.
void RunMenuFrame() {
    DrawScreenOverlays();
    RunMenuColumns(MenuCategories);
}
