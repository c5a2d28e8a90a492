// Loading the "Options" section into Settings: the keys, their conversions,
// and values that do not fit their field.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tuple>

#include "host/sim/game.h"
#include "ini/ini_test_support.h"
#include "plugin/load_settings.h"
#include "state/settings.h"
#include "support/plugin_test.h"

namespace {

using ini_test::Fixture;

// Fixture for loading the settings file into the global Settings record. The record is reset to
// its defaults both before and after each test, so values one test loads never show up in the next
// one or in another suite.
class SettingsLoad : public ::testing::Test {
protected:
    SettingsLoad() { Settings = SettingsRecord{}; }
    ~SettingsLoad() override { Settings = SettingsRecord{}; }

    // Writes the settings file as an "[Options]" header followed by the given lines, then loads
    // it. Each line must bring its own "\r\n" ending.
    void LoadOptions(const std::string& lines) {
        game.WriteFile(kSettingsFileName, "[Options]\r\n" + lines);
        LoadSettings();
    }

    // Simulated game whose data directory holds the settings file. Each test gets a fresh one, so
    // a file left by an earlier test is never read.
    sim::Game game;
};

// Every field, for comparing whole records.
auto Fields(const SettingsRecord& s) {
    // TextFont is wrapped in std::string because a bare char array would decay to a pointer in the
    // tuple. The tuple == would then compare addresses instead of the text.
    return std::make_tuple(s.OpenKey, s.FastBMX, s.SuperSprint, s.AutoLean, s.PedsRecruitable, s.NeverWanted,
                           s.CarGod, s.NeverDirty, s.CarsNeverLocked, s.SpecialGod, s.AlwaysGod, s.MegaSprint,
                           s.NeverTired, s.FreeCutscenes, s.FreeCutsceneCam, s.CarFixLoop, s.Triggerbot,
                           s.CoordsDisplay, s.SavedCarGod, s.RemoveSpeedLimit, s.Wallhack, s.ObjectWallhack,
                           s.VehicleWallhack, s.CompactMenu, s.Hotkeys, s.UnlimitedAmmo, s.MiddleMouse, s.AITraction,
                           s.PageLength, s.FontSize, s.MenuSize, s.FreezeTime, s.FreezeHour, s.FreezeMin,
                           s.FreezeWeather, s.FreezeWeatherTo, std::string(s.TextFont), s.SuperSecretHaxingSetting,
                           s.TextColor1, s.TextColor2, s.QZFontSize, s.QZTextFont);
}

// Compares every listed field at once, so a key that changes a field it should not makes the
// comparison fail.
bool SameRecord(const SettingsRecord& a, const SettingsRecord& b) { return Fields(a) == Fields(b); }

// all_options.ini is expected to set every key of the Options section. Each field is therefore
// checked against a value that differs from its default, or that the file must have set
// explicitly.
TEST_F(SettingsLoad, EveryKeyReachesItsField) {
    game.WriteFile(kSettingsFileName, Fixture("all_options.ini"));
    LoadSettings();
    const SettingsRecord& s = Settings;
    EXPECT_EQ(s.OpenKey, 120);
    for (std::uint8_t flag : {s.FastBMX, s.SuperSprint, s.AutoLean, s.PedsRecruitable, s.NeverWanted, s.CarGod,
                              s.NeverDirty, s.CarsNeverLocked, s.SpecialGod, s.AlwaysGod, s.MegaSprint, s.NeverTired,
                              s.FreeCutscenes, s.FreeCutsceneCam, s.CarFixLoop, s.Triggerbot, s.CoordsDisplay,
                              s.SavedCarGod, s.RemoveSpeedLimit, s.Wallhack, s.ObjectWallhack, s.VehicleWallhack,
                              s.CompactMenu, s.UnlimitedAmmo, s.FreezeTime, s.FreezeWeather})
        EXPECT_EQ(flag, 1);
    // Hotkeys defaults to 1 (see FlagCase below), so its 0 here can only come from the file.
    for (std::uint8_t flag : {s.Hotkeys, s.MiddleMouse, s.AITraction, s.SuperSecretHaxingSetting}) EXPECT_EQ(flag, 0);
    EXPECT_EQ(s.PageLength, 12);
    EXPECT_EQ(s.FontSize, 28);
    EXPECT_EQ(s.MenuSize, 30);
    EXPECT_EQ(s.FreezeHour, 13);
    EXPECT_EQ(s.FreezeMin, 45);
    EXPECT_EQ(s.FreezeWeatherTo, 8);
    EXPECT_STREQ(s.TextFont, "Courier New");
    // Colors are read as hexadecimal, so these two show that the file's text reached the field
    // unconverted as decimal.
    EXPECT_EQ(s.TextColor1, 0xFF00FF00u);
    EXPECT_EQ(s.TextColor2, 0x7F00007Fu);
    // The other build's font keys are not this build's to read.
    EXPECT_EQ(s.QZFontSize, 1.0f);
    EXPECT_EQ(s.QZTextFont, 0);
}

// Only the named fields may differ from a default record. Any other field that changed would show
// that a key absent from the file was still written.
TEST_F(SettingsLoad, OnlyKeysPresentChangeAnything) {
    game.WriteFile(kSettingsFileName, Fixture("two_options.ini"));
    LoadSettings();
    SettingsRecord expected;
    expected.Hotkeys = 0;
    expected.PageLength = 10;
    // The expected "Arial" matches BadValuesDoNotStopLaterKeys, which sets no TextFont key either.
    // An Options section without that key still leaves "Arial", while a file without the section
    // leaves the field empty.
    std::strcpy(expected.TextFont, "Arial");
    EXPECT_TRUE(SameRecord(Settings, expected));
}

TEST_F(SettingsLoad, WithoutOptionsNothingChanges) {
    // The three files are: empty, an Options-like key under another section, and a key before any
    // section header. None of them holds an Options section, so the record must stay at its
    // defaults.
    for (const char* file : {"", "[Teleports]\r\nOpenKey=120\r\nTextFont=Tahoma\r\n", "OpenKey=120\r\n"}) {
        SCOPED_TRACE(file);
        game.WriteFile(kSettingsFileName, file);
        LoadSettings();
        EXPECT_TRUE(SameRecord(Settings, SettingsRecord{}));
        // Checked separately because a file without Options must not even produce the "Arial" that
        // a present section gives.
        EXPECT_STREQ(Settings.TextFont, "");
    }
}

// No file is written, so loading finds nothing and must leave the defaults in place.
TEST_F(SettingsLoad, NoFileChangesNothing) {
    LoadSettings();
    EXPECT_TRUE(SameRecord(Settings, SettingsRecord{}));
}

struct NumberCase {
    const char* value;
    std::int32_t expected;
};

// "PageLength" (default 25) stands for every number.
TEST_F(SettingsLoad, DecimalNumbers) {
    // Parsing skips leading whitespace, takes an optional sign, and reads digits until the first
    // non-digit. "25abc" gives 25, "1.9" gives 1, and "0x10" gives 0 because only the "0" is
    // decimal. "2147483648" is one above the 32-bit maximum, so it is refused and PageLength keeps
    // its default of 25.
    const NumberCase cases[] = {
        {"10", 10}, {"25abc", 25}, {" 7", 7}, {"\t\v+12 ", 12}, {"1.9", 1}, {"0x10", 0}, {"-3", -3},
        {"0075", 75}, {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
        // no digit or out of range: the field keeps its value
        {"abc", 25}, {"+", 25}, {"-", 25}, {"- 5", 25}, {" ", 25}, {"2147483648", 25},
        {"-2147483649", 25}, {"99999999999999999999999", 25},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.value);
        // Reset per case, so a refused value is checked against the default and not against the
        // previous case's result.
        Settings = SettingsRecord{};
        LoadOptions(std::string("PageLength=") + c.value + "\r\n");
        EXPECT_EQ(Settings.PageLength, c.expected);
    }
}

struct FlagCase {
    const char* value;
    std::uint8_t fastBmx;  // default 0
    std::uint8_t hotkeys;  // default 1
};

// Any nonzero number turns a flag on ("2" and "-1" give 1), and zero or "0.9" turns it off. A
// value that does not parse leaves each flag at its own default: "4294967297" is 2^32+1, outside
// the 32-bit range, so FastBMX keeps 0 and Hotkeys keeps 1.
TEST_F(SettingsLoad, Flags) {
    const FlagCase cases[] = {
        {"1", 1, 1}, {"0", 0, 0}, {"2", 1, 1}, {"-1", 1, 1}, {"00", 0, 0}, {"0.9", 0, 0},
        {"yes", 0, 1}, {"4294967297", 0, 1},
    };
    for (const FlagCase& c : cases) {
        SCOPED_TRACE(c.value);
        Settings = SettingsRecord{};
        // Both keys get the same value, so one case shows the result against a default of 0 and a
        // default of 1.
        LoadOptions(std::string("FastBMX=") + c.value + "\r\nHotkeys=" + c.value + "\r\n");
        EXPECT_EQ(Settings.FastBMX, c.fastBmx);
        EXPECT_EQ(Settings.Hotkeys, c.hotkeys);
    }
}

struct ColorCase {
    const char* value;
    std::uint32_t textColor1;  // default 0xFFFFFFFF, kept on a bad value
    std::uint32_t textColor2;  // 0 without a digit, 0xFFFFFFFF when too large
};

// Hex parsing accepts whitespace, a sign and an optional 0x/0X prefix, and stops at the first
// non-hex character ("12 34" gives 0x12). A minus negates modulo 2^32: "-0x10" gives 0xFFFFFFF0.
// The two fields differ only on text without a digit: TextColor1 keeps its value, while TextColor2
// becomes 0.
TEST_F(SettingsLoad, HexadecimalColors) {
    const ColorCase cases[] = {
        {"FF00FF00", 0xFF00FF00, 0xFF00FF00}, {"7f7f7f7f", 0x7F7F7F7F, 0x7F7F7F7F},
        {"0x12", 0x12, 0x12}, {"0XaB", 0xAB, 0xAB}, {" +10 ", 0x10, 0x10},
        {"-1", 0xFFFFFFFF, 0xFFFFFFFF}, {"-0x10", 0xFFFFFFF0, 0xFFFFFFF0},
        {"12 34", 0x12, 0x12}, {"0xzz", 0, 0}, {"00000000FF", 0xFF, 0xFF},
        {"zz", 0xFFFFFFFF, 0}, {"-", 0xFFFFFFFF, 0}, {"x1", 0xFFFFFFFF, 0},
        {"1FFFFFFFF", 0xFFFFFFFF, 0xFFFFFFFF}, {"-1FFFFFFFF", 0xFFFFFFFF, 0xFFFFFFFF},
        {"123456789ABCDEF0123", 0xFFFFFFFF, 0xFFFFFFFF},
    };
    for (const ColorCase& c : cases) {
        SCOPED_TRACE(c.value);
        Settings = SettingsRecord{};
        // Preset so that every case where TextColor1 keeps its value expects 0xFFFFFFFF.
        Settings.TextColor1 = 0xFFFFFFFF;
        LoadOptions(std::string("TextColor1=") + c.value + "\r\nTextColor2=" + c.value + "\r\n");
        EXPECT_EQ(Settings.TextColor1, c.textColor1);
        EXPECT_EQ(Settings.TextColor2, c.textColor2);
    }
    // A distinct preset is used because 0xFFFFFFFF is also what "-1" or an overflowing value
    // produce. With 0x01020304, "kept" cannot be mistaken for a parsed result.
    Settings = SettingsRecord{};
    Settings.TextColor1 = 0x01020304;  // a bad value keeps what the field holds
    LoadOptions("TextColor1=zz\r\n");
    EXPECT_EQ(Settings.TextColor1, 0x01020304u);
}

// The value is copied as written, with surrounding whitespace kept. A 100-character name keeps its
// first 63 characters, and exactly 63 passes whole.
TEST_F(SettingsLoad, TextFontIsCopiedAndCutTo63Characters) {
    const std::string longName(100, 'F');
    const struct {
        std::string value;
        std::string expected;
    } cases[] = {
        {"Courier New", "Courier New"},
        {" Tahoma \t", " Tahoma \t"},
        {longName, longName.substr(0, 63)},
        {std::string(63, 'G'), std::string(63, 'G')},
    };
    // Settings is not reset between cases; each case overwrites TextFont, so the previous name
    // cannot remain.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        LoadOptions("TextFont=" + c.value + "\r\n");
        EXPECT_EQ(std::string(Settings.TextFont), c.expected);
    }
}

