// The car kept by "Save Current Car" (in memory only).
#pragma once
#include <cstdint>

#include "state/game_handle.h"

// The game's handle of the saved car, so that a slot the game frees or gives
// to another vehicle no longer counts as the saved car. kNoHandle until a car
// is saved.
extern std::int32_t SavedCar;
