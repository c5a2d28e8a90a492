// What "Misc" changes in the world, for orvex-sim's report: the player's
// money and maximum health, gravity, the HUD colours, the cheat flag and the
// cheats run, the cutscene asked for, the camera, traffic, pickups,
// interiors, peds killed, and each ped's visibility.
#include <cstdio>

#include "host/records/entity.h"
#include "host/records/game_globals.h"
#include "host/sim/misc_world.h"
#include "report_fields.h"

using nlohmann::json;

namespace {

// Formats the address as 0x and at least six uppercase hex digits, padding with zeros; the 12-byte
// buffer fits 0x, up to eight digits and the terminator.
std::string HexAddress(GameAddr address) {
    char text[12];
    std::snprintf(text, sizeof text, "0x%06X", address);
    return text;
}

// Returns kHudColorCount arrays of kHudColorSize bytes, read from a table stored entry by entry;
// with a size of 4, entry 2 channel 1 is read from the table start plus 9.
json HudColors(const sim::Memory& mem) {
    json colors = json::array();
    for (std::int32_t entry = 0; entry < game::kHudColorCount; ++entry) {
        json rgba = json::array();
        for (std::uint32_t channel = 0; channel < game::kHudColorSize; ++channel)
            rgba.push_back(mem.Get<std::uint8_t>(game::kHudColorTable + game::kHudColorSize * entry + channel));
        colors.push_back(rgba);
    }
    return colors;
}

// Entries sit kCameraEntryStride bytes apart from kCamera, so an active index of 0 reads its mode
// and fov from the first entry; the reset count comes from the sim's state, not memory.
json Camera(const sim::Memory& mem) {
    const auto active = mem.Get<std::uint8_t>(game::kCamera + game::kCameraActiveIndex);
    const GameAddr entry = game::kCamera + game::kCameraEntryStride * active;
    return {{"active", active},
            {"mode", mem.Get<std::uint16_t>(entry + game::kCameraEntryMode)},
            {"fov", mem.Get<float>(entry + game::kCameraEntryFov)},
            {"resets", sim::CurrentMiscWorld().cameraResets}};
}

void AddMiscWorld(const sim::Game& game, json& world) {
    const sim::Memory& mem = game.Mem();
    const sim::MiscWorld& misc = sim::CurrentMiscWorld();
    // The player-info registration writes money from the same address, so whichever runs later
    // sets the same value.
    world["money"] = mem.Get<std::int32_t>(game::kPlayerInfo + game::kPlayerInfoMoney);
    world["maxHealth"] = mem.Get<std::uint8_t>(game::kPlayerInfo + game::kPlayerInfoMaxHealth);
    world["gravity"] = mem.Get<float>(game::kGravity);
    world["hudColors"] = HudColors(mem);
    world["cheatFlag"] = mem.Get<std::uint8_t>(game::kCheatFlag);
    json cheats = json::array();
    // Each cheat run is listed as text by its routine's address, in the order cheatsRun holds
    // them.
    for (GameAddr routine : misc.cheatsRun) cheats.push_back(HexAddress(routine));
    world["cheatsRun"] = cheats;
    world["cutscene"] = {{"name", misc.cutsceneName}, {"loading", misc.cutsceneLoading}};
    world["camera"] = Camera(mem);
    world["traffic"] = {{"vehicles", misc.vehicleDensity}, {"peds", misc.pedDensity}};
    world["saveScreens"] = misc.saveScreens;
    world["interiorsOpen"] = misc.interiorsOpen;
    // Only how many entry-exits are open is reported, not which.
    world["entryExitsOpen"] = misc.openEntryExits.size();
    json pickups = json::array();
    for (const sim::Pickup& pickup : misc.pickups)
        pickups.push_back({{"model", pickup.model},
                           {"type", pickup.type},
                           {"position", {pickup.position.x, pickup.position.y, pickup.position.z}}});
    world["pickups"] = pickups;
    int killed = 0;
    // Counts every ped other than the player whose health is at or below zero; the player is never
    // counted, even at zero health.
    for (GameAddr ped : game.Entities(sim::Pool::Ped))
        if (ped != game.PlayerPed() && mem.Get<float>(ped + ped::kHealth) <= 0.0f) ++killed;
    world["pedsKilled"] = killed;
    world["buildings"] = game.Entities(sim::Pool::Building).size();
}

// Gives visible to ped entries only; object entries get theirs from the object fields, and
// vehicles and buildings get none.
void AddPedFields(const sim::Game& game, GameAddr entity, sim::Pool pool, json& entry) {
    if (pool != sim::Pool::Ped) return;
    entry["visible"] = (game.Mem().Get<std::uint32_t>(entity + entity::kFlags) & entity::kFlagVisible) != 0;
}

const WorldFieldsRegistration kMiscWorld{AddMiscWorld};
const EntityFieldsRegistration kPedFields{AddPedFields};

}  // namespace
