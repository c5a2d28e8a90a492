// Where the menu's rows stand on the screen and in which colour they are
// drawn, and the wrapping of the cursors at the ends of their columns.
//
// Horizontal positions count in layout units of MenuSize/35 menu positions;
// rows are MenuSize high, row 0 one row below the top edge (row -1 is the
// title line). DrawMenuText takes the menu positions.
#pragma once
#include <cstdint>

// Column bases in layout units, before MenuX and CompactShift are added.
constexpr std::int32_t kTopColumnBase = 10;
constexpr std::int32_t kSubColumnBase = 300;
constexpr std::int32_t kItemColumnBases[4] = {600, 900, 1200, 1500};
constexpr std::int32_t kValueColumnBases[2] = {600, 900};

// The red item rows: models the game has not loaded.
constexpr std::uint32_t kRedRowHighlightColor = 0xFFF44242;
constexpr std::uint32_t kRedRowColor = 0x7FF44242;

// The x of a layout position counted from the menu's origin (MenuX +
// CompactShift): float(p) / 35 * float(MenuSize), in single precision and
// not rounded.
float MenuColumnX(std::int64_t layoutUnits);
// The y of a row: (row + 1) * MenuSize.
float MenuRowY(std::int64_t row);

// Column 1, the categories; hidden in the compact style unless it is active.
void DrawTopRow(const char* text, std::int32_t row);
// Column 2, the entries; hidden in the compact style unless it is active.
void DrawSubRow(const char* text, std::int32_t row);
// Column 3, the items, in sub-columns of PageLength rows; drawn in every style.
void DrawItemRow(const char* text, std::int32_t row);
// An item row in red.
void DrawRedItemRow(const char* text, std::int32_t row);
// The value column beside column 2, highlighted with the entry.
void DrawValueRow(const char* text, std::int32_t row);

// Cursor wrapping: above `last` becomes 0, below 0 becomes `last`.
void WrapSelItem(std::int32_t last);
void WrapSelSub(std::int32_t last);
