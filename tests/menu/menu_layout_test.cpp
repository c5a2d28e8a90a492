// The menu frame in the loaded plug-in, in both builds: the title and the
// nineteen categories at their pixels for the layout settings (on a screen
// whose shorter side is 1080 pixels, the game-font build prints where the
// Direct3D-font build draws), the first column's wrapping cursor and the page
// code of the frame.
#include <gtest/gtest.h>

#include <string>

#include "menu/menu_screen.h"
#include "support/plugin_test.h"

namespace {

const char* const kCategories[19] = {
    "Teleporting",      "Spawn",          "Vehicle Options",     "Misc",              "Weapons",
    "Clothes",          "Time & Weather", "Trainer Settings",    "Missions",          "Object Spawning",
    "Player Stats",     "Recording",      "Targeted Ped Info",   "Current Weapon Info", "Controller Info",
    "Play Sounds",      "Current Animations", "Weapon Info Editor", "Handling Editor",
};
constexpr const char* kTitle = "velmar2086's MENU";

constexpr sim::Build kBuilds[] = {sim::Build::Orvex, sim::Build::HostFont};

std::string BuildName(sim::Build build) { return build == sim::Build::Orvex ? "Orvex" : "HostFont"; }

class MenuLayoutTest : public PluginTest, public ::testing::WithParamInterface<sim::Build> {
protected:
    // Loads the plug-in, starts the graphics and runs the first frame, which
    // reads the settings file.
    void Start(const std::string& settingsFile = "") {
        if (!settingsFile.empty()) game.WriteFile("Orvex.ini", settingsFile);
        Load(GetParam());
        game.StartGraphics();
        game.Frame();
    }
    MenuStateRecord& Menu() { return *View().menu; }
};

TEST_P(MenuLayoutTest, OpenKeyShowsTheTitleAndTheNineteenCategoriesAtTheDefaultPixels) {
    Start();
    game.PlayKeys("F7 .");  // the frame after the key's shows the menu
    const auto texts = MenuTexts(game);
    ASSERT_EQ(texts.size(), 20u);
    EXPECT_EQ(texts[0].text, kTitle);
    EXPECT_EQ(texts[0].x, 10);
    EXPECT_EQ(texts[0].y, 0);
    EXPECT_EQ(texts[0].color, 0xFFFFFFFFu);
    for (int row = 0; row < 19; ++row) {
        SCOPED_TRACE(kCategories[row]);
        const MenuText& shown = texts[static_cast<std::size_t>(row) + 1];
        EXPECT_EQ(shown.text, kCategories[row]);
        EXPECT_EQ(shown.x, 10);
        EXPECT_EQ(shown.y, 35 * (row + 1));
        EXPECT_EQ(shown.color, row == 0 ? 0xFFFFFFFFu : 0x7F7F7F7Fu);  // the cursor's row in TextColor1
    }
}

TEST_P(MenuLayoutTest, ClosedMenuDrawsNothing) {
    Start();
    game.Frames(2);
    EXPECT_TRUE(game.FrameDraws().empty());
    EXPECT_TRUE(game.FramePrints().empty());
}

struct LayoutCase {
    const char* name;
    const char* file;
    int menuX;
    int level;
    int titleX;
    bool categoriesShown;
    int firstRowY;  // y of the first category row
};

// x = trunc(float(MenuX + CompactShift + 10) / 35 * float(MenuSize)); the
// 7-pixel cases are where double arithmetic would answer one pixel off.
TEST(MenuLayoutSettings, TitleAndCategoriesFollowMenuSizeMenuXAndTheCompactStyle) {
    const LayoutCase cases[] = {
        {"MenuSize 40", "[Options]\r\nMenuSize=40\r\n", 0, 0, 11, true, 40},
        {"MenuX -20", "", -20, 0, -10, true, 35},
        {"MenuSize 7, MenuX 295 (double: 60)", "[Options]\r\nMenuSize=7\r\n", 295, 0, 61, true, 7},
        {"MenuSize 7, MenuX 300 (double: 62)", "[Options]\r\nMenuSize=7\r\n", 300, 0, 61, true, 7},
        {"compact, column 1 active", "[Options]\r\nCompactMenu=1\r\n", 0, 0, 10, true, 35},
        {"compact, column 2 active: title shifted off the edge", "[Options]\r\nCompactMenu=1\r\n", 0, 1, -280, false,
         0},
        {"compact, column 2 active, MenuX making up for it", "[Options]\r\nCompactMenu=1\r\n", 290, 1, 10, false, 0},
        {"compact at MenuSize 70, column 3 active", "[Options]\r\nCompactMenu=1\r\nMenuSize=70\r\n", 0, 2, -1160,
         false, 0},
        {"normal style, column 2 active", "", 0, 1, 10, true, 35},
    };
    for (const sim::Build build : kBuilds) {
        for (const LayoutCase& c : cases) {
            SCOPED_TRACE(BuildName(build) + ": " + c.name);
            sim::Game fresh;
            if (*c.file) fresh.WriteFile("Orvex.ini", c.file);
            fresh.LoadPlugin(build);
            fresh.StartGraphics();
            fresh.Frame();
            MenuStateRecord& menu = *fresh.View().menu;
            menu.MenuOpen = 1;
            menu.MenuX = c.menuX;
            menu.MenuLevel = c.level;
            fresh.Frames(2);  // the key poller keeps CompactShift in step with the level
            const auto texts = MenuTexts(fresh);
            ASSERT_FALSE(texts.empty());
            EXPECT_EQ(texts[0].text, kTitle);
            EXPECT_EQ(texts[0].x, c.titleX);
            EXPECT_EQ(texts[0].y, 0);
            const auto first = FindText(texts, "Teleporting");
            const auto last = FindText(texts, "Handling Editor");
            ASSERT_EQ(first.has_value(), c.categoriesShown);
            ASSERT_EQ(last.has_value(), c.categoriesShown);
            if (!c.categoriesShown) continue;
            EXPECT_EQ(first->x, c.titleX);
            EXPECT_EQ(first->y, c.firstRowY);
            EXPECT_EQ(last->x, c.titleX);
            EXPECT_EQ(last->y, 19 * c.firstRowY);
        }
    }
}

TEST_P(MenuLayoutTest, TitleAndCursorRowUseTextColor1AndTheOtherRowsTextColor2) {
    Start("[Options]\r\nTextColor1=FFFF0000\r\nTextColor2=FF7F0000\r\n");
    Menu().MenuOpen = 1;
    Menu().SelTop = 4;
    game.Frame();
    const auto texts = MenuTexts(game);
    ASSERT_EQ(texts.size(), 20u);
    EXPECT_EQ(texts[0].color, 0xFFFF0000u);
    for (int row = 0; row < 19; ++row)
        EXPECT_EQ(texts[static_cast<std::size_t>(row) + 1].color, row == 4 ? 0xFFFF0000u : 0xFF7F0000u) << row;
}

TEST_P(MenuLayoutTest, FirstColumnCursorWrapsAtBothEndsBeforeItIsDrawn) {
    Start();
    game.PlayKeys("F7 NUMPAD8 .");
    EXPECT_EQ(Menu().SelTop, 18);
    auto highlighted = FindText(MenuTexts(game), "Handling Editor");
    ASSERT_TRUE(highlighted);
    EXPECT_EQ(highlighted->color, 0xFFFFFFFFu);

    game.PlayKeys("NUMPAD2 .");
    EXPECT_EQ(Menu().SelTop, 0);
    highlighted = FindText(MenuTexts(game), "Teleporting");
    ASSERT_TRUE(highlighted);
    EXPECT_EQ(highlighted->color, 0xFFFFFFFFu);

    // A cursor left far outside by anyone is brought back the same way.
    Menu().SelTop = 19;
    game.Frame();
    EXPECT_EQ(Menu().SelTop, 0);
    Menu().SelTop = -7;
    game.Frame();
    EXPECT_EQ(Menu().SelTop, 18);
}

TEST_P(MenuLayoutTest, SecondColumnClearsThePageCodeAndTheFirstKeepsIt) {
    Start();
    Menu().MenuOpen = 1;
    Menu().ActivePage = 26;
    game.Frame();
    EXPECT_EQ(Menu().ActivePage, 26);  // column 1 active: the last page's code stays
    Menu().MenuLevel = 1;
    game.Frame();
    EXPECT_EQ(Menu().ActivePage, -1);
    Menu().ActivePage = 26;
    Menu().MenuOpen = 0;
    game.Frame();
    EXPECT_EQ(Menu().ActivePage, 26);  // a closed menu writes nothing
}

INSTANTIATE_TEST_SUITE_P(Builds, MenuLayoutTest, ::testing::ValuesIn(kBuilds),
                         [](const ::testing::TestParamInfo<sim::Build>& info) { return BuildName(info.param); });

}  // namespace
