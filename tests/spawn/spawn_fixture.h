// The plug-in loaded into the simulated game with its first frame run, the
// player standing at (100, 200, 10) facing north, and helpers that walk the
// menu to a "Spawn" entry with the keys and read what the game saw.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "host/records/game_globals.h"
#include "host/sim/game.h"
#include "host/sim/spawn_models.h"
#include "menu/menu_screen.h"
#include "plugin/plugin_view.h"
#include "support/fresh_game.h"

constexpr sim::Vec3 kPlayerSpot{100.0f, 200.0f, 10.0f};
constexpr int kSpawnCategory = 1;

// Each Start() begins a fresh game, so that cases of one test see the same
// handles and the same untouched world.
class SpawnFixture : public ::testing::Test {
protected:
    void SetUp() override { Start(); }

    // A new game with the plug-in loaded (and a settings file), its graphics
    // started and its first frame run.
    void Start(const std::string& settings = "") {
        StartFreshGame(game, settings);
        game->SetPosition(Player(), kPlayerSpot);
        game->SetHeadingDegrees(Player(), 0.0f);
        game->ClearLogs();
    }

    const PluginView& View() const { return game->View(); }
    GameAddr Player() const { return game->PlayerPed(); }

    std::unique_ptr<sim::Game> game;

    // From the closed menu: opens the menu on "Spawn", moves to the entry,
    // opens its page and lets the page draw once. The logs start afterwards.
    void OpenEntry(int entry) {
        std::string keys = "F7 NUMPAD2 NUMPAD5";
        for (int i = 0; i < entry; ++i) keys += " NUMPAD2";
        keys += " NUMPAD5 .";
        game->PlayKeys(keys);
        game->ClearLogs();
    }

    // Moves the item cursor down by `rows` and selects.
    void SelectRow(int rows) {
        std::string keys;
        for (int i = 0; i < rows; ++i) keys += "NUMPAD2 ";
        game->PlayKeys(keys + "NUMPAD5");
    }

    // The menu texts of column 3 (first sub-column) in the last frame, top down.
    std::vector<MenuText> ItemColumn() const {
        std::vector<MenuText> column;
        for (const MenuText& text : MenuTexts(*game))
            if (text.x == 600) column.push_back(text);
        return column;
    }

    std::vector<std::string> ItemTexts() const {
        std::vector<std::string> texts;
        for (const MenuText& text : ItemColumn()) texts.push_back(text.text);
        return texts;
    }

    std::vector<std::string> MessageTexts() const {
        std::vector<std::string> texts;
        for (const sim::MessageLogEntry& m : game->Messages()) texts.push_back(m.text);
        return texts;
    }

    // The script commands since the logs were cleared, one line each
    // ("00A5 596 103 200 10 -> 1": opcode, inputs, then outputs, entities by
    // handle), leaving out the questions every spawn asks: the player's ped,
    // heading and position, sine and cosine, and the action vehicle's tests.
    std::vector<std::string> Effects() const { return CommandLines(kQuestions); }
    static inline const std::set<std::uint16_t> kQuestions{0x01F5, 0x0172, 0x00A0, 0x02F6, 0x02F7, 0x056E, 0x0811};

    // The script commands since the logs were cleared, as Effects() gives
    // them, without the opcodes left out (and, with leftOutEvent, without the
    // commands made during that game event).
    std::vector<std::string> CommandLines(const std::set<std::uint16_t>& leftOut, int leftOutEvent = -2) const {
        std::vector<std::string> lines;
        for (const sim::ScriptLogEntry& entry : game->ScriptLog()) {
            if (leftOut.count(entry.opcode) || entry.event == leftOutEvent) continue;
            char opcode[8];
            std::snprintf(opcode, sizeof opcode, "%04X", entry.opcode);
            std::string line = opcode;
            for (const sim::Value& arg : entry.args) line += " " + arg.ToString();
            if (!entry.outputs.empty()) {
                line += " ->";
                for (const sim::Value& out : entry.outputs) line += " " + out.ToString();
            }
            lines.push_back(line);
        }
        return lines;
    }

    // Fills a pool, so that the game creates nothing more in it.
    void FillPool(sim::Pool pool) {
        while (game->CreateEntity(pool, pool == sim::Pool::Vehicle ? 445 : 7, {0.0f, 0.0f, 0.0f}, 0.0f) != 0) {
        }
    }

    std::vector<GameAddr> NewEntities(sim::Pool pool) const {
        std::vector<GameAddr> found;
        for (GameAddr entity : game->Entities(pool))
            if (entity != Player()) found.push_back(entity);
        return found;
    }
};

// Handles of the first entities the game creates: slot number * 256 + generation.
constexpr int kFirstVehicle = 1;
constexpr int kFirstPed = 257;   // slot 1: the player holds slot 0
constexpr int kSecondPed = 513;
constexpr int kPlayerHandle = 1;
