// The vehicle that vehicle actions, car hotkeys and per-frame vehicle effects
// act on, and the car the player saved for them.
#pragma once
#include <cstdint>

#include "host/game_addr.h"

// The car kept by "Save Current Car": the game's handle of it, so that a slot
// the game frees or gives to another vehicle no longer counts as the saved
// car. kNoHandle until a car is saved.
extern std::int32_t SavedCar;

// Whether the game still knows the vehicle (false for 0).
bool VehicleExists(GameAddr vehicle);

// The saved car while the game still holds it in its slot, else 0.
GameAddr SavedCarVehicle();

// The vehicle held by the first player-information record if the game knows
// it; else the saved car while "Mod affects: Saved Car" is on and the game
// knows it; else the player's own vehicle (0 on foot, not tested further).
GameAddr GetActionVehicle();

// "Saved Car Options", the row under the item cursor.
void RunSavedCarOptions();