// Each bad value leaves its field at its default and does not stop reading. "F7" is not decimal
// (OpenKey stays 118), 99999999999 is out of range (FastBMX stays 0), an empty value and "big"
// keep 25 and 35, and "red" has no hex digit. The later TextColor2 and FreezeWeatherTo keys still
// apply.
TEST_F(SettingsLoad, BadValuesDoNotStopLaterKeys) {
    LoadOptions(
        "OpenKey=F7\r\nFastBMX=99999999999\r\nPageLength=\r\nFontSize=big\r\nTextColor1=red\r\n"
        "TextColor2=1\r\nFreezeWeatherTo=3\r\n");
    EXPECT_EQ(Settings.OpenKey, 118);
    EXPECT_EQ(Settings.FastBMX, 0);
    EXPECT_EQ(Settings.PageLength, 25);
    EXPECT_EQ(Settings.FontSize, 35);
    EXPECT_EQ(Settings.TextColor1, 0xFFFFFFFFu);
    EXPECT_EQ(Settings.TextColor2, 1u);
    EXPECT_EQ(Settings.FreezeWeatherTo, 3);
    EXPECT_STREQ(Settings.TextFont, "Arial");
}

// Text around "=" is not trimmed from keys. "OpenKey " with a trailing space is a different key,
// so OpenKey keeps 118. The number parser itself skips the spaces around " 10 ", while TextFont
// keeps its leading space.
TEST_F(SettingsLoad, KeysAreNotTrimmed) {
    LoadOptions("OpenKey = 120\r\nPageLength= 10 \r\nTextFont= Tahoma\r\n");
    EXPECT_EQ(Settings.OpenKey, 118);  // stored under "OpenKey "
    EXPECT_EQ(Settings.PageLength, 10);
    EXPECT_STREQ(Settings.TextFont, " Tahoma");
}

