/*
 * Keeps the object table. Each slot stores a pool handle, and SpawnedObjectInSlot turns it back
 * into an object only while the handle resolves and the game reports that the object exists.
 * SpawnObject loads the model, takes slot NextObjectSlot, creates the object two units ahead of
 * the player and files it there. When that slot is occupied or out of range, nothing is created;
 * the slots are rescanned and the player is told to try again.
 */
#include "actions/object_spawner.h"

#include "actions/player_ped.h"
#include "actions/pool_handles.h"
#include "actions/script_commands.h"
#include "actions/spawners.h"
#include "common/messages.h"
#include "host/script.h"
#include "state/spawner_state.h"

namespace {

constexpr float kObjectSpawnDistance = 2.0f;  // in front of the player

bool InTable(std::int32_t slot) { return slot >= 0 && slot < kObjectSlotCount; }

// Looks for a free slot for the next spawn (the highest one wins) and tells
// the player why nothing was created.
void RescanObjectSlots(std::int32_t attempted) {
    bool found = false;
    // The loop does not stop at the first free slot. With slots 3 and 7 free, 7 is stored last and
    // becomes NextObjectSlot.
    for (std::int32_t slot = 0; slot < kObjectSlotCount; ++slot) {
        if (SpawnedObjectInSlot(slot)) continue;
        SpawnerState.NextObjectSlot = slot;
        found = true;
    }
    // An attempted slot at or past kObjectSlotCount means NextObjectSlot ran off the end of the
    // table. A smaller one means that slot was occupied.
    if (!found) ShowMessage("512 objects reached, can't spawn more");
    else if (attempted >= kObjectSlotCount) ShowMessage("512 objects reached but found empty slot, try again");
    else ShowMessage("Next slot was occupied but found empty slot, try again");
}

}  // namespace

GameAddr SpawnedObjectInSlot(std::int32_t slot) {
    if (!InTable(slot)) return 0;
    const GameAddr object = ObjectAtHandle(SpawnerState.SpawnedObjects[slot]);
    if (!object || !host::RunScriptCommand(cmd::kObjectExists, host::Object(object))) return 0;
    return object;
}

void FileSpawnedObject(std::int32_t slot, GameAddr object) {
    if (InTable(slot)) SpawnerState.SpawnedObjects[slot] = ObjectHandleOf(object);
}

void DeleteSpawnedObject(std::int32_t slot, GameAddr object) {
    if (object) host::RunScriptCommand(cmd::kDeleteObject, host::Object(object));
    if (InTable(slot)) SpawnerState.SpawnedObjects[slot] = kNoHandle;
}

void SpawnObject(std::int32_t model) {
    const PlayerPlace place = GetPlayerPlace();
    SpawnerState.ObjectSpawnHeading = place.heading;
    if (!host::RunScriptCommand(cmd::kModelLoaded, host::Int(model)))
        host::RunScriptCommand(cmd::kRequestModel, host::Int(model));
    LoadRequestedModels();

    const std::int32_t slot = SpawnerState.NextObjectSlot;
    // A slot past the end, such as 512 right after the last slot was filled, or an occupied slot
    // ends this call without creating anything.
    if (!InTable(slot) || SpawnedObjectInSlot(slot)) {
        RescanObjectSlots(slot);
        return;
    }

    // The heading is negated so that sine and cosine give the forward offset. At heading 0 the
    // object lands at y + 2. At heading 90, sin(-90) = -1, so it lands at x - 2.
    const float angle = -SpawnerState.ObjectSpawnHeading;
    const float x = place.position.x + kObjectSpawnDistance * SinDegrees(angle);
    const float y = place.position.y + kObjectSpawnDistance * CosDegrees(angle);
    const GameAddr object = CreateObjectAt(model, x, y, place.position.z);
    if (!object) return;  // the game's object pool is full: the slot stays free
    FileSpawnedObject(slot, object);

    float heading = 0.0f;
    host::RunScriptCommand(cmd::kPedHeading, host::Ped(PlayerPed()), host::OutFloat(&heading));
    host::RunScriptCommand(cmd::kSetObjectHeading, host::Object(object), host::Float(heading));
    host::RunScriptCommand(cmd::kSetObjectStatic, host::Object(object), host::Int(1));
    host::RunScriptCommand(cmd::kSetObjectVisible, host::Object(object), host::Int(1));
    host::RunScriptCommand(cmd::kSetObjectCollision, host::Object(object), host::Int(1));

    // Only a successful creation advances NextObjectSlot and selects the new slot.
    SpawnerState.NextObjectSlot = slot + 1;
    SpawnerState.SelectedObject = slot;
}
