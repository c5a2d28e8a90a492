// The "Targeted Ped Info" category: the health, weapons and money of the ped
// the player aims at, live, in column 2. Without a player ped nothing is
// asked of the game and no ped is shown.
#include <cstdint>

#include "actions/held_weapon.h"
#include "actions/player_ped.h"
#include "actions/pool_walk.h"
#include "actions/script_commands.h"
#include "catalogues/weapon_names.h"
#include "host/memory.h"
#include "host/records/entity.h"
#include "host/script.h"
#include "menu/category_section.h"
#include "menu/menu_categories.h"
#include "menu/menu_rows.h"
#include "menu/record_fields.h"
#include "state/menu_state.h"

namespace {

constexpr std::int32_t kPlayerNumber = 0;
constexpr std::int32_t kLastRow = 18;
constexpr std::int32_t kFirstSlotRow = 6;
constexpr std::int32_t kSlotRows = 12;

constexpr RecordField kHealth{"Health: %g", ped::kHealth, FieldKind::Float};
constexpr RecordField kArmour{"Armor: %g", ped::kArmour, FieldKind::Float};
constexpr RecordField kModel{"Model: %d", entity::kModelIndex, FieldKind::UInt16};
constexpr RecordField kMoney{"Money: %d", ped::kMoney, FieldKind::Int16};
constexpr RecordField kAccuracy{"Accuracy: %d", ped::kAccuracy, FieldKind::UInt8};

void DrawField(const RecordField& field, GameAddr ped, std::int32_t row) {
    RowText text;
    FormatField(text, field, ped);
    DrawSubRow(text.text, row);
}

// The weapon in the ped's hand: its current-slot byte names one of its 13
// slots only from 0 to 12.
void DrawCurrentWeapon(GameAddr ped, std::int32_t row) {
    RowText text;
    const GameAddr slot = WeaponSlotRecord(ped, host::Read<std::uint8_t>(ped + ped::kCurrentWeaponSlot));
    if (slot) FormatRow(text, "Current Weapon: %s", WeaponTypeName(host::Read<std::int32_t>(slot + ped::kWeaponSlotType)));
    else FormatLabelOnly(text, "Current Weapon: %s");
    DrawSubRow(text.text, row);
}

void DrawTargetedPed(GameAddr ped) {
    DrawField(kHealth, ped, 0);
    DrawField(kArmour, ped, 1);
    DrawField(kModel, ped, 2);
    DrawCurrentWeapon(ped, 3);
    RowText text;
    FormatRow(text, "Delayed Weapon: %s", WeaponTypeName(host::Read<std::int32_t>(ped + ped::kDelayedWeapon)));
    DrawSubRow(text.text, 4);
    DrawField(kMoney, ped, 5);
    for (std::int32_t k = 1; k <= kSlotRows; ++k) {
        const GameAddr slot = WeaponSlotRecord(ped, k - 1);
        FormatRow(text, "Slot %d: %s Ammo: %d", k, WeaponTypeName(host::Read<std::int32_t>(slot + ped::kWeaponSlotType)),
                  host::Read<std::int32_t>(slot + ped::kWeaponSlotTotalAmmo));
        DrawSubRow(text.text, kFirstSlotRow + k - 1);
    }
    DrawField(kAccuracy, ped, kLastRow);
}

// Every targeted ped is drawn over the one before, in the same rows.
void RunTargetedPedInfo() {
    if (MenuState.MenuLevel == 2) MenuState.MenuLevel = 1;
    bool shown = false;
    if (PlayerPed()) {
        ForEachPed([&shown](GameAddr ped) {
            if (!host::RunScriptCommand(cmd::kPlayerTargetsPed, host::Int(kPlayerNumber), host::Ped(ped))) return;
            WrapSelSub(kLastRow);
            DrawTargetedPed(ped);
            shown = true;
        });
    }
    if (!shown) DrawSubRow("No targeted ped", 0);
}

}  // namespace

constinit const CategorySection TargetedPedInfoSection{.run = RunTargetedPedInfo};
