#include "actions/execute_menu_action.h"

#include <cstdint>

#include "actions/action_vehicle.h"
#include "actions/car_recorder.h"
#include "actions/misc_pages.h"
#include "actions/misc_rows.h"
#include "actions/mission_actions.h"
#include "actions/object_actions.h"
#include "actions/page_codes.h"
#include "actions/player_stats_action.h"
#include "actions/saved_teleports.h"
#include "actions/spawn_actions.h"
#include "actions/teleports.h"
#include "actions/time_weather_actions.h"
#include "actions/vehicle_actions.h"
#include "actions/weapon_actions.h"
#include "actions/weapon_info_edits.h"
#include "catalogues/car_color_names.h"
#include "catalogues/cutscenes.h"
#include "catalogues/handling_names.h"
#include "catalogues/list_wrap.h"
#include "catalogues/object_models.h"
#include "catalogues/weather_names.h"
#include "state/menu_state.h"
#include "state/settings.h"

namespace {

using PageAction = void (*)();

// The action of each page code, by code. An empty entry is a page whose
// action has not been written yet (or, for 47 and 62, no page at all); it
// does nothing.
constexpr PageAction kPageActions[kPageCodeCount] = {
    RunWorldTeleports,   // 0  Teleporting > "World Teleports"
    RunCarSpawning,      // 1  Spawn > "Car Spawning"
    RunChangeCarModel,   // 2  Spawn > "Change Car Model"
    RunPlayerModel,      // 3  Spawn > "Player Model"
    RunCarGodMode,       // 4  Vehicle Options > "Car God Mode" row 0
    RunCarFixLoop,       // 5  Vehicle Options > "Car God Mode" row 1
    RunNeverDirty,       // 6  Vehicle Options > "Car God Mode" row 2
    RunCarColor,         // 7  Vehicle Options > "Color 1" to "Color 4"
    RunRandomCarColor,   // 8  Vehicle Options > "Color Options" row 0
    RunRandomNaturalColor,  // 9  Vehicle Options > "Color Options" row 1
    RunHelpfulRow,       // 10 Misc > "Helpful"
    RunHelpfulRow,       // 11 Misc > "Helpful"
    RunHelpfulRow,       // 12 Misc > "Helpful"
    RunHelpfulRow,       // 13 Misc > "Helpful"
    RunFunRow,           // 14 Misc > "Fun"
    RunFunRow,           // 15 Misc > "Fun"
    RunSetInteriorId,    // 16 Teleporting > "Set Interior ID"
    RunHelpfulRow,       // 17 Misc > "Helpful"
    RunHelpfulRow,       // 18 Misc > "Helpful"
    RunWeaponList,       // 19 Weapons > "Give Weapons", "Set Weapon Type"; Trainer Settings > "Ped Weapon"
    RunWeaponSkills,     // 20 Weapons > "Max Weapon Skill", "Min Weapon Skill", "Set Weapon Skill"
    RunTimePresets,      // 21 Time & Weather > "Preset"
    RunWeather,          // 22 Time & Weather > "Weather"
    RunSavedCarOptions,  // 23 Vehicle Options > "Saved Car Options"
    RunFuckUpRows,       // 24 Vehicle Options > "Other" rows 0 and 1
    RunMissions,         // 25 Missions > "Start Missions", "Cancel Current Mission"
    RunObjectSpawning,   // 26 Object Spawning > all entries
    RunHelpfulRow,       // 27 Misc > "Helpful"
    RunPopulated,        // 28 Spawn > "Populated"
    RunWalkstyles,       // 29 Spawn > "Walkstyles"
    RunPedSpawning,      // 30 Spawn > "Ped Spawning"
    RunMapSection,       // 31 Spawn > "Load IPL", "Remove IPL"
    RunPlayerStats,      // 32 Player Stats > all entries
    RunHelpfulRow,       // 33 Misc > "Helpful"
    RunHelpfulRow,       // 34 Misc > "Helpful"
    RunHelpfulRow,       // 35 Misc > "Helpful"
    RunHelpfulRow,       // 36 Misc > "Helpful"
    RunHelpfulRow,       // 37 Misc > "Helpful"
    RunHelpfulRow,       // 38 Misc > "Helpful"
    RunFunRow,           // 39 Misc > "Fun"
    RunOtherVehicleRows, // 40 Vehicle Options > "Other" rows 2 to 9
    RunCustomModel,      // 41 Spawn > "Custom Car", "Custom Player"
    RunCustomPedOrSpecialModel,  // 42 Spawn > "Custom Ped", the four "Special Model" entries
    RunFunRow,           // 43 Misc > "Fun"
    RunFunRow,           // 44 Misc > "Fun"
    RunStoryCars,        // 45 Spawn > "Story Cars"
    RunCarRecording,     // 46 Recording > "Car Recording"
    nullptr,             // 47 no page
    RunKillExplode,      // 48 Misc > "Kill/Explode"
    RunFunRow,           // 49 Misc > "Fun"
    RunHelpfulRow,       // 50 Misc > "Helpful"
    RunSavedTeleports,   // 51 Teleporting > "Saved Teleports", "Save Coords to Slot"
    RunCarcolsEntry,     // 52 Vehicle Options > "Carcols Entries"
    RunHorseshoes,       // 53 Teleporting > "Horseshoes"
    RunSnapshots,        // 54 Teleporting > "Snapshots"
    RunOysters,          // 55 Teleporting > "Oysters"
    RunPlayerTeleports,  // 56 Teleporting > "Player Teleports"
    RunHudColors,        // 57 Misc > "HUD Colors"
    RunFunRow,           // 58 Misc > "Fun"
    RunFunRow,           // 59 Misc > "Fun"
    RunWeaponStateChoice,   // 60 Current Weapon Info > "State: %s"
    RunHeldWeaponType,      // 61 Current Weapon Info > "Type: %s"
    nullptr,             // 62 no page
    RunCutsceneInput,    // 63 Misc > "Cutscene Input"
    RunCutsceneList,     // 64 Misc > "Cutscene List"
    RunSelectEditedWeapon,  // 65 Weapon Info Editor > "Select Weapon"
    RunSelectEditedSkill,   // 66 Weapon Info Editor > "Select Skill"
    RunToggleWeaponFlag,    // 67 Weapon Info Editor > "Edit Flags"
    RunCheats,           // 68 Misc > "Cheats"
    RunSelectHandlingCar,   // 69 Handling Editor > "Select Car", "Input Car"
};

constexpr std::int32_t kAnyEntry = -1;
constexpr std::int32_t kPropListEntry = 0;     // Object Spawning > "Prop List"
constexpr std::int32_t kSelectCarEntry = 0;    // Handling Editor > "Select Car"

// The list windows behind page codes: the entry of column 2 that shows the
// list (where the code is shared with other entries), its position and its
// last position. The two ped lists are not here: their position 0 gives the
// player's model whatever it shows, so a position one past the end, which
// shows the first name, is taken as it stands and looked up by that name.
struct ListPage {
    std::int32_t code;
    std::int32_t entry;
    std::int32_t* position;
    const std::int32_t* last;
};

const ListPage kListPages[] = {
    {kPageCarSpawning, kAnyEntry, &ListPositions.VehSel, &VehicleListLast},
    {kPageChangeCarModel, kAnyEntry, &ListPositions.CarModelSel, &VehicleListLast},
    {kPageCarColor, kAnyEntry, &ListPositions.CarColorSel, &kCarColorListLast},
    {kPageWeather, kAnyEntry, &ListPositions.WeatherSel, &kWeatherListLast},
    {kPageObjectSpawning, kPropListEntry, &ListPositions.ObjectListPos, &kObjectListLast},
    {kPageCutsceneList, kAnyEntry, &ListPositions.CutsceneSel, &kCutsceneListLast},
    {kPageHandlingCar, kSelectCarEntry, &ListPositions.VehSel, &kHandlingListLast},
};

// A list window moves its position one step past an end while it draws and
// wraps it only on its next run; select in between would act on a position
// outside the list. Wrap it the way the window does, so the action takes the
// entry shown highlighted.
void WrapListPosition(std::int32_t code) {
    for (const ListPage& page : kListPages) {
        if (page.code != code || (page.entry != kAnyEntry && page.entry != MenuState.SelSub)) continue;
        *page.position = WrappedListPosition(*page.position, *page.last);
        return;
    }
}

}  // namespace

void ExecuteMenuAction() {
    const std::int32_t code = MenuState.ActivePage;
    if (code < 0 || code >= kPageCodeCount) return;
    WrapListPosition(code);
    if (const PageAction action = kPageActions[code]) action();
}