// bom.ini starts with a byte order mark before the Options header; the section must still be
// found.
TEST_F(SettingsLoad, ByteOrderMarkBeforeOptions) {
    game.WriteFile(kSettingsFileName, Fixture("bom.ini"));
    LoadSettings();
    EXPECT_EQ(Settings.OpenKey, 120);
}

// Both parsers return an empty optional when a value does not fit in 32 bits. Negative hex wraps:
// "-80000000" gives 0x80000000, and "-FFFFFFFF" gives 1. "0x" without digits reads just the "0".
TEST(SettingsParse, ConversionsKeepThirtyTwoBits) {
    EXPECT_EQ(ParseDecimal("4294967296"), std::nullopt);  // would wrap to 0 in 32 bits
    EXPECT_EQ(ParseDecimal("-0"), 0);
    EXPECT_EQ(ParseHexadecimal("FFFFFFFF"), 0xFFFFFFFFu);
    EXPECT_EQ(ParseHexadecimal("100000000"), std::nullopt);
    EXPECT_EQ(ParseHexadecimal("-80000000"), 0x80000000u);
    EXPECT_EQ(ParseHexadecimal("-FFFFFFFF"), 1u);
    EXPECT_EQ(ParseHexadecimal("0x"), 0u);
}

// The plug-in in the game: the first frame reads the file.
using SettingsFrame = PluginTest;

