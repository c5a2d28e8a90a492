// The plug-in loaded into the simulated game with its first frame run and the
// player standing at (100, 200, 10), with helpers that walk the menu to a
// "Teleporting" entry with the keys and read what the game saw.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/records/entity.h"
#include "host/sim/game.h"
#include "host/sim/radar_traces.h"
#include "menu/menu_screen.h"
#include "plugin/plugin_view.h"
#include "support/fresh_game.h"

constexpr sim::Vec3 kPlayerSpot{100.0f, 200.0f, 10.0f};
constexpr const char* kSettingsFile = "Orvex.ini";

// Column-2 entries of "Teleporting".
enum TeleportEntry : int {
    kWorldTeleports = 0,
    kSetInteriorId = 1,
    kSavedTeleports = 2,
    kSaveCoordsToSlot = 3,
    kHorseshoes = 4,
    kSnapshots = 5,
    kOysters = 6,
    kPlayerTeleports = 7,
};

class TeleportFixture : public ::testing::Test {
protected:
    void SetUp() override { Start(); }

    // A new game (with a settings file, and SAMP.dll loaded when asked) with
    // the plug-in loaded, its graphics started and its first frame run.
    void Start(const std::string& settings = "", bool multiplayer = false) {
        std::vector<std::string> modules;
        if (multiplayer) modules.push_back("SAMP.dll");
        StartFreshGame(game, settings, modules);
        game->SetPosition(Player(), kPlayerSpot);
        game->ClearLogs();
    }

    const PluginView& View() const { return game->View(); }
    GameAddr Player() const { return game->PlayerPed(); }
    sim::Vec3 PlayerPosition() const { return game->Position(Player()); }

    // From the closed menu: opens "Teleporting", moves to the entry, opens
    // its page and lets it draw once. The logs start afterwards.
    void OpenEntry(int entry) {
        std::string keys = "F7 NUMPAD5";
        for (int i = 0; i < entry; ++i) keys += " NUMPAD2";
        game->PlayKeys(keys + " NUMPAD5 .");
        game->ClearLogs();
    }

    // Moves the item cursor down by `rows` and selects.
    void SelectRow(int rows) {
        std::string keys;
        for (int i = 0; i < rows; ++i) keys += "NUMPAD2 ";
        game->PlayKeys(keys + "NUMPAD5");
    }

    std::vector<std::string> TextsAt(bool (*column)(int x)) const {
        std::vector<std::string> texts;
        for (const MenuText& text : MenuTexts(*game))
            if (column(text.x)) texts.push_back(text.text);
        return texts;
    }
    std::vector<std::string> EntryTexts() const { return TextsAt([](int x) { return x == 300; }); }
    // Column 3 in the last frame, in drawing order, over all its sub-columns.
    std::vector<std::string> ItemTexts() const { return TextsAt([](int x) { return x >= 600; }); }

    // The highlighted row of column 3, if any.
    std::string HighlightedItem() const {
        for (const MenuText& text : MenuTexts(*game))
            if (text.x >= 600 && text.color == View().settings->TextColor1) return text.text;
        return {};
    }

    std::vector<std::string> MessageTexts() const {
        std::vector<std::string> texts;
        for (const sim::MessageLogEntry& m : game->Messages()) texts.push_back(m.text);
        return texts;
    }

    // The moves the game was asked for since the logs were cleared: the two
    // position commands and the two placing routines, by opcode or address.
    std::vector<std::uint32_t> Moves() const {
        std::vector<std::uint32_t> moves;
        for (const sim::ScriptLogEntry& entry : game->ScriptLog())
            if (entry.opcode == 0x00A1 || entry.opcode == 0x00AB) moves.push_back(entry.opcode);
        for (const sim::RoutineLogEntry& entry : game->RoutineLog())
            if (entry.address == 0x420B80 || entry.address == 0x4241C0) moves.push_back(entry.address);
        return moves;
    }

    std::uint8_t PlayerArea() const { return game->Mem().Get<std::uint8_t>(Player() + ped::kArea); }

    std::unique_ptr<sim::Game> game;
};

inline void ExpectAt(sim::Vec3 actual, sim::Vec3 expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.z, expected.z);
}

// Fifty numbered rows: "Save to 1" to "Save to 50".
inline std::vector<std::string> NumberedRows(const std::string& prefix, int count = 50) {
    std::vector<std::string> rows;
    for (int i = 1; i <= count; ++i) rows.push_back(prefix + std::to_string(i));
    return rows;
}
