// The row drawers: layout units to pixels in float32, the sub-columns and
// pages of column 3, the value column, the red rows and the compact style.
#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "menu/in_process_menu.h"
#include "menu/menu_rows.h"

namespace {

using MenuRowsTest = InProcessMenuTest;

struct PixelCase {
    int menuSize;
    int layoutUnits;
    int pixel;
};

// Each case but the first three is one where double arithmetic gives the
// neighbouring pixel.
TEST_F(MenuRowsTest, LayoutUnitsBecomePixelsInFloat32DivisionFirst) {
    // Layout units are scaled by MenuSize / 35 with the float32 quotient taken first and the
    // product truncated. 300 units at size 40 are 342.86 and give 342. 900 units at size 77 are
    // exactly 1980 in real arithmetic, but the float32 product comes out as 1979.
    const PixelCase cases[] = {
        {35, 10, 10},   {40, 300, 342}, {35, -10, -10}, {77, 900, 1979}, {119, 300, 1019},
        {21, 1500, 900}, {7, 305, 61},  {7, 310, 61},   {231, 600, 3959},
    };
    for (const PixelCase& c : cases) {
        Settings.MenuSize = c.menuSize;
        MenuState.MenuX = c.layoutUnits - 10;  // column 1 stands 10 units from the menu's origin
        ClearScreen();
        // DrawTopRow draws at MenuX + 10 units, so this row stands at c.layoutUnits.
        DrawTopRow("top", 0);
        const auto shown = Screen();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].x, c.pixel) << c.layoutUnits << " units at MenuSize " << c.menuSize;
    }
}

struct ItemCase {
    int row;
    int cursor;
    std::optional<std::pair<int, int>> at;  // none: not drawn
};

TEST_F(MenuRowsTest, ItemRowsFillFourSubColumnsPerPageAndShowOnlyTheCursorsPage) {
    // With the default layout there are 25 rows per sub-column at y = 35 * (index + 1), and four
    // sub-columns (x 600 to 1500) make a page of 100 rows. Only the cursor's page is drawn. With
    // the cursor at 100, row 300 is index 200 on its page, which falls in the open-ended last
    // sub-column as its 126th row: y = 35 * 126 = 4410.
    const ItemCase cases[] = {
        {0, 0, {{600, 35}}},      {24, 0, {{600, 875}}},   {25, 0, {{900, 35}}},   {30, 0, {{900, 210}}},
        {50, 0, {{1200, 35}}},    {75, 0, {{1500, 35}}},   {99, 0, {{1500, 875}}}, {100, 0, std::nullopt},
        {100, 100, {{600, 35}}},  {99, 100, std::nullopt}, {130, 100, {{900, 210}}}, {175, 100, {{1500, 35}}},
        {300, 100, {{1500, 4410}}},  // the last sub-column has no end
        {-1, 0, {{600, 0}}},
    };
    for (const ItemCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << ", cursor " << c.cursor);
        ClearScreen();
        MenuState.SelItem = c.cursor;
        DrawItemRow("item", c.row);
        const auto shown = Screen();
        ASSERT_EQ(shown.size(), c.at ? 1u : 0u);
        if (!c.at) continue;
        EXPECT_EQ(shown[0].x, c.at->first);
        EXPECT_EQ(shown[0].y, c.at->second);
        EXPECT_EQ(shown[0].color, c.row == c.cursor ? Settings.TextColor1 : Settings.TextColor2);
    }
}

TEST_F(MenuRowsTest, ValueRowsStandBesideColumnTwoAndFollowItsCursor) {
    // A page length of 2 makes value row 1 the second row of the first sub-column (600, 70) and
    // starts row 2 in the next sub-column (900, 35).
    Settings.PageLength = 2;
    // Value rows are highlighted by column 2's cursor; the 500 in SelItem does not hide them.
    MenuState.SelSub = 2;
    MenuState.SelItem = 500;  // the value column has no pages
    DrawValueRow("value 1", 1);
    DrawValueRow("value 2", 2);
    const auto shown = Screen();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].x, 600);
    EXPECT_EQ(shown[0].y, 70);
    EXPECT_EQ(shown[0].color, Settings.TextColor2);
    EXPECT_EQ(shown[1].x, 900);
    EXPECT_EQ(shown[1].y, 35);
    EXPECT_EQ(shown[1].color, Settings.TextColor1);
}

TEST_F(MenuRowsTest, RedRowsStandLikeItemRowsInTheirOwnColours) {
    MenuState.SelItem = 3;
    // Red rows are laid out like item rows: row 3 is under the cursor at (600, 35 * 4), row 30 is
    // the sixth row of the second sub-column, and row 100 is on another page and is not drawn.
    DrawRedItemRow("loaded not", 3);
    DrawRedItemRow("loaded not", 30);
    DrawRedItemRow("other page", 100);
    const auto shown = Screen();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].color, 0xFFF44242u);
    EXPECT_EQ(shown[0].x, 600);
    EXPECT_EQ(shown[0].y, 140);
    EXPECT_EQ(shown[1].color, 0x7FF44242u);
    EXPECT_EQ(shown[1].x, 900);
    EXPECT_EQ(shown[1].y, 210);
}

TEST_F(MenuRowsTest, CompactStyleShowsColumnsOneAndTwoOnlyWhileActiveAndShiftsTheMenu) {
    Settings.CompactMenu = 1;
    // The shift that brings the active column to x 10: column 2 at 300 - 290, column 3 at 600 -
    // 590.
    const int shifts[3] = {0, -290, -590};
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE(level);
        ClearScreen();
        MenuState.MenuLevel = level;
        MenuState.CompactShift = shifts[level];
        DrawTopRow("top", 0);
        DrawSubRow("sub", 0);
        DrawItemRow("item", 0);
        DrawValueRow("value", 0);
        const auto shown = Screen();
        // Column 1 is drawn only at level 0 and column 2 only at level 1; item and value rows are
        // drawn at every level.
        EXPECT_EQ(FindText(shown, "top").has_value(), level == 0);
        EXPECT_EQ(FindText(shown, "sub").has_value(), level == 1);
        ASSERT_TRUE(FindText(shown, "item"));
        ASSERT_TRUE(FindText(shown, "value"));
        const int activeX = level == 0 ? FindText(shown, "top")->x
                            : level == 1 ? FindText(shown, "sub")->x
                                         : FindText(shown, "item")->x;
        EXPECT_EQ(activeX, 10);  // the active column stands where column 1 does
    }
}

TEST_F(MenuRowsTest, ExtremeLayoutSettingsDrawFarOffTheScreenWithoutOverflow) {
    Settings.MenuSize = INT_MAX;
    Settings.PageLength = INT_MIN;
    MenuState.MenuX = INT_MAX;
    MenuState.SelItem = INT_MAX;
    DrawTopRow("top", INT_MAX);
    DrawItemRow("item", INT_MAX);
    DrawValueRow("value", INT_MIN);
    const auto shown = Screen();
    // Even with every layout value at an int limit, all three rows are still drawn.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].x, INT_MAX - 1);  // room for the outline
    EXPECT_EQ(shown[0].y, INT_MAX - 1);
}

}  // namespace