// After the plug-in loads, a single frame reads the file. settingsLoaded shows the read happened,
// and the fields show the values arrived in the plug-in's own record.
TEST_F(SettingsFrame, FirstFrameAppliesTheFile) {
    game.WriteFile(kSettingsFileName, Fixture("all_options.ini"));
    Load();
    game.Frame();
    const PluginView& v = View();
    EXPECT_EQ(*v.settingsLoaded, 1);
    EXPECT_EQ(v.settings->OpenKey, 120);
    // gameMode 1 must come from the fixture, since the next test shows a "Game" key outside
    // Options leaves it 0.
    EXPECT_EQ(*v.gameMode, 1);
    EXPECT_EQ(v.settings->FastBMX, 1);
    EXPECT_STREQ(v.settings->TextFont, "Courier New");
}

// Both keys sit under Teleports, so OpenKey keeps its default of 118 and gameMode stays 0.
TEST_F(SettingsFrame, OpenKeyAndGameComeOnlyFromOptions) {
    game.WriteFile(kSettingsFileName, "[Teleports]\r\nOpenKey=120\r\nGame=VCS\r\n");
    Load();
    game.Frame();
    EXPECT_EQ(View().settings->OpenKey, 118);
    EXPECT_EQ(*View().gameMode, 0);
}

}  // namespace
