// The "Vehicle Options" category: the god-mode switches, the four colours
// over one colour list, the random colours, the saved car, the other vehicle
// rows and the model's own colour variations.
#include "actions/menu_indexes.h"
#include "actions/page_codes.h"
#include "catalogues/car_color_names.h"
#include "menu/category_section.h"
#include "menu/menu_categories.h"
#include "state/feature_toggles.h"
#include "state/settings.h"

namespace {

// The colour list holds 256 positions; only 0 to 126 have names.

constexpr ListRow kCarGodModeRows[] = {
    {SwitchText("Special Car Godmode On", "Special Car Godmode Off", &Settings.CarGod), kPageCarGodMode},
    {SwitchText("Fix Loop On", "Fix Loop Off", &Settings.CarFixLoop), kPageCarFixLoop},
    {SwitchText("Never Dirty On", "Never Dirty Off", &Settings.NeverDirty), kPageNeverDirty},
};

// Each row names its own page code, and the Color Options page sets none for itself.
constexpr ListRow kColorOptionRows[] = {
    {"Random Car Color", kPageRandomCarColor},
    {"Random Natural Color", kPageRandomNaturalColor},
};

// These rows carry no codes and share the page's kPageSavedCarOptions; the text of the last two is
// chosen by their flag.
constexpr ListRow kSavedCarRows[] = {
    "Save Current Car",
    "Warp into Car",
    SwitchText("Fix Loop Godmode On", "Fix Loop Godmode Off", &Settings.SavedCarGod),
    SwitchText("Mod affects: Saved Car", "Mod affects: Player Car", &FeatureToggles.ModAffectsSavedCar),
};

// The first two rows both give kPageFuckUpCar; the others carry no code of their own.
constexpr ListRow kOtherRows[] = {
    {"Fuck Up Car", kPageFuckUpCar}, {"Fuck Up Mode", kPageFuckUpCar}, "Cycle Through Passenger Seats",
    "Buoyancy 1",   "Buoyancy 10",   "Buoyancy 100",  "Buoyancy 1000", "Fuck Car Completely",
    "Bouncy Car",   "Speedometer",
};

// All four colour entries share this one window, so they share CarColorSel and the same page code;
// which colour is being set can be told only from the entry's index.
constexpr ListWindowPage kColorList{
    .code = kPageCarColor, .position = &ListPositions.CarColorSel, .last = &kCarColorListLast, .name = CarColorName};

// Carcols Entries has no row table: its 24 rows are numbered through the "Color %d" format.
constexpr MenuEntry kVehicleOptionsEntries[] = {
    {"Car God Mode", FixedListPage{.rows = kCarGodModeRows}},
    {"Color 1", kColorList},
    {"Color 2", kColorList},
    {"Color 3", kColorList},
    {"Color 4", kColorList},
    {"Color Options", FixedListPage{.rows = kColorOptionRows}},
    {"Saved Car Options", FixedListPage{.code = kPageSavedCarOptions, .rows = kSavedCarRows}},
    {"Other", FixedListPage{.code = kPageOtherVehicle, .rows = kOtherRows}},
    {"Carcols Entries", FixedListPage{.code = kPageCarcols, .numberFormat = "Color %d", .count = 24}},
};

// These checks tie the colour indexes in menu_entry::vehicle_options to this order, so moving an
// entry before or among the colours stops the build until the indexes are updated.
static_assert(EntryLabelIs(kVehicleOptionsEntries, menu_entry::vehicle_options::kFirstColor, "Color 1"));
static_assert(EntryLabelIs(kVehicleOptionsEntries, menu_entry::vehicle_options::kLastColor, "Color 4"));

}  // namespace

constinit const CategorySection VehicleOptionsSection{.entries = kVehicleOptionsEntries};
