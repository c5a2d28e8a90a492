/*
 * Actions for the weapon in the player's hand and for two editors. HeldWeaponSlot gives the slot
 * record of the held weapon, whose state and type words are read and written directly. The weapon
 * info editor keeps a weapon type and a skill in EditValues. Choosing either one fetches
 * EditedWeaponInfo again from the pair, and flag toggles then act on that record. The handling
 * editor only records which handling name it works on.
 */
#include "actions/weapon_info_edits.h"

#include <cstdint>

#include "actions/held_weapon.h"
#include "actions/menu_indexes.h"
#include "actions/weapon_actions.h"
#include "catalogues/handling_names.h"
#include "catalogues/weapon_flag_rows.h"
#include "common/messages.h"
#include "host/memory.h"
#include "host/records/entity.h"
#include "host/records/weapon_info.h"
#include "host/routines.h"
#include "state/feature_toggles.h"
#include "state/menu_state.h"

namespace {

// SelItem rows of the weapon-state page.
enum WeaponStateRow : std::int32_t { kFreeze = 0, kFreezeTo = 1, kSetTo = 2, kUnfreeze = 3 };

// Here row 0 is accepted as a weapon type, and only rows past 48 fall back to kUnarmed.
constexpr std::int32_t kLastWeaponType = 48;
constexpr std::int32_t kUnarmed = 0;

// Handling Editor entries of column 2.

void SelectEditedRecord(std::int32_t weaponType, std::int32_t skill) {
    // The game takes the skill as a byte.
    EditValues.EditedWeaponInfo = host::GetWeaponInfo(weaponType, static_cast<std::int8_t>(skill));
    ShowMessage("Selected");
}

}  // namespace

void RunWeaponStateChoice() {
    switch (MenuState.SelItem) {
    case kFreeze:
        // Freeze captures the current state into WeaponStateChoice, so the frozen value is the one
        // in hand. With no weapon in hand nothing changes, whereas kFreezeTo freezes to the choice
        // already held.
        if (const GameAddr weapon = HeldWeaponSlot()) {
            FeatureToggles.WeaponStateFrozen = 1;
            EditValues.WeaponStateChoice = host::Read<std::int32_t>(weapon + ped::kWeaponSlotState);
        }
        break;
    case kFreezeTo: FeatureToggles.WeaponStateFrozen = 1; break;
    case kSetTo:
        if (const GameAddr weapon = HeldWeaponSlot())
            host::Write<std::int32_t>(weapon + ped::kWeaponSlotState, EditValues.WeaponStateChoice);
        break;
    case kUnfreeze: FeatureToggles.WeaponStateFrozen = 0; break;
    default: break;
    }
}

void RunHeldWeaponType() {
    const GameAddr weapon = HeldWeaponSlot();
    if (!weapon) return;
    const std::int32_t row = MenuState.SelItem;
    const std::int32_t type = row >= 0 && row <= kLastWeaponType ? row : kUnarmed;
    // The model is loaded before the slot's type word changes.
    LoadWeaponModel(type);
    host::Write<std::int32_t>(weapon + ped::kWeaponSlotType, type);
}

void RunSelectEditedWeapon() {
    EditValues.EditedWeaponType = MenuState.SelItem;
    // Each selection pairs the new value with the other stored one, so the record always matches
    // the latest type and skill.
    SelectEditedRecord(MenuState.SelItem, EditValues.EditedWeaponSkill);
}

void RunSelectEditedSkill() {
    EditValues.EditedWeaponSkill = MenuState.SelItem;
    SelectEditedRecord(EditValues.EditedWeaponType, MenuState.SelItem);
}

void RunToggleWeaponFlag() {
    const GameAddr record = EditValues.EditedWeaponInfo;
    const std::int32_t row = MenuState.SelItem;
    if (!record || row < 0 || row >= kWeaponFlagRowCount) return;
    const GameAddr flags = record + weapon_info::kFlags;
    // XOR flips only the row's mask bits, and a second press restores them.
    host::Write<std::uint32_t>(flags, host::Read<std::uint32_t>(flags) ^ WeaponFlagRows[row].mask);
}

void RunSelectHandlingCar() {
    switch (MenuState.SelSub) {
    case menu_entry::handling_editor::kSelectCar: EditValues.HandlingCarName = HandlingName(ListPositions.VehSel); break;
    // The buffer itself: what is typed into it later changes the entry edited.
    case menu_entry::handling_editor::kInputCar: EditValues.HandlingCarName = TextInputs.CustomModelInput; break;
    default: return;
    }
    // The message shows only after one of the two entries has set the name.
    ShowMessage("Set");
}
