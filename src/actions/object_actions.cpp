/*
 * Dispatches the "Object Spawning" page by SelSub. A spawn first checks the model number against
 * the object range and the game's availability, then hands it to SpawnObject. "Edit Selected"
 * turns SelItem into a row of kEditRows, fetches the selected slot's object through
 * SpawnedObjectInSlot and runs the row's Edit in RunEditRow. Moves and turns there read the game's
 * current value, add a step and write the result back. "Delete All Objects" empties every slot and
 * returns the menu to the entries column. Save and load pass SelItem to the objects-file code as
 * the file number.
 */
#include "actions/object_actions.h"

#include <iterator>

#include "actions/menu_indexes.h"
#include "actions/object_spawner.h"
#include "actions/objects_file.h"
#include "actions/player_ped.h"
#include "actions/script_commands.h"
#include "actions/spawners.h"
#include "catalogues/object_models.h"
#include "common/messages.h"
#include "host/script.h"
#include "state/menu_state.h"
#include "state/spawner_state.h"

namespace {

// Column-2 entries of "Object Spawning"; "Select Object" (2) has no action.
constexpr std::int32_t kEntriesLevel = 1;

// Each change an "Edit Selected" row can make; EditSelectedObject lets only the last two run
// without a live object in the selected slot.
enum class Edit {
    Move,         // the position, `step` along `axis`
    Turn,         // the heading, by `step` degrees
    Delete,
    Release,
    SetDynamic,
    SetStatic,
    Show,
    Hide,
    Attach,
    Detach,
    PutOnGround,
    ResetAngles,
    SetFlyHeight,  // needs no object
    SwitchFlight,  // needs no object
};

// One row of kEditRows. For Move, axis 0, 1 and 2 pick x, y and z, and step is the amount added.
// Turn uses only step. Every other edit ignores both fields.
struct EditRow {
    Edit edit;
    int axis = 0;
    float step = 0.0f;
};

// The rows of "Edit Selected", in the order of their labels.
constexpr EditRow kEditRows[] = {
    {Edit::Move, 0, 0.1f},  {Edit::Move, 1, 0.1f},  {Edit::Move, 2, 0.1f},
    {Edit::Move, 0, -0.1f}, {Edit::Move, 1, -0.1f}, {Edit::Move, 2, -0.1f},
    {Edit::Move, 0, 1.0f},  {Edit::Move, 1, 1.0f},  {Edit::Move, 2, 1.0f},
    {Edit::Move, 0, -1.0f}, {Edit::Move, 1, -1.0f}, {Edit::Move, 2, -1.0f},
    {Edit::Delete},         {Edit::Release},        {Edit::SetDynamic},
    {Edit::SetStatic},      {Edit::Show},           {Edit::Hide},
    {Edit::Attach},         {Edit::Detach},         {Edit::PutOnGround},
    {Edit::ResetAngles},    {Edit::Turn, 0, 1.0f},  {Edit::Turn, 0, -1.0f},
    {Edit::Turn, 0, 10.0f}, {Edit::Turn, 0, -10.0f}, {Edit::SetFlyHeight},
    {Edit::SwitchFlight},
};

void SpawnAvailableModel(std::int32_t model) {
    // A ped or vehicle model would reach the game's object creation: refused
    // before the game is asked anything.
    if (!IsObjectModelNumber(model) || !host::RunScriptCommand(cmd::kModelAvailable, host::Int(model))) {
        ShowMessage("Model invalid");
        return;
    }
    // The model is requested here, and SpawnObject requests it again only if it is still not
    // loaded, then loads the requested models.
    host::RunScriptCommand(cmd::kRequestModel, host::Int(model));
    SpawnObject(model);
}

// Fills the point from the three float out-arguments of the position command.
WorldPoint ObjectPosition(GameAddr object) {
    WorldPoint at;
    host::RunScriptCommand(cmd::kObjectPosition, host::Object(object), host::OutFloat(&at.x), host::OutFloat(&at.y),
                           host::OutFloat(&at.z));
    return at;
}

void PlaceObject(GameAddr object, const WorldPoint& at) {
    host::RunScriptCommand(cmd::kSetObjectPosition, host::Object(object), host::Float(at.x), host::Float(at.y),
                           host::Float(at.z));
}

void SetObjectFlag(std::uint16_t opcode, GameAddr object, std::int32_t on) {
    host::RunScriptCommand(opcode, host::Object(object), host::Int(on));
}

// Reads, changes one coordinate and writes back. axis indexes the three pointers, so axis 2 with
// step -1.0 takes an object at z 12.5 down to 11.5. axis comes only from kEditRows, which keeps it
// within 0..2.
void MoveObject(GameAddr object, int axis, float step) {
    WorldPoint at = ObjectPosition(object);
    float* coordinates[] = {&at.x, &at.y, &at.z};
    *coordinates[axis] += step;
    PlaceObject(object, at);
}

// The heading is read and rewritten, so the step is relative: 90 with step -10 becomes 80. No
// wrapping into a fixed range is done here.
void TurnObject(GameAddr object, float step) {
    float heading = 0.0f;
    host::RunScriptCommand(cmd::kObjectHeading, host::Object(object), host::OutFloat(&heading));
    host::RunScriptCommand(cmd::kSetObjectHeading, host::Object(object), host::Float(heading + step));
}

// ground starts at the object's own z, so if the command leaves its output unwritten the object
// keeps its height. The probe uses the object's current x, y and z.
void PutOnGround(GameAddr object) {
    WorldPoint at = ObjectPosition(object);
    float ground = at.z;
    host::RunScriptCommand(cmd::kGroundHeight, host::Float(at.x), host::Float(at.y), host::Float(at.z),
                           host::OutFloat(&ground));
    at.z = ground;
    PlaceObject(object, at);
}

// Enabling also makes the currently selected slot the flying one. Disabling leaves FlyingObject as
// it was.
void SwitchObjectFlight() {
    if (SpawnerState.ObjectFlight != 0) {
        SpawnerState.ObjectFlight = 0;
        ShowMessage("Object Flight Disabled");
        return;
    }
    SpawnerState.ObjectFlight = 1;
    SpawnerState.FlyingObject = SpawnerState.SelectedObject;
    ShowMessage("Object Flight Enabled");
}

// slot is used only by Delete. object is 0 for SetFlyHeight and SwitchFlight, which do not touch
// it.
void RunEditRow(const EditRow& row, std::int32_t slot, GameAddr object) {
    switch (row.edit) {
    case Edit::Move: MoveObject(object, row.axis, row.step); break;
    case Edit::Turn: TurnObject(object, row.step); break;
    case Edit::Delete: DeleteSpawnedObject(slot, object); break;
    case Edit::Release: host::RunScriptCommand(cmd::kReleaseObject, host::Object(object)); break;
    // Dynamic and static are always written as opposites, one command each, in both rows.
    case Edit::SetDynamic:
        SetObjectFlag(cmd::kSetObjectDynamic, object, 1);
        SetObjectFlag(cmd::kSetObjectStatic, object, 0);
        break;
    case Edit::SetStatic:
        SetObjectFlag(cmd::kSetObjectDynamic, object, 0);
        SetObjectFlag(cmd::kSetObjectStatic, object, 1);
        break;
    case Edit::Show: SetObjectFlag(cmd::kSetObjectVisible, object, 1); break;
    case Edit::Hide: SetObjectFlag(cmd::kSetObjectVisible, object, 0); break;
    // All six float arguments are zero.
    case Edit::Attach:
        host::RunScriptCommand(cmd::kAttachObjectToPed, host::Object(object), host::Ped(PlayerPed()),
                               host::Float(0.0f), host::Float(0.0f), host::Float(0.0f), host::Float(0.0f),
                               host::Float(0.0f), host::Float(0.0f));
        break;
    // Detach is passed the object's own position, read just before, and a final argument of 1.
    case Edit::Detach: {
        const WorldPoint at = ObjectPosition(object);
        host::RunScriptCommand(cmd::kDetachObject, host::Object(object), host::Float(at.x), host::Float(at.y),
                               host::Float(at.z), host::Int(1));
        break;
    }
    case Edit::PutOnGround: PutOnGround(object); break;
    // Zeroes the rotation through both commands: Euler angles first, then the quaternion.
    case Edit::ResetAngles:
        host::RunScriptCommand(cmd::kSetObjectRotation, host::Object(object), host::Float(0.0f), host::Float(0.0f),
                               host::Float(0.0f));
        host::RunScriptCommand(cmd::kSetObjectQuaternion, host::Object(object), host::Float(0.0f),
                               host::Float(0.0f), host::Float(0.0f), host::Float(0.0f));
        break;
    // Stores the player ped's current height as the flight height. No object is read or changed.
    case Edit::SetFlyHeight: SpawnerState.FlyHeight = GetPedPosition(PlayerPed()).z; break;
    case Edit::SwitchFlight: SwitchObjectFlight(); break;
    }
}

// SelItem indexes the table directly: 0..11 move, 12 deletes, 22..25 turn, and 26 and 27 are the
// two flight rows. Any index outside the table does nothing. Every other row returns silently when
// the selected slot has no live object.
void EditSelectedObject() {
    const std::int32_t rowIndex = MenuState.SelItem;
    if (rowIndex < 0 || rowIndex >= static_cast<std::int32_t>(std::size(kEditRows))) return;
    const EditRow& row = kEditRows[rowIndex];
    const std::int32_t slot = SpawnerState.SelectedObject;
    const bool needsObject = row.edit != Edit::SetFlyHeight && row.edit != Edit::SwitchFlight;
    const GameAddr object = needsObject ? SpawnedObjectInSlot(slot) : 0;
    if (needsObject && !object) return;
    RunEditRow(row, slot, object);
}

// NextObjectSlot goes back to 0 only when at least one object was deleted. The menu level returns
// to the entries column either way.
void DeleteAllObjects() {
    bool any = false;
    for (std::int32_t slot = 0; slot < kObjectSlotCount; ++slot) {
        const GameAddr object = SpawnedObjectInSlot(slot);
        if (!object) continue;
        DeleteSpawnedObject(slot, object);
        any = true;
    }
    if (any) SpawnerState.NextObjectSlot = 0;
    MenuState.MenuLevel = kEntriesLevel;
}

}  // namespace

void RunObjectSpawning() {
    switch (MenuState.SelSub) {
    case menu_entry::object_spawning::kPropList: SpawnAvailableModel(ObjectModelId(ListPositions.ObjectListPos)); break;
    case menu_entry::object_spawning::kManualInput: SpawnAvailableModel(LookUpModel(TextInputs.ObjectNameInput)); break;
    case menu_entry::object_spawning::kEditSelected: EditSelectedObject(); break;
    case menu_entry::object_spawning::kDeleteAll: DeleteAllObjects(); break;
    // SelItem serves as the file number here: 0 is objects.ini and 3 is objects3.ini.
    case menu_entry::object_spawning::kSave: SaveObjectsFile(MenuState.SelItem); break;
    case menu_entry::object_spawning::kLoad: LoadObjectsFile(MenuState.SelItem); break;
    default: break;
    }
}
