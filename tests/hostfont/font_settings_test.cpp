// Each build reads its own two font keys of "Options": the Direct3D-font
// build "FontSize" and "TextFont", the game-font build "QZFontSize" and
// "QZTextFont". A value the conversion cannot take keeps the field, and the
// keys after it are still read.
#include <gtest/gtest.h>

#include <string>

#include "host/sim/game.h"
#include "plugin/plugin_view.h"

namespace {

constexpr float kScaleBefore = 3.0f;  // what the field holds when the file is read

struct ScaleCase {
    const char* value;  // null: no key
    float scale;
};

TEST(GameFontSettings, TheScaleIsTheNumberAtTheStartOfItsValue) {
    const ScaleCase cases[] = {
        {nullptr, 1.0f},      {"0.5", 0.5f},        {"2.5 big", 2.5f},  {"  -0.25", -0.25f},
        {"0", 0.0f},          {"+1.5", 1.5f},       {"1e1", 10.0f},     {"nan", kScaleBefore},
        {"inf", kScaleBefore}, {"-Infinity", kScaleBefore}, {"1e39", kScaleBefore}, {"1e-50", kScaleBefore},
        {"big", kScaleBefore}, {"+-1", kScaleBefore},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "no key");
        sim::Game game;
        std::string file = "[Options]\r\n";
        if (c.value) file += std::string("QZFontSize=") + c.value + "\r\n";
        file += "MenuSize=40\r\n";
        game.WriteFile("Orvex.ini", file);
        game.LoadPlugin(sim::Build::HostFont);
        game.View().settings->QZFontSize = kScaleBefore;
        game.Frame();
        EXPECT_EQ(game.View().settings->QZFontSize, c.scale);
        EXPECT_EQ(game.View().settings->MenuSize, 40);  // read after it
    }
}

struct BuildKeysCase {
    const char* name;
    sim::Build build;
    const char* file;  // empty: no settings file
    int fontSize;
    const char* textFont;
    float qzFontSize;
    int qzTextFont;
};

TEST(FontSettingsByBuild, EachBuildReadsOnlyItsOwnFontKeys) {
    const char* const all = "[Options]\r\nFontSize=20\r\nTextFont=Verdana\r\nQZFontSize=2\r\nQZTextFont=3\r\n";
    const BuildKeysCase cases[] = {
        {"Direct3D font, all four keys", sim::Build::Orvex, all, 20, "Verdana", 1.0f, 0},
        {"game font, all four keys", sim::Build::HostFont, all, 35, "", 2.0f, 3},
        {"game font, no file: the initial values", sim::Build::HostFont, "", 35, "", 1.0f, 0},
        {"game font, neither key: the defaults", sim::Build::HostFont, "[Options]\r\nMenuSize=35\r\n", 35, "", 1.0f,
         1},
        {"game font, keys in other letter case", sim::Build::HostFont, "[Options]\r\nqzfontsize=2\r\nQZTEXTFONT=3\r\n",
         35, "", 1.0f, 1},
        {"game font, no Options section", sim::Build::HostFont, "[Teleports]\r\nQZTextFont=3\r\n", 35, "", 1.0f, 0},
    };
    for (const BuildKeysCase& c : cases) {
        SCOPED_TRACE(c.name);
        sim::Game game;
        if (*c.file) game.WriteFile("Orvex.ini", c.file);
        game.LoadPlugin(c.build);
        game.Frame();
        const SettingsRecord& settings = *game.View().settings;
        EXPECT_EQ(settings.FontSize, c.fontSize);
        EXPECT_STREQ(settings.TextFont, c.textFont);
        EXPECT_EQ(settings.QZFontSize, c.qzFontSize);
        EXPECT_EQ(settings.QZTextFont, c.qzTextFont);
    }
}

}  // namespace
