// The player's guide and the sample settings file against the plug-in: every
// hotkey the guide lists does what it says and shows the messages it names,
// every hotkey of the plug-in is in the guide, the sample file holds every
// settings key at its default, the settings file is read the way the guide
// says, and the guide is for the version the title message names.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "docs/guide_text.h"
#include "host/sim/game.h"
#include "host/virtual_keys.h"
#include "menu/hotkey_table.h"
#include "plugin/plugin_view.h"
#include "support/fresh_game.h"

namespace {

// How the guide names the keys of each hotkey.
struct GuideKey {
    const char* text;
    std::vector<int> keys;  // held together, the last one pressed
};

const std::vector<GuideKey> kGuideKeys = {
    {"F6", {vk::F6}},
    {"Right Ctrl + Num 2", {vk::RControl, vk::Numpad2}},
    {"Right Ctrl + F2", {vk::RControl, vk::F2}},
    {"Right Ctrl + Num 1", {vk::RControl, vk::Numpad1}},
    {"Right Ctrl + Num 3", {vk::RControl, vk::Numpad3}},
    {";", {vk::Oem1}},
    {"0 (main keyboard)", {vk::Key0}},
    {"=", {vk::OemPlus}},
    {"'", {vk::Oem7}},
    {"[", {vk::Oem4}},
    {"] (held)", {vk::Oem6}},
    {"\\ (held)", {vk::Oem5}},
};

const GuideKey* FindGuideKey(const std::string& text) {
    for (const GuideKey& key : kGuideKeys)
        if (text == key.text) return &key;
    return nullptr;
}

struct GuideHotkey {
    std::string keysText;
    std::vector<int> keys;
    std::vector<std::string> messages;
};

std::vector<GuideHotkey> GuideHotkeys() {
    std::vector<GuideHotkey> hotkeys;
    for (const auto& row : GuideTable("Hotkeys")) {
        EXPECT_EQ(row.size(), 3u) << "a hotkey row needs keys, effect and message";
        if (row.size() != 3) continue;
        std::string keysText = row[0];
        // Markdown escapes the backslash key's pipe-free cell as it stands.
        const GuideKey* key = FindGuideKey(keysText);
        EXPECT_NE(key, nullptr) << "the guide names keys the test does not know: " << keysText;
        if (key == nullptr) continue;
        hotkeys.push_back({keysText, key->keys, QuotedTexts(row[2])});
    }
    return hotkeys;
}

// A game with the plug-in loaded and running, the player sitting in a car so
// that the vehicle hotkeys have something to act on.
std::unique_ptr<sim::Game> StartGame(const std::string& settings = "") {
    std::unique_ptr<sim::Game> game;
    StartFreshGame(game, settings);
    const GameAddr car = game->CreateEntity(sim::Pool::Vehicle, 445, {10.0f, 10.0f, 10.0f}, 0.0f);
    game->PutPedIntoVehicle(game->PlayerPed(), car);
    game->ClearLogs();
    return game;
}

std::vector<std::string> PressAndCollectMessages(sim::Game& game, const std::vector<int>& keys) {
    game.ClearLogs();
    for (int key : keys) game.Press(key);
    game.Frame();
    for (int key : keys) game.Release(key);
    std::vector<std::string> texts;
    for (const sim::MessageLogEntry& message : game.Messages()) texts.push_back(message.text);
    return texts;
}

TEST(PlayersGuide, EveryHotkeyOfThePluginIsInTheGuide) {
    const std::vector<GuideHotkey> guide = GuideHotkeys();
    std::set<std::vector<int>> documented;
    for (const GuideHotkey& hotkey : guide) documented.insert(hotkey.keys);
    for (const Hotkey& hotkey : ControlHotkeys())
        EXPECT_TRUE(documented.count({vk::RControl, hotkey.key})) << "right Control + key " << hotkey.key;
    for (const Hotkey& hotkey : PlainHotkeys())
        EXPECT_TRUE(documented.count({hotkey.key})) << "key " << hotkey.key;
    // Beside the two tables: F6 and the flip behind right Control and NUMPAD2.
    EXPECT_EQ(guide.size(), ControlHotkeys().size() + PlainHotkeys().size() + 2);
    EXPECT_EQ(documented.size(), guide.size()) << "a hotkey is listed twice";
}

TEST(PlayersGuide, EachHotkeyShowsTheMessagesTheGuideNames) {
    for (const GuideHotkey& hotkey : GuideHotkeys()) {
        SCOPED_TRACE(hotkey.keysText);
        ASSERT_FALSE(hotkey.messages.empty());
        auto game = StartGame();
        // A switch shows its first message, then its second on the next press.
        for (const std::string& expected : hotkey.messages) {
            const std::vector<std::string> shown = PressAndCollectMessages(*game, hotkey.keys);
            ASSERT_FALSE(shown.empty()) << "no message for \"" << expected << "\"";
            EXPECT_EQ(shown.front(), expected);
        }
    }
}

TEST(PlayersGuide, HotkeysOtherThanF6NeedTheHotkeysSetting) {
    for (const GuideHotkey& hotkey : GuideHotkeys()) {
        SCOPED_TRACE(hotkey.keysText);
        auto game = StartGame("[Options]\r\nHotkeys=0\r\n");
        const std::vector<std::string> shown = PressAndCollectMessages(*game, hotkey.keys);
        if (hotkey.keys == std::vector<int>{vk::F6}) {
            EXPECT_FALSE(shown.empty());
        } else {
            EXPECT_TRUE(shown.empty());
        }
    }
}

// --- the sample settings file ---

struct SampleKey {
    std::string key;
    std::string value;
};

std::vector<SampleKey> SampleKeys() {
    std::vector<SampleKey> keys;
    for (const std::string& line : Lines(ReadSourceFile("docs/Orvex.ini"))) {
        if (line.empty() || line[0] == '#' || line[0] == '[' || line.rfind("//", 0) == 0) continue;
        const auto equals = line.find('=');
        if (equals == std::string::npos) continue;
        keys.push_back({line.substr(0, equals), line.substr(equals + 1)});
    }
    return keys;
}

std::string SampleWith(const std::string& key, const std::string& value) {
    std::string text;
    for (const std::string& line : Lines(ReadSourceFile("docs/Orvex.ini")))
        text += (line.rfind(key + "=", 0) == 0 ? key + "=" + value : line) + "\r\n";
    return text;
}

// What a load leaves in the plug-in's settings.
struct LoadedSettings {
    SettingsRecord settings;
    std::int32_t gameMode;

