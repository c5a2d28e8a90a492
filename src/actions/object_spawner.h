// The object spawner and its table of 512 slots. A slot keeps the game's
// handle of its object, so a slot whose object the game has destroyed (or
// whose pool slot the game has given to another object since) counts as free
// and nothing done through the table reaches the newcomer.
#pragma once
#include <cstdint>

#include "host/game_addr.h"
#include "host/records/model_info.h"

// The object of a table slot while the game still has it, else 0 (also for
// a slot number outside the table).
GameAddr SpawnedObjectInSlot(std::int32_t slot);

// Whether a model number may go to the game's object creation at all: none
// of a ped or a vehicle, and none outside the game's model table.
inline bool IsObjectModelNumber(std::int32_t model) {
    if (model < 0 || model_info::IsPedModel(model) || model_info::IsVehicleModel(model)) return false;
    return model < static_cast<std::int32_t>(model_info::kTableSize);
}

// Creates an object of a model two units in front of the player and files it
// in slot NextObjectSlot; when that slot is taken or past the end, looks for a
// free slot for the next call instead and says so.
void SpawnObject(std::int32_t model);

// Files an object the game has just created in a slot.
void FileSpawnedObject(std::int32_t slot, GameAddr object);

// Removes a slot's object (the one SpawnedObjectInSlot gave) from the game and
// frees the slot.
void DeleteSpawnedObject(std::int32_t slot, GameAddr object);
