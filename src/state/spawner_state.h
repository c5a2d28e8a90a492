// The object spawner's table and the flying object.
#pragma once
#include <cstdint>

#include "state/game_handle.h"

constexpr int kObjectSlotCount = 512;

struct SpawnerStateRecord {
    // The game's handles of the spawned objects; kNoHandle marks a free slot.
    std::int32_t SpawnedObjects[kObjectSlotCount];
    std::int32_t NextObjectSlot = 0;   // 0..512; 512: past the end of the table
    std::int32_t SelectedObject = 0;   // the slot the "Edit Selected" rows act on, 0..511
    std::uint8_t ObjectFlight = 0;
    std::int32_t FlyingObject = 0;     // the slot that follows the player while ObjectFlight is set
    float FlyHeight = 0.0f;            // world z of the flying object
    float ObjectSpawnHeading = 0.0f;   // degrees, the player's heading at the last spawn

    constexpr SpawnerStateRecord() {
        for (std::int32_t& slot : SpawnedObjects) slot = kNoHandle;
    }
};

extern SpawnerStateRecord SpawnerState;
