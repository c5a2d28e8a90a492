// Where the menu's categories stand in its first column, and the entries of
// the second column that actions and keys single out by their row. The menu's
// own tables check each of these against the label at that row, so moving a
// category or an entry breaks the build instead of changing what a row does.
#pragma once
#include <cstdint>

namespace menu_category {
constexpr std::int32_t kTeleporting = 0;
constexpr std::int32_t kSpawn = 1;
constexpr std::int32_t kVehicleOptions = 2;
constexpr std::int32_t kMisc = 3;
constexpr std::int32_t kWeapons = 4;
constexpr std::int32_t kClothes = 5;
constexpr std::int32_t kTimeWeather = 6;
constexpr std::int32_t kTrainerSettings = 7;
constexpr std::int32_t kMissions = 8;
constexpr std::int32_t kObjectSpawning = 9;
constexpr std::int32_t kPlayerStats = 10;
constexpr std::int32_t kRecording = 11;
constexpr std::int32_t kTargetedPedInfo = 12;
constexpr std::int32_t kCurrentWeaponInfo = 13;
constexpr std::int32_t kControllerInfo = 14;
constexpr std::int32_t kPlaySounds = 15;
constexpr std::int32_t kCurrentAnimations = 16;
constexpr std::int32_t kWeaponInfoEditor = 17;
constexpr std::int32_t kHandlingEditor = 18;
constexpr std::int32_t kCount = 19;
}  // namespace menu_category

namespace menu_entry {

namespace teleporting {
constexpr std::int32_t kSavedTeleports = 2;  // "Saved Teleports"; the entry after it saves
}

namespace spawn {
constexpr std::int32_t kCarSpawning = 0;
constexpr std::int32_t kChangeCarModel = 1;
constexpr std::int32_t kLoadIpl = 6;
constexpr std::int32_t kRemoveIpl = 7;
constexpr std::int32_t kCustomCar = 9;
constexpr std::int32_t kCustomPlayer = 10;
constexpr std::int32_t kFirstSpecialModel = 12;  // "Special Model 1" to "Special Model 4"
constexpr std::int32_t kLastSpecialModel = 15;
}  // namespace spawn

namespace vehicle_options {
constexpr std::int32_t kFirstColor = 1;  // "Color 1" to "Color 4"
constexpr std::int32_t kLastColor = 4;
}  // namespace vehicle_options

namespace misc {
constexpr std::int32_t kHudColors = 4;
}

namespace weapons {
constexpr std::int32_t kMaxSkill = 2;
constexpr std::int32_t kMinSkill = 3;
constexpr std::int32_t kSetSkill = 4;
constexpr std::int32_t kSetWeaponType = 5;
}  // namespace weapons

namespace missions {
constexpr std::int32_t kStartMissions = 0;
constexpr std::int32_t kCancelMission = 1;
}  // namespace missions

namespace object_spawning {
constexpr std::int32_t kPropList = 0;
constexpr std::int32_t kManualInput = 1;
constexpr std::int32_t kEditSelected = 3;
constexpr std::int32_t kDeleteAll = 4;
constexpr std::int32_t kSave = 5;
constexpr std::int32_t kLoad = 6;
}  // namespace object_spawning

namespace player_stats {
constexpr std::int32_t kRespect = 5;
}

namespace current_weapon_info {
constexpr std::int32_t kWeaponState = 0;
constexpr std::int32_t kWeaponSlot = 9;
}  // namespace current_weapon_info

namespace handling_editor {
constexpr std::int32_t kSelectCar = 0;
constexpr std::int32_t kInputCar = 1;
}  // namespace handling_editor

}  // namespace menu_entry
