// The "Spawn" category: the vehicle and ped lists, the fixed lists of crewed
// vehicles, walk styles and story cars, the text fields for typed names, and
// the "Warp into Car" switch.
#include "actions/menu_indexes.h"
#include "actions/page_codes.h"
#include "actions/script_commands.h"
#include "actions/spawners.h"
#include "catalogues/ped_models.h"
#include "catalogues/vehicle_models.h"
#include "host/script.h"
#include "menu/category_section.h"
#include "menu/menu_categories.h"
#include "state/feature_toggles.h"
#include "state/settings.h"

namespace {

constexpr const char* kSpawnPrompt = "Press NUM5 to spawn";
constexpr const char* kLoadPrompt = "Press NUM5 to load";

// "Change Car Model" draws the models the game has not loaded in red, and
// the names the game does not know.
bool ModelNotLoaded(std::int32_t, const char* name) {
    const std::int32_t model = LookUpModel(name);
    return model == -1 || !host::RunScriptCommand(cmd::kModelLoaded, host::Int(model));
}

bool VcsMode() { return GameMode == 1; }

constexpr ListRow kPopulatedRows[] = {
    "LS Police Car", "SF Police Car", "LV Police Car", "Police Ranger", "Ambulance", "Fire Truck",
};

constexpr ListRow kWalkstyleRows[] = {
    "Man",  "Shuffle", "Old Man",   "Gang 1",     "Gang 2",   "Old Fat Man", "Fat Man",
    "Jogger", "Drunk Man", "Blind Man", "SWAT",   "Woman",    "Shopping",    "Busy Woman",
    "Sexy Woman", "Pro", "Old Woman", "Fat Woman", "Jog Woman", "Old Fat Woman", "Skate",
};

constexpr ListRow kStoryCarRows[] = {
    "Ryder's Picador", "Sweet's Greenwood", "Smoke's Perennial", "Tenpenny's Firetruck", "End of the Line Feltzer",
};

constexpr TextFieldPage kIplField{.code = kPageMapSection, .buffer = &TextInputs.IplNameInput, .prompt = kSpawnPrompt};
constexpr TextFieldPage kCustomModelField{
    .code = kPageCustomModel, .buffer = &TextInputs.CustomModelInput, .prompt = kSpawnPrompt};
constexpr TextFieldPage kCustomPedField{
    .code = kPageCustomPedOrSpecial, .buffer = &TextInputs.CustomPedInput, .prompt = kSpawnPrompt};
constexpr TextFieldPage kSpecialModelField{
    .code = kPageCustomPedOrSpecial, .buffer = &TextInputs.SpecialModelInput, .prompt = kLoadPrompt};

constexpr MenuEntry kSpawnEntries[] = {
    {"Car Spawning", ListWindowPage{.code = kPageCarSpawning, .position = &ListPositions.VehSel,
                                    .last = &VehicleListLast, .name = VehicleModelName}},
    {"Change Car Model", ListWindowPage{.code = kPageChangeCarModel, .position = &ListPositions.CarModelSel,
                                        .last = &VehicleListLast, .name = VehicleModelName, .isRed = ModelNotLoaded}},
    {"Player Model", ListWindowPage{.code = kPagePlayerModel, .position = &ListPositions.PedSel,
                                    .last = &PedListLast, .name = PedModelName}},
    {"Populated", FixedListPage{.code = kPagePopulated, .rows = kPopulatedRows}},
    {"Walkstyles", FixedListPage{.code = kPageWalkstyles, .rows = kWalkstyleRows}},
    {"Ped Spawning", ListWindowPage{.code = kPagePedSpawning, .position = &ListPositions.PedSel,
                                    .last = &PedListLast, .name = PedModelName}},
    {"Load IPL", kIplField},
    {"Remove IPL", kIplField},
    {"Story Cars", FixedListPage{.code = kPageStoryCars, .rows = kStoryCarRows}},
    {"Custom Car", kCustomModelField},
    {"Custom Player", kCustomModelField},
    {"Custom Ped", kCustomPedField},
    {SwitchText("Special Model 1", "Special Model 6", VcsMode), kSpecialModelField},
    {SwitchText("Special Model 2", "Special Model 7", VcsMode), kSpecialModelField},
    {SwitchText("Special Model 3", "Special Model 8", VcsMode), kSpecialModelField},
    {SwitchText("Special Model 4", "Special Model 9", VcsMode), kSpecialModelField},
    {SwitchText("Warp into Car On", "Warp into Car Off", &SpawnOptions.WarpIntoSpawnedCar),
     ImmediateEntryPage{.flag = &SpawnOptions.WarpIntoSpawnedCar}},
};

static_assert(EntryLabelIs(kSpawnEntries, menu_entry::spawn::kCarSpawning, "Car Spawning"));
static_assert(EntryLabelIs(kSpawnEntries, menu_entry::spawn::kChangeCarModel, "Change Car Model"));
static_assert(EntryLabelIs(kSpawnEntries, menu_entry::spawn::kLoadIpl, "Load IPL"));
static_assert(EntryLabelIs(kSpawnEntries, menu_entry::spawn::kRemoveIpl, "Remove IPL"));
static_assert(EntryLabelIs(kSpawnEntries, menu_entry::spawn::kCustomCar, "Custom Car"));
static_assert(EntryLabelIs(kSpawnEntries, menu_entry::spawn::kCustomPlayer, "Custom Player"));
static_assert(EntryLabelIs(kSpawnEntries, menu_entry::spawn::kFirstSpecialModel, "Special Model 1"));
static_assert(EntryLabelIs(kSpawnEntries, menu_entry::spawn::kLastSpecialModel, "Special Model 4"));

}  // namespace

constinit const CategorySection SpawnSection{.entries = kSpawnEntries};
