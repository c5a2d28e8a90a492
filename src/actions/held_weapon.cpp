/*
 * Finds weapon slot records inside a ped by offset arithmetic, including the one the player ped's
 * current-slot byte selects.
 */
#include "actions/held_weapon.h"

#include "actions/player_ped.h"
#include "host/memory.h"
#include "host/records/entity.h"

GameAddr WeaponSlotRecord(GameAddr ped, std::int32_t slot) {
    if (!ped || slot < 0 || slot >= ped::kWeaponSlotCount) return 0;
    // Example: slot 2 lies two slot sizes past the slot base.
    return ped + ped::kWeaponSlots + ped::kWeaponSlotSize * static_cast<std::uint32_t>(slot);
}

GameAddr HeldWeaponSlot() {
    const GameAddr ped = PlayerPed();
    if (!ped) return 0;
    return WeaponSlotRecord(ped, host::Read<std::uint8_t>(ped + ped::kCurrentWeaponSlot));
}
