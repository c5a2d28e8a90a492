// The plug-in in the game under strain: the settings file read once however
// it is used, a file too large to read, and failures inside a callback that
// must never reach the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <new>
#include <string>

#include "host/sim/game.h"
#include "plugin/plugin_view.h"
#include "support/plugin_test.h"

namespace {

using HardeningTest = PluginTest;

TEST(Hardening, TheFirstFrameReadsTheSettingsFileOnce) {
    for (sim::Build build : {sim::Build::Orvex, sim::Build::HostFont}) {
        SCOPED_TRACE(build == sim::Build::Orvex ? "orvex" : "hostfont");
        sim::Game fresh;
        fresh.WriteFile("Orvex.ini", "[Options]\r\nOpenKey=120\r\nGame=VCS\r\nFontSize=20\r\nHotkeys=0\r\n");
        fresh.LoadPlugin(build);
        fresh.StartGraphics();
        const int before = fresh.FileReads("Orvex.ini");
        fresh.Frames(3);
        EXPECT_EQ(fresh.FileReads("Orvex.ini") - before, 1);
        EXPECT_EQ(fresh.View().settings->OpenKey, 120);
        EXPECT_EQ(*fresh.View().gameMode, 1);
        EXPECT_EQ(fresh.View().settings->Hotkeys, 0);
    }
}

TEST_F(HardeningTest, ASettingsFileTooLargeIsRefusedWithAMessage) {
    game.WriteFile("Orvex.ini", "[Options]\r\nOpenKey=120\r\n" + std::string(17u << 20, '#'));
    Load();
    game.Frames(2);
    EXPECT_EQ(View().settings->OpenKey, 118);
    EXPECT_EQ(*View().settingsLoaded, 1);
    ASSERT_FALSE(game.Messages().empty());
    EXPECT_EQ(game.Messages().front().text, "Orvex.ini is too large, settings not read");
}

// A directory in the settings file's place is no file too large: the
// message names what happened, and the settings keep their defaults.
TEST_F(HardeningTest, ASettingsFileThatCannotBeReadSaysSo) {
    std::filesystem::create_directory(game.DataDirectory() + "Orvex.ini");
    Load();
    game.Frames(2);
    EXPECT_EQ(View().settings->OpenKey, 118);
    EXPECT_EQ(*View().settingsLoaded, 1);
    ASSERT_FALSE(game.Messages().empty());
    EXPECT_EQ(game.Messages().front().text, "Orvex.ini could not be read, settings not read");
}

TEST_F(HardeningTest, AFailureInsideACallbackShowsOneMessageAndTheGameGoesOn) {
    Load();
    game.Frame();
    game.LoadModule("cleo.asi");  // the frame callback now runs the cheat-code test command each frame
    int calls = 0;
    game.ReplaceScriptHandler(0x0ADC, [&calls](sim::Game&, sim::ScriptCall&) -> bool {
        if (++calls == 1) throw std::bad_alloc();
        return false;
    });
    game.ClearLogs();
    game.Frame();
    EXPECT_EQ(game.CaughtFailures(), 1);
    ASSERT_EQ(game.Messages().size(), 1u);
    EXPECT_EQ(game.Messages()[0].text, "Orvex: unexpected error, action stopped");

    // The next frames run as before, and the menu still opens.
    game.Frames(2);
    EXPECT_EQ(calls, 3);
    game.PlayKeys("F7");
    EXPECT_EQ(View().menu->MenuOpen, 1);
}

}  // namespace
