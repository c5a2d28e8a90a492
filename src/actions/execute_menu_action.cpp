#include "actions/execute_menu_action.h"

#include <array>
#include <cstdint>

#include "actions/action_vehicle.h"
#include "actions/car_recorder.h"
#include "actions/menu_indexes.h"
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

struct PageActionEntry {
    std::int32_t code;
    PageAction action;
};

// The action of each page code. Codes 47 and 62 name no page; a code without
// an action does nothing.
constexpr PageActionEntry kPageActionEntries[] = {
    {kPageWorldTeleports, RunWorldTeleports},  // Teleporting > "World Teleports"
    {kPageCarSpawning, RunCarSpawning},  // Spawn > "Car Spawning"
    {kPageChangeCarModel, RunChangeCarModel},  // Spawn > "Change Car Model"
    {kPagePlayerModel, RunPlayerModel},  // Spawn > "Player Model"
    {kPageCarGodMode, RunCarGodMode},  // Vehicle Options > "Car God Mode" row 0
    {kPageCarFixLoop, RunCarFixLoop},  // Vehicle Options > "Car God Mode" row 1
    {kPageNeverDirty, RunNeverDirty},  // Vehicle Options > "Car God Mode" row 2
    {kPageCarColor, RunCarColor},  // Vehicle Options > "Color 1" to "Color 4"
    {kPageRandomCarColor, RunRandomCarColor},  // Vehicle Options > "Color Options" row 0
    {kPageRandomNaturalColor, RunRandomNaturalColor},  // Vehicle Options > "Color Options" row 1
    {kPageSpecialGod, RunHelpfulRow},  // Misc > "Helpful"
    {kPageAlwaysGod, RunHelpfulRow},  // Misc > "Helpful"
    {kPageNeverWanted, RunHelpfulRow},  // Misc > "Helpful"
    {kPageCarsNeverLocked, RunHelpfulRow},  // Misc > "Helpful"
    {kPageFreeCutscenes, RunFunRow},  // Misc > "Fun"
    {kPageFreeCutsceneCam, RunFunRow},  // Misc > "Fun"
    {kPageInteriorId, RunSetInteriorId},  // Teleporting > "Set Interior ID"
    {kPageSaveGame, RunHelpfulRow},  // Misc > "Helpful"
    {kPageCoordsDisplay, RunHelpfulRow},  // Misc > "Helpful"
    {kPageWeaponList, RunWeaponList},  // Weapons > "Give Weapons", "Set Weapon Type"; Trainer Settings > "Ped Weapon"
    {kPageWeaponSkills, RunWeaponSkills},  // Weapons > "Max Weapon Skill", "Min Weapon Skill", "Set Weapon Skill"
    {kPageTimePresets, RunTimePresets},  // Time & Weather > "Preset"
    {kPageWeather, RunWeather},  // Time & Weather > "Weather"
    {kPageSavedCarOptions, RunSavedCarOptions},  // Vehicle Options > "Saved Car Options"
    {kPageFuckUpCar, RunFuckUpRows},  // Vehicle Options > "Other" rows 0 and 1
    {kPageMissions, RunMissions},  // Missions > "Start Missions", "Cancel Current Mission"
    {kPageObjectSpawning, RunObjectSpawning},  // Object Spawning > all entries
    {kPageMenuSwitches, RunHelpfulRow},  // Misc > "Helpful"
    {kPagePopulated, RunPopulated},  // Spawn > "Populated"
    {kPageWalkstyles, RunWalkstyles},  // Spawn > "Walkstyles"
    {kPagePedSpawning, RunPedSpawning},  // Spawn > "Ped Spawning"
    {kPageMapSection, RunMapSection},  // Spawn > "Load IPL", "Remove IPL"
    {kPagePlayerStats, RunPlayerStats},  // Player Stats > all entries
    {kPageNoTraffic, RunHelpfulRow},  // Misc > "Helpful"
    {kPageVeryLowTraffic, RunHelpfulRow},  // Misc > "Helpful"
    {kPageLowTraffic, RunHelpfulRow},  // Misc > "Helpful"
    {kPageNormalTraffic, RunHelpfulRow},  // Misc > "Helpful"
    {kPageHighTraffic, RunHelpfulRow},  // Misc > "Helpful"
    {kPageVeryHighTraffic, RunHelpfulRow},  // Misc > "Helpful"
    {kPagePlayerControl, RunFunRow},  // Misc > "Fun"
    {kPageOtherVehicle, RunOtherVehicleRows},  // Vehicle Options > "Other" rows 2 to 9
    {kPageCustomModel, RunCustomModel},  // Spawn > "Custom Car", "Custom Player"
    {kPageCustomPedOrSpecial, RunCustomPedOrSpecialModel},  // Spawn > "Custom Ped", the four "Special Model" entries
    {kPageSpawnPlayer, RunFunRow},  // Misc > "Fun"
    {kPageFunPlayer, RunFunRow},  // Misc > "Fun"
    {kPageStoryCars, RunStoryCars},  // Spawn > "Story Cars"
    {kPageCarRecording, RunCarRecording},  // Recording > "Car Recording"
    {kPageKillExplode, RunKillExplode},  // Misc > "Kill/Explode"
    {kPageFunWorld, RunFunRow},  // Misc > "Fun"
    {kPageHelpfulPlayer, RunHelpfulRow},  // Misc > "Helpful"
    {kPageSavedTeleports, RunSavedTeleports},  // Teleporting > "Saved Teleports", "Save Coords to Slot"
    {kPageCarcols, RunCarcolsEntry},  // Vehicle Options > "Carcols Entries"
    {kPageHorseshoes, RunHorseshoes},  // Teleporting > "Horseshoes"
    {kPageSnapshots, RunSnapshots},  // Teleporting > "Snapshots"
    {kPageOysters, RunOysters},  // Teleporting > "Oysters"
    {kPagePlayerTeleports, RunPlayerTeleports},  // Teleporting > "Player Teleports"
    {kPageHudColors, RunHudColors},  // Misc > "HUD Colors"
    {kPageFreezeCamera, RunFunRow},  // Misc > "Fun"
    {kPageFunCamera, RunFunRow},  // Misc > "Fun"
    {kPageWeaponState, RunWeaponStateChoice},  // Current Weapon Info > "State: %s"
    {kPageHeldWeaponType, RunHeldWeaponType},  // Current Weapon Info > "Type: %s"
    {kPageCutsceneInput, RunCutsceneInput},  // Misc > "Cutscene Input"
    {kPageCutsceneList, RunCutsceneList},  // Misc > "Cutscene List"
    {kPageSelectEditedWeapon, RunSelectEditedWeapon},  // Weapon Info Editor > "Select Weapon"
    {kPageSelectEditedSkill, RunSelectEditedSkill},  // Weapon Info Editor > "Select Skill"
    {kPageWeaponFlags, RunToggleWeaponFlag},  // Weapon Info Editor > "Edit Flags"
    {kPageCheats, RunCheats},  // Misc > "Cheats"
    {kPageHandlingCar, RunSelectHandlingCar},  // Handling Editor > "Select Car", "Input Car"
};

// The actions by code, built from the entries above; a code given twice or
// outside the codes stops the build.
constexpr auto kPageActions = [] {
    std::array<PageAction, kPageCodeCount> actions{};
    for (const PageActionEntry& entry : kPageActionEntries) {
        if (entry.code < 0 || entry.code >= kPageCodeCount || actions[entry.code] != nullptr) throw "page code";
        actions[entry.code] = entry.action;
    }
    return actions;
}();

constexpr std::int32_t kAnyEntry = -1;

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
    {kPageObjectSpawning, menu_entry::object_spawning::kPropList, &ListPositions.ObjectListPos, &kObjectListLast},
    {kPageCutsceneList, kAnyEntry, &ListPositions.CutsceneSel, &kCutsceneListLast},
    {kPageHandlingCar, menu_entry::handling_editor::kSelectCar, &ListPositions.VehSel, &kHandlingListLast},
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
