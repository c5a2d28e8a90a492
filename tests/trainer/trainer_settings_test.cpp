// The "Trainer Settings" category through the keys: the colour presets that
// follow the highlight, the two switches, the font field, the ped weapon and
// the four step editors.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "trainer/category_fixture.h"

namespace {

using TrainerSettingsTest = CategoryFixture;
using Texts = std::vector<std::string>;

// Row indices of column 2, in the order the page draws them.
enum Entry : int {
    kMenuColor = 0,
    kStyle = 1,
    kMenuFont = 2,
    kPedMode = 3,
    kPedWeapon = 4,
    kMenuSize = 5,
    kFontSize = 6,
    kPageLength = 7,
    kMenuX = 8,
};

TEST_F(TrainerSettingsTest, ColumnTwoShowsTheNineEntriesAndWraps) {
    OpenCategory(kTrainerSettings);
    EXPECT_EQ(EntryTexts(), (Texts{"Menu Color", "Style: Normal", "Menu Font", "Ped Mode: Ped", "Ped Weapon",
                                   "Menu Size", "Font Size", "Page Length", "Menu X Position"}));
    game->PlayKeys("NUMPAD8 .");
    // Up from row 0 wraps to the ninth entry, index 8.
    EXPECT_EQ(Menu().SelSub, 8);
    game->PlayKeys("NUMPAD2 .");
    EXPECT_EQ(Menu().SelSub, 0);
}

struct ColorCase {
    int downPresses;
    std::uint32_t color1;
    std::uint32_t color2;
};

TEST_F(TrainerSettingsTest, MenuColorAppliesTheHighlightedPresetOnEveryRow) {
    // Rows 9 and 10 (the rainbows) keep row 8's first colour; the per-frame
    // rainbow then writes the second, opaque.
    const ColorCase cases[] = {
        {0, 0xFFFFFFFF, 0xFF7F7F7F}, {1, 0xFFFF0000, 0xFF7F0000}, {2, 0xFF00FF00, 0xFF007F00},
        {3, 0xFFFFFF00, 0xFF7F7F00}, {4, 0xFF0000FF, 0xFF00007F}, {5, 0xFF00FFFF, 0xFF007F7F},
        {6, 0xFFFFFFFF, 0xFF000000}, {7, 0xFF000000, 0xFFFFFFFF}, {8, 0x7FFFFFFF, 0x7F7F7F7F},
        {9, 0x7FFFFFFF, 0x7F7F7F7F}, {10, 0x7FFFFFFF, 0x7F7F7F7F}, {11, 0xFFFFFFFF, 0x7F7F7F7F},
        {12, 0xFFFFFFFF, 0xFF7F7F7F},
    };
    OpenEntry(kTrainerSettings, kMenuColor);
    EXPECT_EQ(ItemTexts(), (Texts{"Gray", "Red", "Green", "Yellow", "Blue", "Cyan", "Black & White",
                                  "White & Black", "Transparent", "Rainbow", "Fast Rainbow", "Default"}));
    // Counts the presses made so far, so each case presses only the difference and the cursor
    // moves on from where the last case left it.
    int pressed = 0;
    for (const ColorCase& c : cases) {
        SCOPED_TRACE("down " + std::to_string(c.downPresses));
        Press("NUMPAD2", c.downPresses - pressed);
        game->Frame();  // the mode takes the cursor before it wraps: one run more shows the wrapped row
        pressed = c.downPresses;
        EXPECT_EQ(View().settings->TextColor1, c.color1);
        if (c.downPresses == 9 || c.downPresses == 10) {
            EXPECT_EQ(View().settings->TextColor2 >> 24, 0xFFu);
        } else {
            EXPECT_EQ(View().settings->TextColor2, c.color2);
        }
        // Twelve rows, so twelve presses wrap back to row 0 and mode 0, which gives Gray's colours
        // again.
        EXPECT_EQ(Menu().MenuColorMode, c.downPresses % 12);
        EXPECT_EQ(Menu().ActivePage, -1);
    }
}

TEST_F(TrainerSettingsTest, LeavingMenuColorKeepsTheLastPresetAndDefaultOverridesTheFile) {
    // Loads custom colours from an INI text so the Default preset can be told apart from what the
    // file set.
    Start("[Options]\r\nTextColor1=FF112233\r\nTextColor2=FF445566\r\n");
    EXPECT_EQ(View().settings->TextColor1, 0xFF112233u);
    OpenEntry(kTrainerSettings, kMenuColor);
    // Up from row 0 wraps to "Default" (mode 11); back keeps its colours instead of restoring the
    // file's.
    game->PlayKeys("NUMPAD8 . NUMPAD0 .");
    EXPECT_EQ(Menu().MenuLevel, 1);
    EXPECT_EQ(Menu().MenuColorMode, 11);
    EXPECT_EQ(View().settings->TextColor1, 0xFFFFFFFFu);
    EXPECT_EQ(View().settings->TextColor2, 0x7F7F7F7Fu);

    // From "Transparent" to "Rainbow", then away from the page: the mode stays.
    game->PlayKeys("NUMPAD5 .");
    // Eight presses reach "Transparent"; the one after moves to "Rainbow", mode 9.
    Press("NUMPAD2", 8);
    game->PlayKeys("NUMPAD2 . NUMPAD0 NUMPAD8 .");
    EXPECT_EQ(Menu().MenuColorMode, 9);
    EXPECT_EQ(View().settings->TextColor1, 0x7FFFFFFFu);
    // After back, up from row 0 wraps to the last entry, while the mode and Transparent's first
    // colour are kept.
    EXPECT_EQ(Menu().SelSub, kMenuX);
}

TEST_F(TrainerSettingsTest, SelectDoesNothingOnThePagesWithoutAnAction) {
    // Each entry restarts the plugin so the snapshot below is taken from a fresh settings record.
    for (const int entry : {kMenuColor, kMenuFont, kMenuSize, kFontSize, kPageLength, kMenuX}) {
        SCOPED_TRACE("entry " + std::to_string(entry));
        Start();
        OpenEntry(kTrainerSettings, entry);
        // Copied by value so the live record can be compared with it field by field after the key.
        const SettingsRecord before = *View().settings;
        game->PlayKeys("NUMPAD5 .");
        EXPECT_EQ(Menu().ActivePage, -1);
        // Select leaves the page open at MenuLevel 2.
        EXPECT_EQ(Menu().MenuLevel, 2);
        EXPECT_TRUE(game->Messages().empty());
        EXPECT_EQ(View().settings->MenuSize, before.MenuSize);
        EXPECT_EQ(View().settings->PageLength, before.PageLength);
        EXPECT_STREQ(View().settings->TextFont, before.TextFont);
    }
}

struct SwitchCase {
    int entry;
    // Pointer to the SettingsRecord member each switch flips, read through ->*.
    std::uint8_t SettingsRecord::*flag;
    const char* onLabel;
    const char* offLabel;
};

TEST_F(TrainerSettingsTest, TheTwoSwitchesFlipTheirFlagAndGoBackToColumnTwo) {
    const SwitchCase cases[] = {
        {kStyle, &SettingsRecord::CompactMenu, "Style: Compact", "Style: Normal"},
        {kPedMode, &SettingsRecord::PedsRecruitable, "Ped Mode: Recruitable", "Ped Mode: Ped"},
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.offLabel);
        Start();
        OpenEntry(kTrainerSettings, c.entry);
        // Opening a switch entry flips it at once and stays in column 2.
        EXPECT_EQ(View().settings->*c.flag, 1);
        EXPECT_EQ(Menu().MenuLevel, 1);
        // The entry flips after column 2 is drawn: the next run shows the new label.
        game->Frame();
        EXPECT_TRUE(FindText(MenuTexts(*game), c.onLabel));
        // Select and one more run flip it back and show the off label.
        game->PlayKeys("NUMPAD5 . .");
        EXPECT_EQ(View().settings->*c.flag, 0);
        EXPECT_EQ(Menu().MenuLevel, 1);
        EXPECT_TRUE(FindText(MenuTexts(*game), c.offLabel));
    }
}

