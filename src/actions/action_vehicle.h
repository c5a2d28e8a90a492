// The vehicle that vehicle actions, car hotkeys and per-frame vehicle effects
// act on, and the car the player saved for them.
#pragma once
#include <cstdint>

#include "host/game_addr.h"
#include "state/saved_car.h"


// Whether the game still knows the vehicle (false for 0).
bool VehicleExists(GameAddr vehicle);

// The saved car while the game still holds it in its slot, else 0.
GameAddr SavedCarVehicle();

// The vehicle held by the first player-information record if the game knows
// it; else the saved car while "Mod affects: Saved Car" is on and the game
// knows it; else the player's own vehicle (0 on foot, not tested further).
GameAddr GetActionVehicle();
// The same rule for any player: the vehicle its player-information record
// holds, else the saved car, else the vehicle its ped is in.
GameAddr GetActionVehicleOf(GameAddr playerInfo, GameAddr ped);

// The action vehicle when the game knows it, else 0.
GameAddr ExistingActionVehicle();

// "Saved Car Options", the row under the item cursor.
void RunSavedCarOptions();
