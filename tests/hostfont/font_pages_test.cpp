// The game-font build's two font entries of "Trainer Settings": "Menu Font"
// steps the game font's style round 0 to 3, "Font Size" steps the scale of
// the menu text by a tenth. The keys are read at the frame point, the page
// runs at the drawing point of the same frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "trainer/category_fixture.h"

namespace {

using Texts = std::vector<std::string>;

constexpr int kMenuFont = 2;
constexpr int kFontSize = 6;

class FontPagesTest : public CategoryFixture {
protected:
    // The game-font build with the settings file, the page opened with this
    // frame's select key and drawn once.
    void OpenPage(int entry, const std::string& settings = "") {
        Start(settings, sim::Build::HostFont);
        OpenCategory(kTrainerSettings);
        std::string keys;
        for (int i = 0; i < entry; ++i) keys += "NUMPAD2 ";
        game->PlayKeys(keys + "NUMPAD5");
    }
    std::int32_t Style() const { return View().settings->QZTextFont; }
    float Scale() const { return View().settings->QZFontSize; }

    // The game's font state for the last print of a text in the last frame.
    const sim::GameFontState* FontOf(const std::string& text) const {
        const sim::GameFontState* font = nullptr;
        for (const sim::GamePrintEntry& print : game->FramePrints())
            if (print.byFontRoutines && print.text == text) font = &print.font;
        return font;
    }
};

struct StyleCase {
    const char* name;
    const char* file;            // QZTextFont in the settings file
    std::vector<std::string> keys;  // one frame each
    Texts shown;                 // the page's row in the opening frame, then in each key's frame
    std::vector<std::int32_t> stored;  // the style after the opening frame, then after each key's frame
};

TEST_F(FontPagesTest, MenuFontShowsTheStyleThenStepsItRoundZeroToThree) {
    const StyleCase cases[] = {
        {"down from 1 goes round", "1", {"NUMPAD2", "NUMPAD2", "NUMPAD2", "NUMPAD2", "."},
         {"1", "1", "2", "3", "0", "1"}, {1, 2, 3, 0, 1, 1}},
        {"up from 0 goes round to 3", "0", {"NUMPAD8", "."}, {"0", "0", "3"}, {0, 3, 3}},
        {"4 from the file goes round without a key", "4", {"."}, {"4", "0"}, {0, 0}},
        {"-1 from the file goes round without a key", "-1", {"."}, {"-1", "3"}, {3, 3}},
        {"7 steps unwrapped until a step lands on 4", "7", {"NUMPAD8", "NUMPAD8", "NUMPAD8", "."},
         {"7", "7", "6", "5", "0"}, {7, 6, 5, 0, 0}},
        {"7 up", "7", {"NUMPAD2", "."}, {"7", "7", "8"}, {7, 8, 8}},
        {"-3 up lands on -1 and goes round to 3", "-3", {"NUMPAD2", "NUMPAD2", "."}, {"-3", "-3", "-2", "3"},
         {-3, -2, 3, 3}},
    };
    for (const StyleCase& c : cases) {
        SCOPED_TRACE(c.name);
        OpenPage(kMenuFont, std::string("[Options]\r\nQZTextFont=") + c.file + "\r\n");
        EXPECT_EQ(Menu().MenuLevel, 2);
        EXPECT_EQ(Menu().ActivePage, -1);
        EXPECT_EQ(ItemTexts(), (Texts{c.shown[0]}));
        EXPECT_EQ(Style(), c.stored[0]);
        for (std::size_t i = 0; i < c.keys.size(); ++i) {
            SCOPED_TRACE("key " + std::to_string(i) + " " + c.keys[i]);
            game->PlayKeys(c.keys[i]);
            EXPECT_EQ(ItemTexts(), (Texts{c.shown[i + 1]}));
            EXPECT_EQ(Style(), c.stored[i + 1]);
            EXPECT_EQ(Menu().SelItem, 0);
        }
    }
}

TEST_F(FontPagesTest, ANewStyleReachesTheGameFromTheNextFrame) {
    OpenPage(kMenuFont, "[Options]\r\nQZTextFont=1\r\n");
    game->PlayKeys("NUMPAD2");
    EXPECT_EQ(Style(), 2);
    // The row was drawn before the step, like the title and the columns.
    EXPECT_EQ(FontOf("1")->style, 1);
    EXPECT_EQ(FontOf("velmar2086's MENU")->style, 1);
    game->PlayKeys(".");
    EXPECT_EQ(FontOf("2")->style, 2);
    EXPECT_EQ(FontOf("velmar2086's MENU")->style, 2);
}

TEST_F(FontPagesTest, MenuFontTakesNoTypedKeysAndHasNoSecondRow) {
    OpenPage(kMenuFont, "[Options]\r\nQZTextFont=2\r\n");
    char faceBefore[sizeof View().settings->TextFont];
    std::memcpy(faceBefore, View().settings->TextFont, sizeof faceBefore);
    game->PlayKeys("A . 7 . BACK . SPACE . OEM_2 .");
    EXPECT_EQ(Style(), 2);
    EXPECT_EQ(ItemTexts(), (Texts{"2"}));
    EXPECT_EQ(std::memcmp(faceBefore, View().settings->TextFont, sizeof faceBefore), 0);
    EXPECT_EQ(Menu().MenuLevel, 2);
}

struct ScaleCase {
    const char* name;
    const char* key;
    int presses;
    Texts shown;  // in the frame after each press
};

TEST_F(FontPagesTest, FontSizeStepsTheScaleByATenthWithoutBounds) {
    const ScaleCase cases[] = {
        {"up ten times from 1", "NUMPAD2", 10, {"1.1", "1.2", "1.3", "1.4", "1.5", "1.6", "1.7", "1.8", "1.9", "2"}},
        {"down past zero", "NUMPAD8", 12,
         {"0.9", "0.8", "0.7", "0.6", "0.5", "0.4", "0.3", "0.2", "0.0999999", "-7.30157e-08", "-0.1", "-0.2"}},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(c.name);
        OpenPage(kFontSize);
        EXPECT_EQ(Menu().ActivePage, -1);
        EXPECT_EQ(ItemTexts(), (Texts{"1"}));
        for (int i = 0; i < c.presses; ++i) {
            SCOPED_TRACE(i);
            game->PlayKeys(std::string(c.key) + " .");
            EXPECT_EQ(ItemTexts(), (Texts{c.shown[static_cast<std::size_t>(i)]}));
        }
    }
    // One step up from 1 stores the float nearest to 1.1.
    OpenPage(kFontSize);
    game->PlayKeys("NUMPAD2");
    EXPECT_EQ(Scale(), 1.1f);
}

TEST_F(FontPagesTest, FontSizeDrawsItsRowAtTheNewScaleWithTheOldNumber) {
    OpenPage(kFontSize, "[Options]\r\nQZFontSize=1.0\r\n");
    game->PlayKeys("NUMPAD2");
    // The title and the columns were drawn before the step, the page's row
    // after it: the row shows the old number at the new scale.
    EXPECT_EQ(ItemTexts(), (Texts{"1"}));
    EXPECT_FLOAT_EQ(FontOf("1")->scaleX, 1.1f * 0.8f);
    EXPECT_FLOAT_EQ(FontOf("1")->scaleY, 1.1f * 1.6f);
    EXPECT_FLOAT_EQ(FontOf("velmar2086's MENU")->scaleX, 0.8f);
    EXPECT_FLOAT_EQ(FontOf("Font Size")->scaleX, 0.8f);
    game->PlayKeys(".");
    EXPECT_FLOAT_EQ(FontOf("velmar2086's MENU")->scaleX, 1.1f * 0.8f);
    EXPECT_FLOAT_EQ(FontOf("1.1")->scaleY, 1.1f * 1.6f);
}

TEST_F(FontPagesTest, TheStepsChangeNothingButTheSettingsInMemory) {
    OpenPage(kFontSize, "[Options]\r\nQZFontSize=1.5\r\nQZTextFont=2\r\n");
    const std::string file = game->ReadFile("Orvex.ini");
    game->PlayKeys("NUMPAD8 NUMPAD5 . NUMPAD0 NUMPAD8 NUMPAD8 NUMPAD8 NUMPAD8 NUMPAD5 NUMPAD2 .");
    EXPECT_FLOAT_EQ(Scale(), 1.4f);
    EXPECT_EQ(Style(), 3);
    EXPECT_EQ(game->ReadFile("Orvex.ini"), file);
    EXPECT_TRUE(game->Messages().empty());
}

}  // namespace
