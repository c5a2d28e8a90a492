// The plug-in in the simulated game (as for the "Spawn" pages), with helpers
// that walk the menu to a "Misc" entry and its rows with the keys.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "host/events.h"
#include "host/records/entity.h"
#include "host/records/game_globals.h"
#include "host/sim/misc_world.h"
#include "spawn/spawn_fixture.h"

// "Misc" entries, in column 2.
enum MiscEntry : int {
    kHelpful = 0,
    kFun = 1,
    kMoney = 2,
    kKillExplode = 3,
    kHudColors = 4,
    kCutsceneList = 5,
    kCutsceneInput = 6,
    kCameraFov = 7,
    kCheats = 8,
    kEditGravity = 9,
};

class MiscFixture : public SpawnFixture {
protected:
    // From the closed menu: opens "Misc", the entry and its page, and lets
    // the page draw once. The logs start afterwards.
    void OpenMisc(int entry) {
        std::string keys = "F7 NUMPAD2 NUMPAD2 NUMPAD2 NUMPAD5";
        for (int i = 0; i < entry; ++i) keys += " NUMPAD2";
        keys += " NUMPAD5 .";
        game->PlayKeys(keys);
        game->ClearLogs();
    }

    // Opens the entry, moves to the row and selects it.
    void RunRow(int entry, int row) {
        OpenMisc(entry);
        SelectRow(row);
    }

    // Every text of column 3, sub-column by sub-column, top down.
    std::vector<std::string> PageTexts() const {
        std::vector<MenuText> items;
        for (const MenuText& text : MenuTexts(*game))
            if (text.x >= 600) items.push_back(text);
        std::stable_sort(items.begin(), items.end(),
                         [](const MenuText& a, const MenuText& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
        std::vector<std::string> texts;
        for (const MenuText& text : items) texts.push_back(text.text);
        return texts;
    }

    // The commands of the menu's actions, as SpawnFixture::Effects() gives
    // them, without those of the per-frame effects (made in the frame event)
    // and the overlays' question whether the player sits in a vehicle.
    std::vector<std::string> Effects() const {
        std::set<std::uint16_t> leftOut = kQuestions;
        leftOut.insert(0x00DF);
        return CommandLines(leftOut, static_cast<int>(host::GameEvent::Frame));
    }

    MenuStateRecord& Menu() const { return *View().menu; }

    sim::MiscWorld& World() const { return sim::CurrentMiscWorld(); }

    GameAddr PlayerInfoAt(std::uint32_t offset) const { return game::kPlayerInfo + offset; }
    std::uint8_t PlayerInfoByte(std::uint32_t offset) const { return game->Mem().Get<std::uint8_t>(PlayerInfoAt(offset)); }
    std::int32_t Money() const { return game->Mem().Get<std::int32_t>(PlayerInfoAt(game::kPlayerInfoMoney)); }

    // The game without a player: its ped gone and its record empty.
    void RemovePlayer() {
        game->RemoveEntity(Player());
        game->Mem().Set<GameAddr>(game::kPlayerInfo + game::kPlayerInfoPed, 0);
    }

    std::size_t RoutineCalls(GameAddr address) const {
        return static_cast<std::size_t>(std::count_if(game->RoutineLog().begin(), game->RoutineLog().end(),
                                                      [address](const sim::RoutineLogEntry& e) { return e.address == address; }));
    }
};
