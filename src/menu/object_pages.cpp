// The "Object Spawning" category: the prop list over the object catalogue, a
// typed model name, the slots of the object table with a marker on the
// selected object, the edits of the selected object, "Delete All Objects" and
// the objects files to save and load. Every page writes page code 26.
#include "actions/entity_position.h"
#include "actions/menu_indexes.h"
#include "actions/object_spawner.h"
#include "actions/page_codes.h"
#include "actions/script_commands.h"
#include "actions/spawners.h"
#include "catalogues/object_models.h"
#include "host/script.h"
#include "menu/category_section.h"
#include "menu/list_window.h"
#include "menu/menu_categories.h"
#include "menu/menu_rows.h"
#include "state/spawner_state.h"

namespace {

constexpr float kMarkerSize = 1.0f;

constexpr ListRow kEditRows[] = {
    "X + 0.1", "Y + 0.1", "Z + 0.1", "X - 0.1", "Y - 0.1", "Z - 0.1",
    "X + 1",   "Y + 1",   "Z + 1",   "X - 1",   "Y - 1",   "Z - 1",
    "Delete", "Mark as No Longer Needed", "Set Dynamic", "Set Static", "Set Visible", "Set Invisible",
    "Attach to Self", "Detach from Self", "Set on Ground Properly", "Reset Angles",
    "Heading + 1", "Heading - 1", "Heading + 10", "Heading - 10", "Set Fly Height", "Toggle Fly Mode",
};

constexpr ListRow kDeleteAllRows[] = {"Are you sure? Num5 for yes, Num0 for no"};

constexpr ListRow kObjectFileRows[] = {
    "objects.ini",  "objects1.ini", "objects2.ini", "objects3.ini", "objects4.ini",  "objects5.ini",
    "objects6.ini", "objects7.ini", "objects8.ini", "objects9.ini", "objects10.ini",
};

constexpr FixedListPage kObjectFilePage{
    .code = kPageObjectSpawning, .rows = kObjectFileRows, .cursor = ItemCursor::Free};

// "Select Object": a marker on the selected object, the slot numbers around
// the selection, then the cursor moves the selection (shown from the next
// run on).
void RunSelectObject() {
    MenuState.ActivePage = kPageObjectSpawning;
    std::int32_t& selected = SpawnerState.SelectedObject;
    if (const GameAddr object = SpawnedObjectInSlot(selected)) {
        const WorldPoint at = EntityPosition(object);
        host::RunScriptCommand(cmd::kMarkPoint, host::Float(at.x), host::Float(at.y), host::Float(at.z),
                               host::Float(kMarkerSize));
    }

    RowText number;
    for (std::int32_t row = 0; row < kListWindowRows; ++row) {
        FormatRow(number, "%d", selected - kListWindowMiddleRow + row);
        DrawItemRow(number.text, row);
    }

    if (MenuState.SelItem < kListWindowMiddleRow) selected = selected <= 0 ? kObjectSlotCount - 1 : selected - 1;
    else if (MenuState.SelItem > kListWindowMiddleRow) selected = selected >= kObjectSlotCount - 1 ? 0 : selected + 1;
    MenuState.SelItem = kListWindowMiddleRow;
}

constexpr MenuEntry kObjectSpawningEntries[] = {
    {"Prop List", ListWindowPage{.code = kPageObjectSpawning, .position = &ListPositions.ObjectListPos,
                                 .last = &kObjectListLast, .name = ObjectModelName}},
    {"Manual Input", TextFieldPage{.code = kPageObjectSpawning, .buffer = &TextInputs.ObjectNameInput,
                                   .prompt = "Press NUM5 to spawn"}},
    {"Select Object", CustomPage{.run = RunSelectObject}},
    {"Edit Selected", FixedListPage{.code = kPageObjectSpawning, .rows = kEditRows}},
    {"Delete All Objects", FixedListPage{.code = kPageObjectSpawning, .rows = kDeleteAllRows}},
    {"Save objects.ini", kObjectFilePage},
    {"Load objects.ini", kObjectFilePage},
};

static_assert(EntryLabelIs(kObjectSpawningEntries, menu_entry::object_spawning::kPropList, "Prop List"));
static_assert(EntryLabelIs(kObjectSpawningEntries, menu_entry::object_spawning::kManualInput, "Manual Input"));
static_assert(EntryLabelIs(kObjectSpawningEntries, menu_entry::object_spawning::kEditSelected, "Edit Selected"));
static_assert(EntryLabelIs(kObjectSpawningEntries, menu_entry::object_spawning::kDeleteAll, "Delete All Objects"));
static_assert(EntryLabelIs(kObjectSpawningEntries, menu_entry::object_spawning::kSave, "Save objects.ini"));
static_assert(EntryLabelIs(kObjectSpawningEntries, menu_entry::object_spawning::kLoad, "Load objects.ini"));

}  // namespace

constinit const CategorySection ObjectSpawningSection{.entries = kObjectSpawningEntries};
