// Weapons: the model of a weapon type, giving and removing weapons, the
// weapon in a ped's hand, and the jetpack cheat.
#include "host/records/entity.h"
#include "host/sim/cheat_routines.h"
#include "host/sim/game.h"
#include "host/sim/game_fault.h"
#include "host/sim/handler_entities.h"
#include "host/sim/handler_groups.h"
#include "host/sim/world_state.h"

namespace sim {

namespace {

constexpr std::int32_t kWeaponTypeCount = 49;
constexpr std::int32_t kNoModel = -1;
constexpr std::int32_t kNoSlot = -1;

struct WeaponType {
    std::int32_t model;
    std::int32_t slot;
};

// By weapon type 0..48.
constexpr WeaponType kWeaponTypes[kWeaponTypeCount] = {
    {kNoModel, 0}, {331, 0}, {333, 1}, {334, 1}, {335, 1}, {336, 1}, {337, 1}, {338, 1}, {339, 1}, {341, 1},
    {321, 10},     {322, 10}, {323, 10}, {324, 10}, {325, 10}, {326, 10},
    {342, 8},      {343, 8}, {344, 8},
    {345, kNoSlot}, {345, kNoSlot}, {345, kNoSlot},
    {346, 2},      {347, 2}, {348, 2},
    {349, 3},      {350, 3}, {351, 3},
    {352, 4},      {353, 4},
    {355, 5},      {356, 5},
    {372, 4},
    {357, 6},      {358, 6},
    {359, 7},      {360, 7}, {361, 7}, {362, 7},
    {363, 8},      {364, 12},
    {365, 9},      {366, 9}, {367, 9},
    {368, 11},     {369, 11}, {371, 11},
    {kNoModel, kNoSlot}, {kNoModel, kNoSlot},
};

// A weapon type argument, its range checked with the command's arguments.
const WeaponType& WeaponTypeArg(ScriptCall& call, std::size_t i) { return kWeaponTypes[call.Int(i)]; }

GameAddr SlotRecord(GameAddr ped, std::int32_t slot) {
    return ped + ped::kWeaponSlots + ped::kWeaponSlotSize * static_cast<std::uint32_t>(slot);
}

void RegisterWeaponHandlers(Game& game) {
    // model of a weapon type: weapon type; gives the model number
    game.SetScriptHandler(0x0781, [](Game&, ScriptCall& call) {
        call.SetInt(1, WeaponTypeArg(call, 0).model);
        return true;
    });
    // give weapon: ped, weapon type, rounds. The weapon goes into its slot,
    // replacing another weapon of that slot; more of the same weapon adds its
    // rounds. A type that no slot holds changes nothing.
    game.SetScriptHandler(0x01B2, [](Game& g, ScriptCall& call) {
        const GameAddr ped = RequirePed(g, call, 0);
        const std::int32_t type = call.Int(1);
        const std::int32_t rounds = call.Int(2);
        const std::int32_t slot = WeaponTypeArg(call, 1).slot;
        if (slot == kNoSlot) return true;
        const GameAddr record = SlotRecord(ped, slot);
        const bool same = g.Mem().Get<std::int32_t>(record + ped::kWeaponSlotType) == type;
        const std::int32_t held = same ? g.Mem().Get<std::int32_t>(record + ped::kWeaponSlotTotalAmmo) : 0;
        g.Mem().Set<std::int32_t>(record + ped::kWeaponSlotType, type);
        g.Mem().Set<std::int32_t>(record + ped::kWeaponSlotTotalAmmo, held + rounds);
        return true;
    });
    // remove all weapons: ped
    game.SetScriptHandler(0x048F, [](Game& g, ScriptCall& call) {
        const GameAddr ped = RequirePed(g, call, 0);
        for (std::int32_t slot = 0; slot < ped::kWeaponSlotCount; ++slot) {
            g.Mem().Set<std::int32_t>(SlotRecord(ped, slot) + ped::kWeaponSlotType, 0);
            g.Mem().Set<std::int32_t>(SlotRecord(ped, slot) + ped::kWeaponSlotTotalAmmo, 0);
        }
        g.Mem().Set<std::uint8_t>(ped + ped::kCurrentWeaponSlot, 0);
        return true;
    });
    // current weapon of a ped: ped; gives the weapon type of its current slot
    game.SetScriptHandler(0x0470, [](Game& g, ScriptCall& call) {
        const GameAddr ped = RequirePed(g, call, 0);
        const std::int32_t slot = g.Mem().Get<std::uint8_t>(ped + ped::kCurrentWeaponSlot);
        if (slot >= ped::kWeaponSlotCount) throw GameFault("current weapon slot " + std::to_string(slot) + " of 13");
        call.SetInt(1, g.Mem().Get<std::int32_t>(SlotRecord(ped, slot) + ped::kWeaponSlotType));
        return true;
    });

    // The jetpack cheat puts the player into a jetpack; without a player ped
    // the game would crash.
    game.SetRoutineHandler(kJetpackCheat, [](Game& g, const std::vector<Value>&) {
        if (!PlayerPedOf(g, 0)) throw GameFault("jetpack cheat without a player ped");
        ++World().jetpacksGiven;
        return Value{};
    });
}

const HandlerGroupRegistration kWeaponHandlers(RegisterWeaponHandlers);

}  // namespace

bool WeaponTypeKnown(std::int32_t weaponType) { return weaponType >= 0 && weaponType < kWeaponTypeCount; }

std::int32_t WeaponModel(std::int32_t weaponType) {
    return weaponType >= 0 && weaponType < kWeaponTypeCount ? kWeaponTypes[weaponType].model : kNoModel;
}

std::int32_t WeaponSlotOf(std::int32_t weaponType) {
    return weaponType >= 0 && weaponType < kWeaponTypeCount ? kWeaponTypes[weaponType].slot : kNoSlot;
}

}  // namespace sim
