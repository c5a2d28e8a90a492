// Key scripts in the simulated game: separate presses, keys held across
// words, side modifiers counting as the generic key, device resets, and the
// nearest names offered for a misspelt key, the OEM keys by their characters.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "host/sim/game.h"
#include "host/sim/key_script.h"
#include "host/virtual_keys.h"

namespace {

TEST(KeyScriptWords, FramesTakenAndKeysLeftHeld) {
    struct Case {
        const char* script;
        int frames;
        std::set<int> held;  // afterwards
    };
    // Words that press a key take one frame each, x3 takes three, a lone . one and *2 two; _DOWN,
    // _UP and DEVICE_RESET take none. Releasing SHIFT while RSHIFT is down leaves the generic key
    // held.
    const Case cases[] = {
        {"F7 NUMPAD2x3", 4, {}},
        {"LSHIFT_DOWN", 0, {vk::LShift, vk::Shift}},
        {"LSHIFT_DOWN F7 . LSHIFT_UP", 2, {}},
        {"RMENU_DOWN F7", 1, {vk::RMenu, vk::Menu}},
        {"LCONTROL_DOWN+NUMPAD1", 1, {vk::LControl, vk::Control}},
        {"F7_DOWN F7 NUMPAD2x2", 3, {vk::F7}},  // a tap leaves a held key down
        {"LSHIFT_DOWN*2", 2, {vk::LShift, vk::Shift}},
        {"DEVICE_RESET", 0, {}},
        {"SHIFT_DOWN RSHIFT_DOWN SHIFT_UP", 0, {vk::RShift, vk::Shift}},
    };
    for (const Case& c : cases) {
        sim::Game game;
        game.PlayKeys(c.script);
        EXPECT_EQ(game.FrameNumber(), c.frames) << c.script;
        // Every key code from 1 to 255 is checked: bit 0x8000 of QueryKey marks a key as down, and
        // a held side key also shows its generic key down.
        for (int vk = 1; vk < 256; ++vk)
            EXPECT_EQ((game.QueryKey(vk) & 0x8000) != 0, c.held.count(vk) == 1) << c.script << " key " << vk;
    }
}

TEST(KeyScriptWords, RepeatedPressesAreSeparatePresses) {
    // x3 makes three steps of one frame each and *2 one step of two frames, so four steps in all.
    const std::vector<sim::KeyStep> steps = sim::ParseKeyScript("NUMPAD2x3 W*2");
    ASSERT_EQ(steps.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(steps[i].keys, std::vector<int>{vk::Numpad2});
        EXPECT_EQ(steps[i].frames, 1);
    }
    EXPECT_EQ(steps[3].frames, 2);
}

TEST(KeyScriptWords, ASideModifierPressesTheGenericKeyOnce) {
    sim::Game game;
    game.Press(vk::LShift);
    // The first query after the press also has bit 0 set; the next query shows only the down bit.
    EXPECT_EQ(game.QueryKey(vk::Shift), 0x8001);
    EXPECT_EQ(game.QueryKey(vk::Shift), 0x8000);
    game.Press(vk::RShift);  // the generic key was down already: no new press
    EXPECT_EQ(game.QueryKey(vk::Shift), 0x8000);
    // Releasing one side leaves the generic key down while the other side is still held.
    game.Release(vk::LShift);
    EXPECT_EQ(game.QueryKey(vk::Shift), 0x8000);
    game.Release(vk::RShift);
    EXPECT_EQ(game.QueryKey(vk::Shift), 0);
    EXPECT_EQ(game.QueryKey(vk::Control), 0);
}

// Each script must throw invalid_argument with a message containing the listed text; messages
// about a lone "+" must also carry no "nearest" suggestion.
TEST(KeyScriptWords, BadWordsNameTheWordAndUnknownKeysTheNearestNames) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"NUMPD2", "nearest: NUMPAD2"},
        {"F7 RCONTRL+NUMPAD1", "nearest: RCONTROL"},
        {"ALT", "unknown key \"ALT\""},
        {"NUMPAD2x0", "bad frame count in \"NUMPAD2x0\""},
        {"NUMPAD2x", "bad frame count"},
        {"LSHIFT_DOWNN", "unknown key"},
        {"NOSUCH_UP", "unknown key \"NOSUCH\""},
        // A "+" with no key beside it names the word, suggesting nothing.
        {"F7 A+", "no key beside a \"+\" in \"A+\""},
        {"+", "no key beside a \"+\" in \"+\""},
        {"+NUMPAD1*3", "no key beside a \"+\" in \"+NUMPAD1*3\""},
        {"SHIFT++B", "no key beside a \"+\" in \"SHIFT++B\""},
    };
    for (const Case& c : cases) {
        try {
            sim::ParseKeyScript(c.script);
            ADD_FAILURE() << c.script << " was accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.script << ": " << e.what();
            // rfind from position 0 tests whether the expected message starts with "no key".
            if (std::string(c.message).rfind("no key", 0) == 0) {
                EXPECT_EQ(std::string(e.what()).find("nearest"), std::string::npos) << c.script << ": " << e.what();
            }
        }
    }
}

