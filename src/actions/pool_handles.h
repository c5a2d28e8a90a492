// The game's handles of pool entities: the slot number times 256 plus the
// slot's flag byte. The flag byte counts the slot's generation, so a handle
// stops naming anything once the game frees the slot or reuses it for another
// entity, where a kept address would silently name the newcomer.
#pragma once
#include <cstdint>

#include "host/game_addr.h"

#include "state/game_handle.h"

// The handle of a vehicle in use; kNoHandle for anything else.
std::int32_t VehicleHandleOf(GameAddr vehicle);

// The vehicle a handle names while its slot still holds it, else 0.
GameAddr VehicleAtHandle(std::int32_t handle);

// The handle of a ped in use; kNoHandle for anything else.
std::int32_t PedHandleOf(GameAddr ped);

// The ped a handle names while its slot still holds it, else 0.
GameAddr PedAtHandle(std::int32_t handle);

// The handle of an object in use; kNoHandle for anything else.
std::int32_t ObjectHandleOf(GameAddr object);

// The object a handle names while its slot still holds it, else 0.
GameAddr ObjectAtHandle(std::int32_t handle);
