// The frame callback: cursor resets of closed columns, the one-time settings
// load and the cheat-code test.
#include <gtest/gtest.h>

#include "host/records/game_globals.h"
#include "support/plugin_test.h"

namespace {

// Tests call Load() before RunUpdateFrame(), because the callback is taken from the event entries
// that the loaded plug-in registered. A case that needs a fresh plug-in unloads it first.
class FrameUpdateTest : public PluginTest {
protected:
    // Runs only the frame callback, as the game's frame point does.
    void RunUpdateFrame() {
        // There must be exactly one callable on the After list of the Frame event. The ASSERT ends
        // the helper early when there is none or more than one, so a missing registration fails
        // here instead of running nothing.
        const auto& entries = game.EventEntries(host::GameEvent::Frame, host::EventList::After);
        ASSERT_EQ(entries.size(), 1u);
        entries[0].callable();
    }
};

TEST_F(FrameUpdateTest, CursorsOfClosedColumnsReturnToZero) {
    Load();
    struct Case {
        int level, selSub, selItem;
        int expectSub, expectItem;
    };
    // At level 1 only the submenu column is open: SelSub keeps 3 and SelItem drops to 0. At level
    // 2 both cursors keep their values. Level -1 is handled like level 0, and both cursors return
    // to zero.
    const Case cases[] = {
        {0, 3, 4, 0, 0},
        {1, 3, 4, 3, 0},
        {2, 3, 4, 3, 4},
        {-1, 3, 4, 0, 0},
    };
    // The cases run one after another on the same plug-in, so each case sets all three fields
    // before the callback and nothing carries over from the case before.
    for (const Case& c : cases) {
        View().menu->MenuLevel = c.level;
        View().menu->SelSub = c.selSub;
        View().menu->SelItem = c.selItem;
        RunUpdateFrame();
        EXPECT_EQ(View().menu->SelSub, c.expectSub) << "level " << c.level;
        EXPECT_EQ(View().menu->SelItem, c.expectItem) << "level " << c.level;
    }
}

TEST_F(FrameUpdateTest, FirstFrameLoadsSettingsAndCameraFieldOfViewOnce) {
    // Entry 2 is made the active camera entry and given field of view 55.5. The value read back
    // shows that the field of view comes from the entry chosen by the active index, not from entry
    // 0.
    game.Mem().Set<std::uint8_t>(game::kCamera + game::kCameraActiveIndex, 2);
    game.Mem().Set<float>(game::kCamera + game::kCameraEntryFov + 2 * game::kCameraEntryStride, 55.5f);
    Load();
    // The file is written after Load() yet is still read, so the settings are loaded in the first
    // frame callback, not when the plug-in loads.
    game.WriteFile("Orvex.ini", "[Options]\r\nOpenKey=120\r\nGame=VCS\r\n");
    RunUpdateFrame();
    EXPECT_EQ(*View().settingsLoaded, 1);
    EXPECT_FLOAT_EQ(View().toggles->CameraFov, 55.5f);
    EXPECT_EQ(View().settings->OpenKey, 120);
    // Game=VCS selects mode 1 with list ends 206 and 257. The default game in the next test gives
    // 211 and 274.
    EXPECT_EQ(*View().gameMode, 1);
    EXPECT_EQ(*View().vehicleListLast, 206);
    EXPECT_EQ(*View().pedListLast, 257);

    // Later frames never read the file again.
    game.WriteFile("Orvex.ini", "[Options]\r\nOpenKey=121\r\n");
    RunUpdateFrame();
    EXPECT_EQ(View().settings->OpenKey, 120);
}

TEST_F(FrameUpdateTest, OnlyTheExactTextVcsSelectsTheSecondGame) {
    // Each value differs from the exact text VCS in case, a trailing or leading space, an extra
    // character, or is another name. Each one keeps mode 0.
    const char* values[] = {"vcs", "VCS ", "VCS2", " VCS", "SA"};
    for (const char* value : values) {
        game.WriteFile("Orvex.ini", std::string("[Options]\r\nGame=") + value + "\r\n");
        Load();
        RunUpdateFrame();
        EXPECT_EQ(*View().gameMode, 0) << '"' << value << '"';
        EXPECT_EQ(*View().vehicleListLast, 211);
        EXPECT_EQ(*View().pedListLast, 274);
        // Unloading lets the next Load() start a plug-in whose first frame reads the newly written
        // file, instead of keeping the values of the first case.
        game.UnloadPlugin();
    }
}

TEST_F(FrameUpdateTest, WithoutAnOptionsSectionOpenKeyAndGameKeepTheirDefaults) {
    // Without the section the keys of whatever section came last must not count.
    game.WriteFile("Orvex.ini", "[Teleports]\r\nOpenKey=120\r\nGame=VCS\r\n");
    Load();
    RunUpdateFrame();
    EXPECT_EQ(*View().settingsLoaded, 1);
    // 118 is the default OpenKey, also kept when no file exists.
    EXPECT_EQ(View().settings->OpenKey, 118);
    EXPECT_EQ(*View().gameMode, 0);
}

TEST_F(FrameUpdateTest, NoSettingsFileKeepsEveryDefault) {
    Load();
    RunUpdateFrame();
    EXPECT_EQ(*View().settingsLoaded, 1);
    EXPECT_EQ(View().settings->OpenKey, 118);
    EXPECT_EQ(View().settings->Hotkeys, 1);
    EXPECT_EQ(*View().gameMode, 0);
}

TEST_F(FrameUpdateTest, CheatCodeIsTestedEveryFrameOnlyWhileTheScriptExtensionIsLoaded) {
    Load();
    // Without the script module, two frames run no 0x0ADC cheat-code test at all.
    game.Frames(2);
    EXPECT_TRUE(game.CommandsWithOpcode(0x0ADC).empty());

    game.LoadModule("CLEO.ASI");  // module names match in any case
    game.Frames(3);
    const auto tests = game.CommandsWithOpcode(0x0ADC);
    // Three frames give three tests, one per frame. The code was never typed, so each test's
    // result is false.
    ASSERT_EQ(tests.size(), 3u);
    EXPECT_EQ(tests[0].args.at(0).text, "QUIETLANTERNMAKESNOISE");
    EXPECT_FALSE(tests[0].result);
}

}  // namespace
