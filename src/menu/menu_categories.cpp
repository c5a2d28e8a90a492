/*
 * Lists the menu's nineteen categories in column order, each pairing the label drawn in column 1
 * with the section run when that row is chosen. The static asserts check at compile time that each
 * menu_category index names the row with the expected label. Reordering the table or the indexes
 * alone therefore fails the build.
 */
#include "menu/menu_categories.h"

#include <string_view>

// CategoryTable holds kCategoryCount elements. Fewer initializers leave trailing rows with a null
// label and section, and more do not compile.
constexpr CategoryTable MenuCategories = {
    {"Teleporting", &TeleportingSection},
    {"Spawn", &SpawnSection},
    {"Vehicle Options", &VehicleOptionsSection},
    {"Misc", &MiscSection},
    {"Weapons", &WeaponsSection},
    {"Clothes", &ClothesSection},
    {"Time & Weather", &TimeWeatherSection},
    {"Trainer Settings", &TrainerSettingsSection},
    {"Missions", &MissionsSection},
    {"Object Spawning", &ObjectSpawningSection},
    {"Player Stats", &PlayerStatsSection},
    {"Recording", &RecordingSection},
    {"Targeted Ped Info", &TargetedPedInfoSection},
    {"Current Weapon Info", &CurrentWeaponInfoSection},
    {"Controller Info", &ControllerInfoSection},
    {"Play Sounds", &PlaySoundsSection},
    {"Current Animations", &CurrentAnimationsSection},
    {"Weapon Info Editor", &WeaponInfoEditorSection},
    {"Handling Editor", &HandlingEditorSection},
};

namespace {

// Compares characters, not pointers, and is constexpr so it can run inside static_assert. A row
// outside the table, or a null label, makes constant evaluation fail.
constexpr bool CategoryIs(std::int32_t row, std::string_view label) {
    return std::string_view(MenuCategories[row].label) == label;
}

}  // namespace

static_assert(CategoryIs(menu_category::kTeleporting, "Teleporting"));
static_assert(CategoryIs(menu_category::kSpawn, "Spawn"));
static_assert(CategoryIs(menu_category::kVehicleOptions, "Vehicle Options"));
static_assert(CategoryIs(menu_category::kMisc, "Misc"));
static_assert(CategoryIs(menu_category::kWeapons, "Weapons"));
static_assert(CategoryIs(menu_category::kClothes, "Clothes"));
static_assert(CategoryIs(menu_category::kTimeWeather, "Time & Weather"));
static_assert(CategoryIs(menu_category::kTrainerSettings, "Trainer Settings"));
static_assert(CategoryIs(menu_category::kMissions, "Missions"));
static_assert(CategoryIs(menu_category::kObjectSpawning, "Object Spawning"));
static_assert(CategoryIs(menu_category::kPlayerStats, "Player Stats"));
static_assert(CategoryIs(menu_category::kRecording, "Recording"));
static_assert(CategoryIs(menu_category::kTargetedPedInfo, "Targeted Ped Info"));
static_assert(CategoryIs(menu_category::kCurrentWeaponInfo, "Current Weapon Info"));
static_assert(CategoryIs(menu_category::kControllerInfo, "Controller Info"));
static_assert(CategoryIs(menu_category::kPlaySounds, "Play Sounds"));
static_assert(CategoryIs(menu_category::kCurrentAnimations, "Current Animations"));
static_assert(CategoryIs(menu_category::kWeaponInfoEditor, "Weapon Info Editor"));
static_assert(CategoryIs(menu_category::kHandlingEditor, "Handling Editor"));
