// Small lookups the per-frame effects share.
#pragma once
#include <cstdint>

#include "host/game_addr.h"

// A ped's weapon slot record at its current slot number.
GameAddr CurrentWeaponSlot(GameAddr ped);
// The weapon type of a ped's current weapon.
std::int32_t CurrentWeaponType(GameAddr ped);

// The vehicle class of a vehicle's model; false when the game gives no
// model-information record for it.
bool VehicleClassOf(GameAddr vehicle, std::int32_t& vehicleClass);

// Whether the ped sits in any vehicle.
bool PedInAnyVehicle(GameAddr ped);

// Sets the target range of a weapon type to its weapon range at skills 0, 1 and 2.
void StretchTargetRange(std::int32_t weaponType);

// The local player's pad record; 0 when there is no local player or pad.
GameAddr LocalPad();

// Player-information record n.
GameAddr PlayerInfoRecord(std::uint32_t player);
