// The spawn fixture's game (the player at (100, 200, 10) facing north) with
// helpers that walk the menu to an "Object Spawning" entry with the keys and
// read what the game saw.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "host/records/entity.h"
#include "spawn/spawn_fixture.h"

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

class ObjectFixture : public SpawnFixture {
protected:
    SpawnerStateRecord& Spawner() const { return *View().spawner; }
    MenuStateRecord& Menu() const { return *View().menu; }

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
    void ChooseRow(int row, int rows) {
        const std::string moves = row <= rows - row ? Repeat("NUMPAD2", row) : Repeat("NUMPAD8", rows - row);
        if (!moves.empty()) game->PlayKeys(moves);
        game->ClearLogs();
        game->PlayKeys("NUMPAD5");
    }

    std::vector<MenuText> ItemRows() const {
        std::vector<MenuText> items;
        for (const MenuText& text : MenuTexts(*game))
            if (text.x >= 600) items.push_back(text);
        return items;
    }

    std::vector<std::string> ItemLabels() const {
        std::vector<std::string> labels;
        for (const MenuText& text : ItemRows()) labels.push_back(text.text);
        return labels;
    }

    // The script commands since the logs were cleared, leaving out the
    // questions: the player's ped, heading and position, sine and cosine, and
    // whether an object exists.
    std::vector<std::string> Effects() const {
        return CommandLines({0x01F5, 0x0172, 0x00A0, 0x02F6, 0x02F7, 0x03CA});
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
