// The object spawner's table and the flying object.
#pragma once
#include <cstdint>

#include "state/game_handle.h"

constexpr int kObjectSlotCount = 512;

struct SpawnerStateRecord {
    // The game's handles of the spawned objects; kNoHandle marks a free slot.
    std::int32_t SpawnedObjects[kObjectSlotCount];
    std::int32_t NextObjectSlot = 0;
    std::int32_t SelectedObject = 0;
    std::uint8_t ObjectFlight = 0;
    std::int32_t FlyingObject = kNoHandle;
    float FlyHeight = 0.0f;
    float ObjectSpawnHeading = 0.0f;

    constexpr SpawnerStateRecord() {
        for (std::int32_t& slot : SpawnedObjects) slot = kNoHandle;
    }
};

extern SpawnerStateRecord SpawnerState;
