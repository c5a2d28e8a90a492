// The weapon slot records of the player's ped.
#pragma once
#include <cstdint>

#include "host/game_addr.h"

// The record of a weapon slot (0 to 12) of a ped; 0 for any other slot number.
GameAddr WeaponSlotRecord(GameAddr ped, std::int32_t slot);
// The record of the slot the player holds: 0 without a player ped, or while
// his current-slot byte names no slot.
GameAddr HeldWeaponSlot();
