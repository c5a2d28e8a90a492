// The plug-in loaded into the simulated game with its first frame run, the
// player standing at (100, 200, 10) facing north, and helpers that walk the
// menu to an "Object Spawning" entry with the keys and read what the game saw.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "host/records/entity.h"
#include "host/sim/game.h"
#include "host/sim/plugin_view.h"
#include "menu/menu_screen.h"

constexpr sim::Vec3 kPlayerSpot{100.0f, 200.0f, 10.0f};
constexpr int kObjectCategory = 9;

// Catalogue positions and their models.
constexpr int kBarrelPosition = 371;  // "Barrel4"
constexpr int kBarrelModel = 1225;
constexpr int kRockPosition = 4923;  // "Kmb_Rock"
constexpr int kRockModel = 2936;

// Column-2 entries.
enum ObjectEntry : int {
    kPropList = 0,
    kManualInput = 1,
    kSelectObject = 2,
    kEditSelected = 3,
    kDeleteAll = 4,
    kSaveFile = 5,
    kLoadFile = 6,
};

// Handles of the first objects the game creates: pool slot * 256 + generation.
constexpr int kFirstObject = 1;
constexpr int kSecondObject = 257;
constexpr int kPlayerHandle = 1;

class ObjectFixture : public ::testing::Test {
protected:
    void SetUp() override { Start(); }

    void Start() {
        game.reset();
        game = std::make_unique<sim::Game>();
        game->LoadPlugin(sim::Build::Orvex);
        game->StartGraphics();
        game->Frame();
        game->SetPosition(Player(), kPlayerSpot);
        game->SetHeadingDegrees(Player(), 0.0f);
        game->ClearLogs();
    }

    const PluginView& View() const { return game->View(); }
    SpawnerStateRecord& Spawner() const { return *View().spawner; }
    MenuStateRecord& Menu() const { return *View().menu; }
    GameAddr Player() const { return game->PlayerPed(); }

    std::unique_ptr<sim::Game> game;

    static std::string Repeat(const char* key, int times) {
        std::string keys;
        for (int i = 0; i < times; ++i) keys += std::string(" ") + key;
        return keys;
    }

    // From the closed menu: opens "Object Spawning", moves to the entry, opens
    // its page and lets the page draw once. The logs start afterwards.
    void OpenEntry(int entry) {
        game->PlayKeys("F7" + Repeat("NUMPAD2", kObjectCategory) + " NUMPAD5" + Repeat("NUMPAD2", entry) +
                       " NUMPAD5 .");
        game->ClearLogs();
    }

    // From an open page: back to column 2 and into another entry.
    void SwitchEntry(int entry) {
        const int from = Menu().SelSub;
        game->PlayKeys("NUMPAD0" + (entry >= from ? Repeat("NUMPAD2", entry - from) : Repeat("NUMPAD8", from - entry)) +
                       " NUMPAD5 .");
        game->ClearLogs();
    }

    // "Prop List" open: spawns the object at a catalogue position.
    void SpawnFromList(int position) {
        View().lists->ObjectListPos = position;
        game->PlayKeys("NUMPAD5");
    }

    // Opens "Prop List" and spawns the object at a catalogue position.
    void Spawn(int position = kBarrelPosition) {
        OpenEntry(kPropList);
        SpawnFromList(position);
        CloseMenu();
    }

    // Closes the menu and puts its cursors back on the first rows, as a fresh
    // game has them.
    void CloseMenu() {
        game->PlayKeys("NUMPAD0 NUMPAD0 F7");
        Menu().SelTop = Menu().SelSub = Menu().SelItem = 0;
        game->ClearLogs();
    }

    // On a fixed list whose cursor is at row 0: moves to the row the short
    // way round a list of `rows` rows; the logs start before the select.
    void SelectRow(int row, int rows) {
        const std::string moves = row <= rows - row ? Repeat("NUMPAD2", row) : Repeat("NUMPAD8", rows - row);
        if (!moves.empty()) game->PlayKeys(moves);
        game->ClearLogs();
        game->PlayKeys("NUMPAD5");
    }

    std::vector<MenuText> ItemTexts() const {
        std::vector<MenuText> items;
        for (const MenuText& text : MenuTexts(*game))
            if (text.x >= 600) items.push_back(text);
        return items;
    }

    std::vector<std::string> ItemLabels() const {
        std::vector<std::string> labels;
        for (const MenuText& text : ItemTexts()) labels.push_back(text.text);
        return labels;
    }

    std::vector<std::string> MessageTexts() const {
        std::vector<std::string> texts;
        for (const sim::MessageLogEntry& m : game->Messages()) texts.push_back(m.text);
        return texts;
    }

    // The script commands since the logs were cleared, one line each
    // ("0107 1225 100 202 10 -> 1": opcode, inputs, then outputs, entities by
    // handle), leaving out the questions: the player's ped, heading and
    // position, sine and cosine, and whether an object exists.
    std::vector<std::string> Effects() const {
        static const std::set<std::uint16_t> kQuestions = {0x01F5, 0x0172, 0x00A0, 0x02F6, 0x02F7, 0x03CA};
        std::vector<std::string> lines;
        for (const sim::ScriptLogEntry& entry : game->ScriptLog()) {
            if (kQuestions.count(entry.opcode)) continue;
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

    // Commands since the logs were cleared that named this handle.
    int CommandsOn(std::int32_t handle) const {
        int count = 0;
        for (const sim::ScriptLogEntry& entry : game->ScriptLog())
            for (const sim::Value& arg : entry.args)
                if (arg.kind == sim::Value::Kind::Int && arg.i == handle && entry.opcode != 0x01F5) ++count;
        return count;
    }

    std::vector<GameAddr> Objects() const { return game->Entities(sim::Pool::Object); }

    std::uint32_t Flags(GameAddr object) const { return game->Mem().Get<std::uint32_t>(object + entity::kFlags); }
};