TEST_F(TrainerSettingsTest, CompactStyleShiftsTheColumnsFromTheNextKeyPoll) {
    OpenEntry(kTrainerSettings, kStyle);
    EXPECT_EQ(View().settings->CompactMenu, 1);
    // Compact mode moves the columns by -290, so the next run draws the entry at x 10.
    EXPECT_EQ(Menu().CompactShift, -290);
    game->PlayKeys(".");
    EXPECT_FALSE(MenuTexts(*game).empty());
    EXPECT_EQ(FindText(MenuTexts(*game), "Style: Compact")->x, 10);
}

TEST_F(TrainerSettingsTest, PedWeaponStoresTheSelectedRowAndGivesNothing) {
    for (const int row : {0, 5, 48}) {
        SCOPED_TRACE("row " + std::to_string(row));
        Start();
        OpenEntry(kTrainerSettings, kPedWeapon);
        // Page 19 lists 49 weapon rows.
        EXPECT_EQ(Menu().ActivePage, 19);
        EXPECT_EQ(ItemTexts().size(), 49u);
        // Preset to 7 so that storing row 0 can be seen.
        View().spawnOptions->PedWeapon = 7;
        Press("NUMPAD2", row);
        game->PlayKeys("NUMPAD5 .");
        // The row index itself is stored, and 0x01B2 is never logged, so no weapon is handed out.
        EXPECT_EQ(View().spawnOptions->PedWeapon, row);
        EXPECT_TRUE(game->CommandsWithOpcode(0x01B2).empty());
    }
}

