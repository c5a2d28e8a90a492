// orvex-sim's report of what the Weapons, Clothes, Time & Weather, Missions
// and Player Stats pages change: each ped's weapons, and in "world" the clock,
// the weather, the game speed, the stats, the missions and the player's looks.
#include <string>

#include "host/records/entity.h"
#include "host/records/game_clock.h"
#include "host/sim/world_state.h"
#include "report_fields.h"

namespace {

using nlohmann::json;

// Only peds get weapon fields; vehicles and objects return with no "weapons" or
// "currentWeaponSlot" key. Slot records lie kWeaponSlotSize bytes apart, starting kWeaponSlots
// into the ped, which is the same layout ApplyWeapons in the scenario code writes.
void AddWeapons(const sim::Game& game, GameAddr entity, sim::Pool pool, json& entry) {
    if (pool != sim::Pool::Ped) return;
    const sim::Memory& mem = game.Mem();
    json weapons = json::array();
    for (std::int32_t slot = 0; slot < ped::kWeaponSlotCount; ++slot) {
        const GameAddr record = entity + ped::kWeaponSlots + ped::kWeaponSlotSize * static_cast<std::uint32_t>(slot);
        const auto type = mem.Get<std::int32_t>(record + ped::kWeaponSlotType);
        const auto ammo = mem.Get<std::int32_t>(record + ped::kWeaponSlotTotalAmmo);
        // A slot whose type and ammo are both zero counts as empty and is skipped, so the list
        // holds only filled slots, each tagged with its index. A slot with type 0 but some ammo is
        // still listed.
        if (type == 0 && ammo == 0) continue;
        weapons.push_back({{"slot", slot}, {"type", type}, {"ammo", ammo}});
    }
    entry["weapons"] = weapons;
    // The current slot is read as stored, even when that slot was skipped above as empty.
    entry["currentWeaponSlot"] = mem.Get<std::uint8_t>(entity + ped::kCurrentWeaponSlot);
}

void AddClockWeatherAndPlayer(const sim::Game& game, json& world) {
    const sim::Memory& mem = game.Mem();
    world["clock"] = {
        {"hour", mem.Get<std::uint8_t>(game_clock::kHour)},
        {"minute", mem.Get<std::uint8_t>(game_clock::kMinute)},
        {"second", mem.Get<std::uint16_t>(game_clock::kSecond)},
        {"weekday", mem.Get<std::uint8_t>(game_clock::kCurrentDay)},
        {"day", mem.Get<std::uint8_t>(game_clock::kDay)},
        {"month", mem.Get<std::uint8_t>(game_clock::kMonth)},
        {"clockSpeed", mem.Get<std::int32_t>(game_clock::kClockSpeed)},
    };
    // The clock comes from game memory, while weather, time scale, stats, missions, clothes and
    // the rebuild and jetpack counts come from the simulator's own world state.
    const sim::WorldState& state = sim::World();
    // The kNoWeather marker is written as JSON null rather than as a number.
    world["weather"] = state.forcedWeather == sim::kNoWeather ? json(nullptr) : json(state.forcedWeather);
    world["timeScale"] = state.timeScale;
    json stats = json::object();
    // JSON object keys must be text, so each stat id becomes its decimal string; stat 22, for
    // example, is keyed "22".
    for (const auto& [stat, value] : state.floatStats) stats[std::to_string(stat)] = value;
    world["stats"] = stats;
    world["mission"] = {
        {"started", state.startedMission == sim::kNoMission ? json(nullptr) : json(state.startedMission)},
        {"failed", state.missionsFailed},
    };
    // Clothes are keyed by their part number as text, each with its texture and model.
    json clothes = json::object();
    for (const auto& [part, clothing] : state.clothes)
        clothes[std::to_string(part)] = {{"texture", clothing.texture}, {"model", clothing.model}};
    world["clothes"] = clothes;
    world["playerRebuilds"] = state.playerRebuilds;
    world["jetpacks"] = state.jetpacksGiven;
}

// Constructing these namespace-scope objects hands each function to its registration type:
// AddWeapons takes one entity and its pool at a time, and AddClockWeatherAndPlayer fills the
// "world" object.
const EntityFieldsRegistration kWeapons{AddWeapons};
const WorldFieldsRegistration kClockWeatherAndPlayer{AddClockWeatherAndPlayer};

}  // namespace
