// The plug-in in the simulated game (as for the spawn tests), with helpers
// that walk the menu to any category and entry with the keys and read the
// columns, the game's weapon slots and what it keeps of its world.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "host/records/entity.h"
#include "host/records/game_globals.h"
#include "host/sim/world_state.h"
#include "spawn/spawn_fixture.h"

// Categories of the menu's first column.
constexpr int kWeaponsCategory = 4;
constexpr int kClothesCategory = 5;
constexpr int kTimeWeatherCategory = 6;
constexpr int kTrainerSettingsCategory = 7;
constexpr int kMissionsCategory = 8;
constexpr int kPlayerStatsCategory = 10;

// Entries of column 2.
enum WeaponsEntry {
    kGiveWeaponsEntry, kRemoveAllEntry, kMaxSkillEntry, kMinSkillEntry, kSetSkillEntry, kSetWeaponTypeEntry,
    kJetpackEntry,
};
enum TimeWeatherEntry {
    kPresetEntry, kManualEntry, kTimescaleEntry, kWeatherEntry, kNegativeTimeEntry, kKeepWeatherEntry,
};

class TrainerPagesFixture : public SpawnFixture {
protected:
    // From the closed menu: opens the category and moves to the entry in
    // column 2. The logs start afterwards.
    void Reach(int category, int entry) {
        game->PlayKeys(Down("F7", category) + " NUMPAD5" + Down("", entry) + " .");
        game->ClearLogs();
    }

    // Reaches the entry and opens it; one more frame lets its page run. The
    // logs start afterwards.
    void Open(int category, int entry) {
        Reach(category, entry);
        game->PlayKeys("NUMPAD5 .");
        game->ClearLogs();
    }

    // Reaches an immediate entry and opens it: its action runs on the frame
    // after the key, within the logs.
    void OpenImmediate(int category, int entry) {
        Reach(category, entry);
        game->PlayKeys("NUMPAD5 .");
    }

    // Only the category, column 2 active.
    void OpenCategory(int category) { Reach(category, 0); }

    static std::string Down(std::string keys, int count) {
        for (int i = 0; i < count; ++i) keys += " NUMPAD2";
        return keys;
    }

    // The texts of a column in the last frame, top down: column 2 (x 300),
    // the value column or column 3 (from x 600 on, sub-columns in turn).
    std::vector<std::string> Column(bool entries) const {
        std::vector<std::string> texts;
        for (const MenuText& text : MenuTexts(*game))
            if (entries ? text.x == 300 : text.x >= 600) texts.push_back(text.text);
        return texts;
    }
    std::vector<std::string> EntryTexts() const { return Column(true); }
    std::vector<std::string> PageTexts() const { return Column(false); }

    GameAddr SlotRecord(GameAddr ped, int slot) const {
        return ped + ped::kWeaponSlots + ped::kWeaponSlotSize * static_cast<std::uint32_t>(slot);
    }
    void HoldWeapon(GameAddr ped, int slot, int type, int ammo) {
        game->Mem().Set<std::int32_t>(SlotRecord(ped, slot) + ped::kWeaponSlotType, type);
        game->Mem().Set<std::int32_t>(SlotRecord(ped, slot) + ped::kWeaponSlotTotalAmmo, ammo);
        game->Mem().Set<std::uint8_t>(ped + ped::kCurrentWeaponSlot, static_cast<std::uint8_t>(slot));
    }
    std::int32_t SlotType(GameAddr ped, int slot) const {
        return game->Mem().Get<std::int32_t>(SlotRecord(ped, slot) + ped::kWeaponSlotType);
    }
    std::int32_t SlotAmmo(GameAddr ped, int slot) const {
        return game->Mem().Get<std::int32_t>(SlotRecord(ped, slot) + ped::kWeaponSlotTotalAmmo);
    }

    // A second player, whose ped stands in the second player-information record.
    GameAddr AddSecondPlayer() {
        const GameAddr ped = game->CreateEntity(sim::Pool::Ped, 7, {0.0f, 0.0f, 0.0f}, 0.0f);
        game->Mem().Set<GameAddr>(game::kPlayerInfo + game::kPlayerInfoSize + game::kPlayerInfoPed, ped);
        return ped;
    }

    void WearPedModel(std::uint16_t model) {
        game->Mem().Set<std::uint16_t>(Player() + entity::kModelIndex, model);
    }

    const sim::WorldState& World() const { return sim::World(); }

    // Calls of a game routine since the logs were cleared.
    std::size_t RoutineCalls(GameAddr address) const {
        std::size_t calls = 0;
        for (const sim::RoutineLogEntry& entry : game->RoutineLog()) calls += entry.address == address ? 1 : 0;
        return calls;
    }
};
