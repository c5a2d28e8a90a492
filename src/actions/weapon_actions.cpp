/*
 * Weapon-page actions. They give a listed weapon type to the player, and also to a second player
 * when the game has one. They can also rewrite the type in the player's current weapon slot, or
 * store the type as the ped weapon for spawns. The skill actions set the game's float skill stats,
 * either all at once or for the weapon in hand. List rows map straight to weapon types 1 to 48,
 * and any other row becomes unarmed. LoadWeaponModel runs before each give or type write.
 */
#include "actions/weapon_actions.h"

#include <cstdint>

#include "actions/held_weapon.h"
#include "actions/menu_indexes.h"
#include "actions/player_ped.h"
#include "actions/script_commands.h"
#include "common/messages.h"
#include "host/memory.h"
#include "host/records/entity.h"
#include "host/routines.h"
#include "host/script.h"
#include "state/feature_toggles.h"
#include "state/menu_state.h"

namespace {


// Column-2 entries of the "Weapons" category.
constexpr std::int32_t kFirstWeaponType = 1;
// For example row 30 gives weapon type 30, while rows 0 and 49 both give kUnarmed.
constexpr std::int32_t kLastWeaponType = 48;
constexpr std::int32_t kUnarmed = 0;
constexpr std::int32_t kGivenRounds = 10000;
constexpr std::int32_t kSecondPlayer = 1;

// The weapon types whose skill "Set Weapon Skill" sets, with the game's float
// stat of that skill.
struct WeaponSkillStat {
    std::int32_t weaponType;
    std::int32_t stat;
};
// Several weapon types share one stat: 28 and 32 both map to 75, and 33 and 34 both map to 79.
constexpr WeaponSkillStat kWeaponSkillStats[] = {
    {22, 69}, {23, 70}, {24, 71}, {25, 72}, {26, 73}, {27, 74}, {28, 75},
    {32, 75}, {29, 76}, {30, 77}, {31, 78}, {33, 79}, {34, 79},
};
// SetAllSkills walks every stat from 69 through 79, eleven in all, which covers each stat in the
// table.
constexpr std::int32_t kFirstSkillStat = 69;
constexpr std::int32_t kLastSkillStat = 79;
constexpr float kMinSkill = 0.0f;
constexpr float kMaxSkill = 10000.0f;

void SetFloatStat(std::int32_t stat, float value) {
    host::RunScriptCommand(cmd::kSetFloatStat, host::Int(stat), host::Float(value));
}

void SetAllSkills(float value, const char* message) {
    for (std::int32_t stat = kFirstSkillStat; stat <= kLastSkillStat; ++stat) SetFloatStat(stat, value);
    ShowMessage(message);
}

void GiveWeapon(GameAddr ped, std::int32_t weapon) {
    host::RunScriptCommand(cmd::kGiveWeapon, host::Ped(ped), host::Int(weapon), host::Int(kGivenRounds));
}

// The weapon type in the ped's current weapon slot becomes `weapon`; the
// slot's ammunition stays. Nothing is written while the current-slot byte
// names no slot.
void SetCurrentWeaponType(GameAddr ped, std::int32_t weapon) {
    const GameAddr slot = WeaponSlotRecord(ped, host::Read<std::uint8_t>(ped + ped::kCurrentWeaponSlot));
    if (slot) host::Write<std::int32_t>(slot + ped::kWeaponSlotType, weapon);
}

void SetSkillOfWeaponInHand() {
    const GameAddr ped = PlayerPed();
    if (!ped) return;
    // A type missing from the table matches no row, so nothing is set and no message shows.
    std::int32_t weapon = kUnarmed;
    host::RunScriptCommand(cmd::kCurrentWeapon, host::Ped(ped), host::OutInt(&weapon));
    for (const WeaponSkillStat& row : kWeaponSkillStats) {
        if (row.weaponType != weapon) continue;
        SetFloatStat(row.stat, EditValues.SkillValue);
        ShowMessage("Set");
        return;
    }
}

}  // namespace

// Weapon types without a model (unarmed, the unused type, armour) give no
// positive model number: nothing is requested for them.
void LoadWeaponModel(std::int32_t weapon) {
    std::int32_t model = 0;
    host::RunScriptCommand(cmd::kWeaponModel, host::Int(weapon), host::OutInt(&model));
    if (model <= 0) return;
    host::RunScriptCommand(cmd::kRequestModel, host::Int(model));
    // Loading right after the request leaves the model present before the caller gives the weapon
    // or writes its type.
    host::LoadRequestedModels(0);
}

void RunWeaponList() {
    const std::int32_t row = MenuState.SelItem;
    const std::int32_t weapon = row >= kFirstWeaponType && row <= kLastWeaponType ? row : kUnarmed;
    // The trainer-settings path only loads the model and stores the type, so it works even while
    // the game holds no player ped.
    if (MenuState.SelTop == menu_category::kTrainerSettings) {
        LoadWeaponModel(weapon);
        SpawnOptions.PedWeapon = weapon;
        return;
    }

    const GameAddr ped = PlayerPed();
    if (!ped) return;
    LoadWeaponModel(weapon);
    // Setting the type rewrites the slot and gives no rounds, then returns before either player is
    // given anything.
    if (MenuState.SelSub == menu_entry::weapons::kSetWeaponType) {
        SetCurrentWeaponType(ped, weapon);
        return;
    }
    GiveWeapon(ped, weapon);
    // The second player gets the same weapon only when FindPlayerPed reports one and PlayerPedOf
    // yields a nonzero ped.
    if (!host::FindPlayerPed(kSecondPlayer)) return;
    if (const GameAddr second = PlayerPedOf(kSecondPlayer)) GiveWeapon(second, weapon);
}

void RunWeaponSkills() {
    switch (MenuState.SelSub) {
    // Any other SelSub does nothing.
    case menu_entry::weapons::kMinSkill: SetAllSkills(kMinSkill, "Minimum weapon skill applied"); break;
    case menu_entry::weapons::kMaxSkill: SetAllSkills(kMaxSkill, "Maximum weapon skill applied"); break;
    case menu_entry::weapons::kSetSkill: SetSkillOfWeaponInHand(); break;
    default: break;
    }
}

void RemoveAllWeapons() {
    if (const GameAddr ped = PlayerPed()) host::RunScriptCommand(cmd::kRemoveAllWeapons, host::Ped(ped));
}

void GiveJetpack() {
    // The jetpack cheat runs only while a player ped exists.
    if (PlayerPed()) host::GiveJetpackCheat();
}
