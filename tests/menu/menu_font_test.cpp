// The menu font: made when the game creates or resets its graphics device,
// released before the device goes away, and the outlined menu text drawn
// with it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "menu/menu_screen.h"
#include "support/plugin_test.h"

using host::GameEvent;

namespace {

constexpr int kBold = 700;

class MenuFontTest : public PluginTest {
protected:
    // Loads the plug-in and starts the game's graphics, as the game does.
    void Start(const std::string& settingsFile = "") {
        if (!settingsFile.empty()) game.WriteFile("Orvex.ini", settingsFile);
        Load();
        game.StartGraphics();
    }
    void OpenMenu() { View().menu->MenuOpen = 1; }
};

struct FontFileCase {
    const char* name;
    const char* file;       // empty: no settings file
    int sizeBefore;         // FontSize before the creation
    int height;             // the font made
    const char* face;
};

TEST(MenuFontFile, FirstFontComesFromTheSettingsFileBeforeTheSettingsAreLoaded) {
    const FontFileCase cases[] = {
        {"no file", "", 35, 35, "Arial"},
        {"both keys", "[Options]\r\nFontSize=20\r\nTextFont=Verdana\r\n", 35, 20, "Verdana"},
        {"section without the keys", "[Options]\r\nMenuSize=40\r\n", 50, 35, "Arial"},
        {"size that is no number", "[Options]\r\nFontSize=big\r\n", 50, 50, "Arial"},
        {"no Options section: size stays, face from the last section",
         "[Teleports]\r\nTP1X=1\r\n[Other]\r\nTextFont=Courier\r\nFontSize=12\r\n", 50, 50, "Courier"},
    };
    for (const FontFileCase& c : cases) {
        SCOPED_TRACE(c.name);
        sim::Game fresh;  // one game per case
        if (*c.file) fresh.WriteFile("Orvex.ini", c.file);
        fresh.LoadPlugin(sim::Build::Orvex);
        fresh.View().settings->FontSize = c.sizeBefore;
        fresh.StartGraphics();
        ASSERT_EQ(fresh.Fonts().size(), 1u);
        EXPECT_EQ(fresh.Fonts()[0].height, c.height);
        EXPECT_EQ(fresh.Fonts()[0].weight, kBold);
        EXPECT_EQ(fresh.Fonts()[0].face, c.face);
        EXPECT_EQ(fresh.View().settings->FontSize, c.height);
        EXPECT_STREQ(fresh.View().settings->TextFont, c.face);
    }
}

TEST_F(MenuFontTest, MenuTextIsOutlinedInBlackOnePixelAroundThenDrawnInItsColour) {
    Start();
    OpenMenu();
    game.Frame();
    const auto& draws = game.FrameDraws();
    ASSERT_GE(draws.size(), 5u);
    // The title at (10, 0): its outline reaches above the top edge unclipped.
    const int expected[5][2] = {{9, 0}, {11, 0}, {10, -1}, {10, 1}, {10, 0}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(draws[i].text, "velmar2086's MENU");
        EXPECT_EQ(draws[i].x, expected[i][0]);
        EXPECT_EQ(draws[i].y, expected[i][1]);
        EXPECT_EQ(draws[i].argb, i < 4 ? 0xFF000000u : 0xFFFFFFFFu);
    }
}

TEST_F(MenuFontTest, DeviceLossReleasesTheFontAndTheResetMakesItAgain) {
    Start();
    OpenMenu();
    game.FireEvent(GameEvent::DeviceLost);
    ASSERT_EQ(game.Fonts().size(), 1u);
    EXPECT_TRUE(game.Fonts()[0].released);
    game.Frame();  // no font: nothing drawn, nothing fails
    EXPECT_TRUE(game.FrameDraws().empty());
    game.FireEvent(GameEvent::DeviceLost);  // a second loss finds nothing to release

    game.FireEvent(GameEvent::DeviceReset);
    ASSERT_EQ(game.Fonts().size(), 2u);
    EXPECT_FALSE(game.Fonts()[1].released);
    game.Frame();
    EXPECT_FALSE(game.FrameDraws().empty());
    EXPECT_EQ(game.FrameDraws()[0].font, 2u);

    game.FireEvent(GameEvent::GraphicsShutdown);
    EXPECT_TRUE(game.Fonts()[1].released);
}

TEST_F(MenuFontTest, ACreationReleasesAFontItStillHolds) {
    Start();
    game.FireEvent(GameEvent::DeviceReset);  // a reset without a loss before it
    ASSERT_EQ(game.Fonts().size(), 2u);
    EXPECT_TRUE(game.Fonts()[0].released);
    EXPECT_FALSE(game.Fonts()[1].released);
}

TEST_F(MenuFontTest, OnceTheSettingsAreLoadedAResetUsesTheValuesInMemory) {
    Start("[Options]\r\nFontSize=40\r\nTextFont=Tahoma\r\n");
    game.Frame();  // the first frame loads the settings
    ASSERT_EQ(*View().settingsLoaded, 1);
    // What the "Font Size" and "Menu Font" pages leave behind.
    View().settings->FontSize = 52;
    std::snprintf(View().settings->TextFont, sizeof View().settings->TextFont, "Times New Roman");
    game.FireEvent(GameEvent::DeviceLost);
    game.FireEvent(GameEvent::DeviceReset);
    ASSERT_EQ(game.Fonts().size(), 2u);
    EXPECT_EQ(game.Fonts()[1].height, 52);
    EXPECT_EQ(game.Fonts()[1].face, "Times New Roman");
}

TEST_F(MenuFontTest, FaceNameIsCutToTheThirtyOneCharactersTheFontAccepts) {
    const std::string longFace(70, 'F');
    Start("[Options]\r\nTextFont=" + longFace + "\r\n");
    ASSERT_EQ(game.Fonts().size(), 1u);
    EXPECT_EQ(game.Fonts()[0].face, std::string(31, 'F'));
    EXPECT_EQ(std::string(View().settings->TextFont), std::string(63, 'F'));  // the setting keeps 63
}

}  // namespace