struct StepCase {
    int entry;
    std::int32_t start;
    const char* key;
    std::int32_t expected;
};

// Returns a reference into the live plugin records so the test can both seed and read the value;
// any entry other than the three named ones maps to MenuX.
std::int32_t& SteppedValue(const PluginView& view, int entry) {
    switch (entry) {
    case kMenuSize: return view.settings->MenuSize;
    case kFontSize: return view.settings->FontSize;
    case kPageLength: return view.settings->PageLength;
    default: return view.menu->MenuX;
    }
}

TEST_F(TrainerSettingsTest, StepEditorsStepByOneAndPageLengthSkipsZero) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    // Down (NUMPAD2) adds one and up subtracts one; FontSize and MenuX wrap at the int32 limits,
    // and PageLength never becomes 0: -1 steps down-key to 1 and 1 stays 1 on up.
    const StepCase cases[] = {
        {kMenuSize, 35, "NUMPAD2", 36},        {kMenuSize, 35, "NUMPAD8", 34},
        {kFontSize, 0, "NUMPAD8", -1},         {kFontSize, kMax, "NUMPAD2", kMin},
        {kMenuX, 0, "NUMPAD8", -1},            {kMenuX, kMin, "NUMPAD8", kMax},
        {kPageLength, 25, "NUMPAD2", 26},      {kPageLength, 1, "NUMPAD8", 1},
        {kPageLength, -1, "NUMPAD2", 1},       {kPageLength, -5, "NUMPAD8", -6},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE("entry " + std::to_string(c.entry) + " from " + std::to_string(c.start) + " " + c.key);
        Start();
        OpenEntry(kTrainerSettings, c.entry);
        EXPECT_EQ(Menu().ActivePage, -1);
        SteppedValue(View(), c.entry) = c.start;
        game->PlayKeys(std::string(c.key) + " .");
        EXPECT_EQ(SteppedValue(View(), c.entry), c.expected);
        // Stepping never moves the item cursor off row 0.
        EXPECT_EQ(Menu().SelItem, 0);
    }
}

TEST_F(TrainerSettingsTest, AStepEditorShowsItsValueInRowZero) {
    OpenEntry(kTrainerSettings, kPageLength);
    // The default page length 25 is the only row, and a down step shows 26.
    EXPECT_EQ(ItemTexts(), (Texts{"25"}));
    game->PlayKeys("NUMPAD2 .");
    EXPECT_EQ(ItemTexts(), (Texts{"26"}));
}

TEST_F(TrainerSettingsTest, MenuFontTypesIntoTheFaceNameWithBlanksAndKeepsTheFont) {
    OpenEntry(kTrainerSettings, kMenuFont);
    // The default face name, followed by a fixed hint row.
    EXPECT_EQ(ItemTexts(), (Texts{"Arial", "Alt-tab to set font"}));
    const std::size_t fonts = game->Fonts().size();
    // The expected text shows BACK empties the whole name, SPACE types a blank and OEM_2 a hyphen,
    // giving "C N-7".
    game->PlayKeys("BACK . C . SPACE . N . OEM_2 . 7 .");
    EXPECT_STREQ(View().settings->TextFont, "C N-7");
    EXPECT_EQ(ItemTexts(), (Texts{"C N-7", "Alt-tab to set font"}));
    // Editing the name creates no font and posts no message.
    EXPECT_EQ(game->Fonts().size(), fonts);
    EXPECT_TRUE(game->Messages().empty());
}

TEST_F(TrainerSettingsTest, SpaceAppendsNothingOnTheOtherTextFields) {
    // Spawn > "Custom Car".
    std::string keys = "F7 NUMPAD2 NUMPAD5";
    // After F7, one down and select, nine more downs reach "Custom Car" for the select that
    // follows.
    for (int i = 0; i < 9; ++i) keys += " NUMPAD2";
    game->PlayKeys(keys + " NUMPAD5 . A . SPACE . B .");
    // SPACE is dropped on this field, so only the two letters arrive.
    EXPECT_STREQ(View().textInputs->CustomModelInput, "AB");
}

}  // namespace
