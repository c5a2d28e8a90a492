#include "menu/menu_rows.h"

#include <algorithm>
#include <limits>

#include "state/settings.h"
#include "menu/menu_font.h"
#include "state/menu_state.h"

namespace {

constexpr float kLayoutUnitsPerMenuSize = 35.0f;
constexpr int kItemSubColumns = 4;

// A row number past the 32-bit range lands off the screen all the same.
std::int64_t ClampRow(std::int64_t row) {
    return std::clamp<std::int64_t>(row, std::numeric_limits<std::int32_t>::min(),
                                    std::numeric_limits<std::int32_t>::max());
}

// The menu's origin plus a column base, in layout units.
std::int64_t ColumnX(std::int32_t base) {
    return static_cast<std::int64_t>(MenuState.MenuX) + MenuState.CompactShift + base;
}

std::uint32_t RowColor(bool highlighted) { return highlighted ? Settings.TextColor1 : Settings.TextColor2; }

void DrawAt(const char* text, std::int32_t base, std::int64_t row, std::uint32_t color) {
    DrawMenuText(text, color, MenuColumnX(ColumnX(base)), MenuRowY(row));
}

struct ItemPlace {
    bool shown;
    std::int32_t base;
    std::int64_t row;  // within its sub-column
};

// Column 3 holds two pages of four sub-columns: rows below 4L and the rows
// from 4L on (L = PageLength), the last sub-column of the second page without
// an end. A row shows only while the cursor is on its page.
ItemPlace PlaceItemRow(std::int32_t row) {
    const std::int64_t length = Settings.PageLength;
    const std::int64_t secondPage = kItemSubColumns * length;
    const bool rowOnSecond = row >= secondPage;
    if (rowOnSecond != (MenuState.SelItem >= secondPage)) return {false, 0, 0};
    const std::int64_t inPage = rowOnSecond ? row - secondPage : row;
    int sub = 0;
    while (sub < kItemSubColumns - 1 && inPage >= (sub + 1) * length) ++sub;
    return {true, kItemColumnBases[sub], inPage - sub * length};
}

void DrawItem(const char* text, std::int32_t row, std::uint32_t highlightColor, std::uint32_t color) {
    const ItemPlace place = PlaceItemRow(row);
    if (!place.shown) return;
    DrawAt(text, place.base, place.row, row == MenuState.SelItem ? highlightColor : color);
}

void Wrap(std::int32_t& cursor, std::int32_t last) {
    if (cursor > last) cursor = 0;
    else if (cursor < 0) cursor = last;
}

}  // namespace

float MenuColumnX(std::int64_t layoutUnits) {
    const float units = static_cast<float>(layoutUnits);
    return units / kLayoutUnitsPerMenuSize * static_cast<float>(Settings.MenuSize);
}

float MenuRowY(std::int64_t row) { return static_cast<float>((ClampRow(row) + 1) * Settings.MenuSize); }

void DrawTopRow(const char* text, std::int32_t row) {
    if (Settings.CompactMenu != 0 && MenuState.MenuLevel != 0) return;
    DrawAt(text, kTopColumnBase, row, RowColor(row == MenuState.SelTop));
}

void DrawSubRow(const char* text, std::int32_t row) {
    if (Settings.CompactMenu != 0 && MenuState.MenuLevel != 1) return;
    DrawAt(text, kSubColumnBase, row, RowColor(row == MenuState.SelSub));
}

void DrawItemRow(const char* text, std::int32_t row) {
    DrawItem(text, row, Settings.TextColor1, Settings.TextColor2);
}

void DrawRedItemRow(const char* text, std::int32_t row) { DrawItem(text, row, kRedRowHighlightColor, kRedRowColor); }

void DrawValueRow(const char* text, std::int32_t row) {
    const std::int64_t length = Settings.PageLength;
    const bool second = row >= length;
    DrawAt(text, kValueColumnBases[second ? 1 : 0], second ? row - length : row, RowColor(row == MenuState.SelSub));
}

void WrapSelItem(std::int32_t last) { Wrap(MenuState.SelItem, last); }
void WrapSelSub(std::int32_t last) { Wrap(MenuState.SelSub, last); }
