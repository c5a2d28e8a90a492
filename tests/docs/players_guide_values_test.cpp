// The player's guide against the plug-in, for the values a player types and
// the files he deletes: every key code the guide gives for "OpenKey" opens the
// menu with that key, a hexadecimal code opens nothing, the weather numbers
// carry the plug-in's weather names, and the uninstall list names exactly the
// files the plug-in writes when everything that saves has saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "catalogues/weather_names.h"
#include "docs/guide_text.h"
#include "host/sim/game.h"
#include "host/virtual_keys.h"
#include "plugin/plugin_view.h"
#include "support/fresh_game.h"

namespace {

// The key code of a key as the guide names it: F1 to F12, a digit or a capital
// letter; -1 for any other name.
int KeyCodeOf(const std::string& name) {
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return vk::Key0 + (name[0] - '0');
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return vk::KeyA + (name[0] - 'A');
    if (name.size() >= 2 && name[0] == 'F' && std::all_of(name.begin() + 1, name.end(), ::isdigit)) {
        const int number = std::stoi(name.substr(1));
        if (number >= 1 && number <= 12) return vk::F1 + number - 1;
    }
    return -1;
}

bool OpensTheMenu(const std::string& openKeyValue, int key) {
    std::unique_ptr<sim::Game> game;
    StartFreshGame(game, "[Options]\r\nOpenKey=" + openKeyValue + "\r\n");
    game->Press(key);
    game->Frame();
    game->Release(key);
    return game->View().menu->MenuOpen != 0;
}

TEST(PlayersGuideKeyCodes, EveryCodeIsItsKeysDecimalCodeAndOpensTheMenu) {
    std::set<std::string> names;
    for (const auto& row : GuideTable("Key codes for OpenKey")) {
        for (std::size_t i = 0; i + 1 < row.size(); i += 2) {
            if (row[i].empty() && row[i + 1].empty()) continue;
            SCOPED_TRACE(row[i]);
            const int key = KeyCodeOf(row[i]);
            ASSERT_NE(key, -1) << "a key the test does not know";
            EXPECT_EQ(row[i + 1], std::to_string(key));
            EXPECT_TRUE(OpensTheMenu(row[i + 1], key));
            EXPECT_TRUE(names.insert(row[i]).second) << "listed twice";
        }
    }
    EXPECT_EQ(names.size(), 12u + 10u + 26u);  // F1 to F12, the digits, the letters
}

TEST(PlayersGuideKeyCodes, AHexadecimalCodeReadsAsZeroAndOpensNothing) {
    {
        std::unique_ptr<sim::Game> game;
        StartFreshGame(game, "[Options]\r\nOpenKey=0x78\r\n");
        EXPECT_EQ(game->View().settings->OpenKey, 0);
    }
    EXPECT_FALSE(OpensTheMenu("0x78", vk::F9));
    EXPECT_FALSE(OpensTheMenu("0x78", vk::F7));
}

TEST(PlayersGuideWeather, EachNumberCarriesThePluginsWeatherName) {
    std::set<int> numbers;
    for (const auto& row : GuideTable("Weather numbers")) {
        for (std::size_t i = 0; i + 1 < row.size(); i += 2) {
            if (row[i].empty()) continue;
            const int number = std::stoi(row[i]);
            EXPECT_STREQ(WeatherName(number), row[i + 1].c_str()) << number;
            numbers.insert(number);
        }
    }
    // Every named weather, 0 to 22, and no more: the numbers after it are unused.
    EXPECT_EQ(numbers.size(), 23u);
    EXPECT_EQ(*numbers.begin(), 0);
    EXPECT_EQ(*numbers.rbegin(), 22);
    EXPECT_STREQ(WeatherName(23), "Unused");
}

// --- the files the plug-in writes ---

// The file names (in code spans) of the uninstall list of "Installing".
std::set<std::string> UninstallFiles() {
    std::set<std::string> files;
    bool inSection = false;
    bool inList = false;
    const std::regex name("`([^`]+\\.ini)`");
    for (const std::string& line : Lines(ReadSourceFile("docs/players.md"))) {
        if (line.rfind("## ", 0) == 0) {
            if (inSection) break;
            inSection = line == "## Installing";
            continue;
        }
        if (!inSection) continue;
        if (line.rfind("- ", 0) == 0) inList = true;
        else if (inList && line.rfind("  ", 0) != 0) break;
        if (!inList) continue;
        for (auto it = std::sregex_iterator(line.begin(), line.end(), name); it != std::sregex_iterator(); ++it)
            files.insert((*it)[1]);
    }
    return files;
}

std::string Repeat(const std::string& key, int times) {
    std::string keys;
    for (int i = 0; i < times; ++i) keys += " " + key;
    return keys;
}

// From the closed menu: opens a category and one of its entries, runs a page
// row for each of `rows` (counted from the top), and closes the menu again
// with the first category chosen.
void RunRows(sim::Game& game, int category, int entry, const std::vector<int>& rows) {
    game.PlayKeys("F7" + Repeat("NUMPAD2", category) + " NUMPAD5" + Repeat("NUMPAD2", entry) + " NUMPAD5 .");
    int at = 0;
    for (int row : rows) {
        game.PlayKeys(Repeat("NUMPAD2", row - at) + " NUMPAD5 . .");
        at = row;
    }
    game.PlayKeys("NUMPAD0 . NUMPAD0 ." + Repeat("NUMPAD8", category) + " F7 .");
}

std::set<std::string> FilesOf(const std::string& dir) {
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) files.insert(entry.path().filename().string());
    return files;
}

TEST(PlayersGuideFiles, TheUninstallListNamesEveryFileThePluginWrites) {
    std::unique_ptr<sim::Game> game;
    StartFreshGame(game);
    const GameAddr car = game->CreateEntity(sim::Pool::Vehicle, 445, {10.0f, 10.0f, 10.0f}, 0.0f);
    game->PutPedIntoVehicle(game->PlayerPed(), car);
    ASSERT_TRUE(FilesOf(game->DataDirectory()).empty());

    constexpr int kTeleporting = 0, kSaveCoords = 3;
    constexpr int kMisc = 3, kHudColors = 4, kSaveHudColors = 5;
    constexpr int kObjectSpawning = 9, kSaveObjects = 5;
    constexpr int kRecording = 11, kCarRecording = 0, kStartRecording = 0, kStopRecording = 1, kSaveRecordings = 8;
    RunRows(*game, kTeleporting, kSaveCoords, {0});
    RunRows(*game, kMisc, kHudColors, {kSaveHudColors});
    RunRows(*game, kObjectSpawning, kSaveObjects, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    RunRows(*game, kRecording, kCarRecording, {kStartRecording});
    game->PlayKeys(". . . . .");
    RunRows(*game, kRecording, kCarRecording, {kStopRecording, kSaveRecordings});

    const std::set<std::string> written = FilesOf(game->DataDirectory());
    EXPECT_EQ(written.size(), 14u);  // settings, HUD colours, recordings, eleven object files
    EXPECT_EQ(UninstallFiles(), written);
}

}  // namespace