// Every listed name must map back to a key code, and the list must hold more than 90 names.
TEST(KeyScriptWords, KeyNamesAreTheNamesTheScriptsTake) {
    const std::vector<std::string> names = sim::KeyNames();
    EXPECT_GT(names.size(), 90u);
    for (const std::string& name : names) EXPECT_TRUE(sim::KeyCodeByName(name).has_value()) << name;
}

}  // namespace

namespace {

TEST(KeyScriptWords, TheOemKeysCharactersNameThemAndALoneDotStaysAnEmptyFrame) {
    const std::pair<const char*, int> characters[] = {
        {";", vk::Oem1}, {"=", vk::OemPlus}, {",", vk::OemComma}, {"-", vk::OemMinus},
        {".", vk::OemPeriod}, {"/", vk::Oem2}, {"`", vk::Oem3}, {"[", vk::Oem4},
        {"\\", vk::Oem5}, {"]", vk::Oem6}, {"'", vk::Oem7},
    };
    // Each of the eleven punctuation characters names its OEM key code on its own.
    for (const auto& [character, code] : characters) EXPECT_EQ(sim::KeyCodeByName(character), code) << character;

    // Eight words: a lone . and .*3 are empty steps of one and three frames, while a . joined by +
    // or carrying _DOWN is the period key; ;x2 makes two Oem1 steps, -*2 one two-frame step, and
    // the backslash with _UP a release.
    const std::vector<sim::KeyStep> steps = sim::ParseKeyScript(". .*3 SHIFT+. ._DOWN ;x2 -*2 \\_UP");
    ASSERT_EQ(steps.size(), 8u);
    EXPECT_TRUE(steps[0].keys.empty());
    EXPECT_EQ(steps[0].frames, 1);
    EXPECT_TRUE(steps[1].keys.empty());
    EXPECT_EQ(steps[1].frames, 3);
    EXPECT_EQ(steps[2].keys, (std::vector<int>{vk::Shift, vk::OemPeriod}));
    EXPECT_EQ(steps[3].hold, std::vector<int>{vk::OemPeriod});
    // A _DOWN word holds its key without taking a frame.
    EXPECT_EQ(steps[3].frames, 0);
    EXPECT_EQ(steps[4].keys, std::vector<int>{vk::Oem1});
    EXPECT_EQ(steps[5].keys, std::vector<int>{vk::Oem1});
    EXPECT_EQ(steps[6].keys, std::vector<int>{vk::OemMinus});
    EXPECT_EQ(steps[6].frames, 2);
    EXPECT_EQ(steps[7].release, std::vector<int>{vk::Oem5});
}

}  // namespace
