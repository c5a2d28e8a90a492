/*
 * Saves the object table to an ini file and loads it back. Saving writes the player's position,
 * zeroes every slot section the file already has, and then writes one section per live object.
 * Loading deletes every object in the table, recreates each section that reads as valid in the
 * slot it names, and finally moves the player when the file asks for it.
 */
#include "actions/objects_file.h"

#include "actions/entity_position.h"
#include "actions/object_spawner.h"
#include "actions/objects_table.h"
#include "actions/player_ped.h"
#include "actions/script_commands.h"
#include "actions/spawners.h"
#include "common/messages.h"
#include "files/ini_file.h"
#include "host/memory.h"
#include "host/records/entity.h"
#include "host/routines.h"
#include "host/script.h"
#include "state/spawner_state.h"

namespace {

// Position comes from EntityPosition, heading from the placement field, and the quaternion from
// the game into values 4..7. Visibility and dynamic come from the entity flags, where dynamic
// means the static bit is clear. The model comes from the entity's model index.
ObjectEntry EntryOfObject(GameAddr object) {
    ObjectEntry entry;
    float* v = entry.values;
    host::RunScriptCommand(cmd::kObjectQuaternion, host::Object(object), host::OutFloat(&v[4]), host::OutFloat(&v[5]),
                           host::OutFloat(&v[6]), host::OutFloat(&v[7]));
    const auto flags = host::Read<std::uint32_t>(object + entity::kFlags);
    const WorldPoint at = EntityPosition(object);
    v[0] = at.x;
    v[1] = at.y;
    v[2] = at.z;
    v[3] = host::Read<float>(object + entity::kPlacementHeading);
    entry.visible = (flags & entity::kFlagVisible) != 0;
    entry.dynamic = (flags & entity::kFlagStatic) == 0;
    entry.model = host::Read<std::uint16_t>(object + entity::kModelIndex);
    return entry;
}

// Sets or clears only the mask bits and writes the other flag bits back as they were read.
void SetFlagBit(GameAddr object, std::uint32_t mask, bool on) {
    const auto flags = host::Read<std::uint32_t>(object + entity::kFlags);
    host::Write<std::uint32_t>(object + entity::kFlags, on ? flags | mask : flags & ~mask);
}

// Creates the object of an entry in a slot; nothing when the game does not
// know the model or creates no object.
void CreateObjectOfEntry(std::int32_t slot, const ObjectEntry& entry) {
    if (!host::RunScriptCommand(cmd::kModelAvailable, host::Int(entry.model))) return;
    host::RequestModel(entry.model, 0);
    host::LoadRequestedModels(0);
    const float* v = entry.values;
    const GameAddr object = CreateObjectAt(entry.model, v[0], v[1], v[2]);
    if (!object) return;
    FileSpawnedObject(slot, object);

    // The static and visible bits are also written straight into the entity flags, each matching
    // the script command sent just before it.
    host::Write<float>(object + entity::kPlacementHeading, v[3]);
    const bool isStatic = !entry.dynamic;
    host::RunScriptCommand(cmd::kSetObjectStatic, host::Object(object), host::Int(isStatic ? 1 : 0));
    SetFlagBit(object, entity::kFlagStatic, isStatic);
    host::RunScriptCommand(cmd::kSetObjectVisible, host::Object(object), host::Int(entry.visible ? 1 : 0));
    SetFlagBit(object, entity::kFlagVisible, entry.visible);
    host::RunScriptCommand(cmd::kSetObjectQuaternion, host::Object(object), host::Float(v[4]), host::Float(v[5]),
                           host::Float(v[6]), host::Float(v[7]));
    host::RunScriptCommand(cmd::kSetObjectCollision, host::Object(object), host::Int(1));

    // Every created object resets the selection to slot 0 and moves NextObjectSlot past its own
    // slot. Since slots load in rising order, a load ends with NextObjectSlot one past the highest
    // slot filled.
    SpawnerState.SelectedObject = 0;
    SpawnerState.NextObjectSlot = slot + 1;
}

// A message that names a file, cut at 63 characters.
void ShowFileMessage(const char* before, const std::string& name, const char* after) {
    ShowFormattedMessage("%s%s%s", before, name.c_str(), after);
}

// Live objects are deleted from the game. Slots whose object is already gone only lose their
// handle.
void EmptyTable() {
    for (std::int32_t slot = 0; slot < kObjectSlotCount; ++slot) {
        if (const GameAddr object = SpawnedObjectInSlot(slot)) DeleteSpawnedObject(slot, object);
        else SpawnerState.SpawnedObjects[slot] = kNoHandle;
    }
}

}  // namespace

std::string ObjectsFileName(std::int32_t number) {
    return number == 0 ? "objects.ini" : "objects" + std::to_string(number) + ".ini";
}

void SaveObjectsFile(std::int32_t number) {
    const std::string name = ObjectsFileName(number);
    IniFile ini(true, name);
    WritePlayerPosition(ini, EntityPosition(PlayerPed()));
    // Old sections are zeroed before live ones are written. A section left by an object deleted
    // since the last save then reads as model 0, and ReadObjectEntry rejects it on load.
    for (std::int32_t slot = 0; slot < kObjectSlotCount; ++slot) ClearObjectEntry(ini, slot);
    for (std::int32_t slot = 0; slot < kObjectSlotCount; ++slot)
        if (const GameAddr object = SpawnedObjectInSlot(slot)) WriteObjectEntry(ini, slot, EntryOfObject(object));

    if (ini.Save()) ShowMessage("Saved");
    else ShowFileMessage("Could not save ", name, "");
}

void LoadObjectsFile(std::int32_t number) {
    const std::string name = ObjectsFileName(number);
    IniFile ini(false, name);
    // A failed load leaves the table and the player untouched. The messages tell a file that is
    // too large, a refused read and a missing file apart.
    if (!ini.Load()) {
        if (ini.TooLarge()) ShowFileMessage("", name, " is too large");
        else if (ini.Refused()) ShowFileMessage("Could not read ", name, "");
        else ShowFileMessage("", name, " not found");
        return;
    }

    EmptyTable();
    for (std::int32_t slot = 0; slot < kObjectSlotCount; ++slot) {
        if (!ini.SelectSection(ObjectSectionOfSlot(slot))) continue;
        if (const auto entry = ReadObjectEntry(ini)) CreateObjectOfEntry(slot, *entry);
    }
    ShowMessage("Loaded");
    // The player moves only after every object has been created, and only when the Player section
    // asks for it.
    if (const auto at = ReadPlayerPosition(ini)) host::SetEntityPosition(PlayerPed(), at->x, at->y, at->z);
}
