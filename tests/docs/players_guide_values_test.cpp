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
#include <utility>
#include <vector>

#include "catalogues/weather_names.h"
#include "docs/guide_text.h"
#include "host/sim/game.h"
#include "host/virtual_keys.h"
#include "menu/menu_screen.h"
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

TEST(PlayersGuideFiles, SavingNoRecordingWritesNothingAndShowsNoMessage) {
    std::unique_ptr<sim::Game> game;
    StartFreshGame(game);
    constexpr int kRecording = 11, kCarRecording = 0, kSaveRecordings = 8;
    game->ClearLogs();
    RunRows(*game, kRecording, kCarRecording, {kSaveRecordings});
    EXPECT_TRUE(FilesOf(game->DataDirectory()).empty());
    std::vector<std::string> shown;
    for (const sim::MessageLogEntry& message : game->Messages()) shown.push_back(message.text);
    EXPECT_EQ(shown, std::vector<std::string>{"Velmar2086's SA Trainer 16.0"});  // the title, nothing else
    EXPECT_NE(ReadSourceFile("docs/players.md").find("\"Save Recordings to .ini\" (shows no message; with nothing "
                                                     "recorded it writes nothing)"),
              std::string::npos);
}

TEST(PlayersGuideMenu, WaypointWithNoWaypointSetDoesNothing) {
    std::unique_ptr<sim::Game> game;
    StartFreshGame(game);
    const sim::Vec3 at = game->Position(game->PlayerPed());
    constexpr int kTeleporting = 0, kWorldTeleports = 0, kWaypoint = 2;
    game->ClearLogs();
    RunRows(*game, kTeleporting, kWorldTeleports, {kWaypoint});
    const sim::Vec3 after = game->Position(game->PlayerPed());
    EXPECT_EQ(after.x, at.x);
    EXPECT_EQ(after.y, at.y);
    EXPECT_EQ(after.z, at.z);
    EXPECT_EQ(game->Messages().size(), 1u);  // the title
    EXPECT_NE(ReadSourceFile("docs/players.md").find("\"Waypoint\" (the waypoint you set on the map; with no waypoint "
                                                     "set it does nothing)"),
              std::string::npos);
}

// The third column's rows, top down, at the x of the Direct3D-font build's
// third column.
std::vector<MenuText> ItemRows(const sim::Game& game, int x) {
    std::vector<MenuText> rows;
    for (const MenuText& text : MenuTexts(game))
        if (text.x == x) rows.push_back(text);
    std::stable_sort(rows.begin(), rows.end(), [](const MenuText& a, const MenuText& b) { return a.y < b.y; });
    return rows;
}

// The highlighted row of the third column, in whichever of its sub-columns.
MenuText HighlightedItem(const sim::Game& game) {
    for (const MenuText& text : MenuTexts(game))
        if (text.x >= 600 && text.color == 0xFFFFFFFF) return text;
    ADD_FAILURE() << "no row of the third column is highlighted";
    return {};
}

TEST(PlayersGuideMenu, PageLengthSkipsZeroInTheMenu) {
    struct Case {
        const char* file;
        const char* keys;
        const char* shown;
    };
    const Case cases[] = {
        {"1", "NUMPAD8 .", "1"},             // stepping down from 1 stays at 1
        {"1", "NUMPAD8 . NUMPAD8 .", "1"},
        {"-1", "NUMPAD2 .", "1"},            // stepping up from -1 gives 1
        {"-1", "NUMPAD8 .", "-2"},
    };
    constexpr int kTrainerSettings = 7, kPageLength = 7;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " then " + c.keys);
        std::unique_ptr<sim::Game> game;
        StartFreshGame(game, std::string("[Options]\r\nPageLength=") + c.file + "\r\n");
        game->PlayKeys("F7" + Repeat("NUMPAD2", kTrainerSettings) + " NUMPAD5 ." + Repeat("NUMPAD2", kPageLength) +
                       " NUMPAD5 . " + c.keys);
        EXPECT_EQ(HighlightedItem(*game).text, c.shown);
    }
    // The guide no longer promises a jump between 1 and -1.
    const std::string guide = ReadSourceFile("docs/players.md");
    EXPECT_EQ(guide.find("jumps between 1 and -1"), std::string::npos);
    EXPECT_NE(guide.find("stepping it down from 1 leaves it at 1, and stepping it\n  up from -1 gives 1"),
              std::string::npos);
}