    bool operator==(const LoadedSettings& other) const {
        return std::memcmp(&settings, &other.settings, sizeof settings) == 0 && gameMode == other.gameMode;
    }
};

LoadedSettings LoadWith(const std::string& text) {
    auto game = StartGame(text);
    return {*game->View().settings, *game->View().gameMode};
}

// Every key at its default: the same as an "Options" section that holds
// nothing but one key at its default.
const char* const kDefaultsFile = "[Options]\r\nHotkeys=1\r\n";

// The keys the Direct3D-font build does not read.
const std::set<std::string> kGameFontKeys = {"QZFontSize", "QZTextFont"};

std::string OtherValue(const std::string& key, const std::string& value) {
    if (key == "Game") return "VCS";
    if (key == "TextFont") return "Courier New";
    if (key == "TextColor1" || key == "TextColor2") return "12345678";
    if (key == "QZFontSize") return "2.5";
    if (value == "0") return "1";
    if (value == "1") return "0";
    return std::to_string(std::stoi(value) + 1);
}

TEST(SampleSettingsFile, LoadsToTheBuiltInDefaults) {
    EXPECT_TRUE(LoadWith(ReadSourceFile("docs/Orvex.ini")) == LoadWith(kDefaultsFile));
}

// The plug-in writes its files with CRLF line ends; the sample file has them
// too, so that an old Notepad shows its lines.
TEST(SampleSettingsFile, EndsEveryLineWithCrLf) {
    const std::string text = ReadSourceFile("docs/Orvex.ini");
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
        EXPECT_TRUE(at > 0 && text[at - 1] == '\r') << "a bare line feed at byte " << at;
}

TEST(SampleSettingsFile, HoldsEveryKeyTheGuideListsAndEachIsRead) {
    std::set<std::string> guideKeys;
    for (const auto& row : GuideTable("Settings: Orvex.ini")) guideKeys.insert(row.at(0));
    std::set<std::string> sampleKeys;
    for (const SampleKey& key : SampleKeys()) sampleKeys.insert(key.key);
    EXPECT_EQ(guideKeys, sampleKeys);
    EXPECT_EQ(sampleKeys.size(), 43u);  // the 40 of a build, "Game", and the other build's two font keys

    const LoadedSettings defaults = LoadWith(kDefaultsFile);
    for (const SampleKey& key : SampleKeys()) {
        if (kGameFontKeys.count(key.key)) continue;
        SCOPED_TRACE(key.key);
        EXPECT_FALSE(LoadWith(SampleWith(key.key, OtherValue(key.key, key.value))) == defaults)
            << "changing the key in the sample changes nothing";
    }
}

TEST(PlayersGuide, DefaultsInTheGuideMatchTheSample) {
    std::map<std::string, std::string> sample;
    for (const SampleKey& key : SampleKeys()) sample[key.key] = key.value;
    for (const auto& row : GuideTable("Settings: Orvex.ini")) {
        ASSERT_GE(row.size(), 3u);
        std::string guideDefault = row[2];
        guideDefault = guideDefault.substr(0, guideDefault.find(' '));
        EXPECT_EQ(guideDefault, sample[row[0]]) << row[0];
    }
}

// --- how the settings file is read ---

TEST(PlayersGuideSettings, SectionAndKeyNamesAreCaseSensitive) {
    struct Case {
        const char* file;
        std::int32_t openKey;
    };
    const Case cases[] = {
        {"[Options]\r\nOpenKey=120\r\n", 120},
        {"[options]\r\nOpenKey=120\r\n", 118},  // not the section: the default stays
        {"[Options]\r\nopenkey=120\r\n", 118},  // not the key
        {"[OPTIONS]\r\nOPENKEY=120\r\n", 118},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(LoadWith(c.file).settings.OpenKey, c.openKey);
    }
    const std::string guide = ReadSourceFile("docs/players.md");
    EXPECT_NE(guide.find("Section and key names are case-sensitive"), std::string::npos);
}

TEST(PlayersGuideSettings, AFontNameLongerThan31CharactersIsCutToIts31First) {
    const std::string name = "Courier New Condensed Extra Bold Italic";  // 39 characters
    std::unique_ptr<sim::Game> game;
    StartFreshGame(game, "[Options]\r\nTextFont=" + name + "\r\n");
    ASSERT_FALSE(game->Fonts().empty());
    EXPECT_EQ(game->Fonts().back().face, name.substr(0, 31));

    // The guide's TextFont row says so.
    for (const auto& row : GuideTable("Settings: Orvex.ini")) {
        if (row.at(0) != "TextFont") continue;
        EXPECT_NE(row.at(1).find("the first 31"), std::string::npos) << row.at(1);
    }
}

// --- the version ---

TEST(PlayersGuide, DescribesTheVersionTheTitleMessageNames) {
    const std::string guide = ReadSourceFile("docs/players.md");
    std::smatch version;
    ASSERT_TRUE(std::regex_search(guide, version, std::regex("It describes\\s+Orvex (\\d+\\.\\d+)")));

    // The first opening of the menu shows the title, in each game mode; the
    // guide quotes the SA one and names its version.
    for (const auto& [settings, title] : {std::pair{"", "Velmar2086's SA Trainer "},
                                          std::pair{"[Options]\r\nGame=VCS\r\n", "Velmar2086's VCS Trainer "}}) {
        auto game = StartGame(settings);
        const std::vector<std::string> shown = PressAndCollectMessages(*game, {vk::F7});
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0], std::string(title) + version[1].str());
    }
    EXPECT_NE(guide.find("(\"Velmar2086's SA Trainer " + version[1].str() + "\""), std::string::npos);
}

}  // namespace