TEST(PlayersGuideMenu, AListWindowOpensOneEntryBeforeWhereItWasLeft) {
    std::unique_ptr<sim::Game> game;
    StartFreshGame(game);
    constexpr int kTimeWeather = 6, kWeather = 3;
    const std::string open = "F7" + Repeat("NUMPAD2", kTimeWeather) + " NUMPAD5 ." + Repeat("NUMPAD2", kWeather) +
                             " NUMPAD5 . .";
    // The first time on its last entry, the one the guide names.
    const std::string guide = ReadSourceFile("docs/players.md");
    std::smatch last;
    ASSERT_TRUE(std::regex_search(guide, last, std::regex("the Weather list on (\\d+),\\s+\"([^\"]+)\"")));
    game->PlayKeys(open);
    EXPECT_EQ(HighlightedItem(*game).text, last[2].str());
    EXPECT_EQ(game->View().lists->WeatherSel, std::stoi(last[1]));
    // One step on, left and opened again: one entry before it.
    game->PlayKeys("NUMPAD2 . .");
    EXPECT_EQ(HighlightedItem(*game).text, "Extrasunny LA");
    game->PlayKeys("NUMPAD0 . NUMPAD5 . .");
    EXPECT_EQ(HighlightedItem(*game).text, "Unused");
    // One press of Num 2 brings back the entry it was left at.
    game->PlayKeys("NUMPAD2 . .");
    EXPECT_EQ(HighlightedItem(*game).text, "Extrasunny LA");
}

// The Cheats page (67 rows, so the third column is full) on a screen of the
// given size.
std::unique_ptr<sim::Game> CheatsPageOn(sim::Build build, int width, int height) {
    auto game = std::make_unique<sim::Game>();
    game->SetScreenSize(width, height);
    game->LoadPlugin(build);
    game->StartGraphics();
    game->Frame();
    constexpr int kMisc = 3, kCheats = 8;
    game->PlayKeys("F7" + Repeat("NUMPAD2", kMisc) + " NUMPAD5 ." + Repeat("NUMPAD2", kCheats) + " NUMPAD5 . .");
    return game;
}

std::vector<std::pair<int, int>> Places(const sim::Game& game) {
    std::vector<std::pair<int, int>> places;
    for (const MenuText& text : MenuTexts(game)) places.push_back({text.x, text.y});
    return places;
}

TEST(PlayersGuideMenu, OnAScreenUnder1080LinesTheThirdColumnRunsOffOnlyInTheDirect3DBuild) {
    // The lines the guide says the third column needs.
    std::smatch need;
    const std::string guide = ReadSourceFile("docs/players.md");
    ASSERT_TRUE(std::regex_search(guide, need, std::regex("its 25 rows need (\\d+) lines")));
    const int needed = std::stoi(need[1]);
    constexpr int kFontHeight = 35;  // the default FontSize

    std::unique_ptr<sim::Game> full = CheatsPageOn(sim::Build::Orvex, 1920, 1080);
    const std::vector<MenuText> column = ItemRows(*full, 600);
    ASSERT_EQ(column.size(), 25u);
    EXPECT_EQ(column.back().y + kFontHeight, needed);
    EXPECT_LE(needed, 1080);
    const std::vector<std::pair<int, int>> places = Places(*full);
    full.reset();

    // The same pixels on a smaller screen, so the bottom rows are off it.
    for (const auto& [width, height] : {std::pair{1366, 768}, std::pair{1280, 720}, std::pair{1600, 900}}) {
        SCOPED_TRACE(height);
        std::unique_ptr<sim::Game> small = CheatsPageOn(sim::Build::Orvex, width, height);
        EXPECT_EQ(Places(*small), places);
        EXPECT_GT(ItemRows(*small, 600).back().y + kFontHeight, height);
        small.reset();

        // The game-font build scales its menu: every row stays on the screen.
        std::unique_ptr<sim::Game> scaled = CheatsPageOn(sim::Build::HostFont, width, height);
        int lowest = 0;
        for (const MenuText& text : MenuTexts(*scaled)) lowest = std::max(lowest, text.y);
        EXPECT_LT(lowest + kFontHeight * height / 1080, height);
    }
}

}  // namespace
