// The nineteen categories of the menu's first column and their sections.
#pragma once
#include <cstdint>

#include "actions/menu_indexes.h"
#include "menu/category_section.h"

// Taken from menu_category::kCount, so the table size, the column-1 drawing loop and the SelTop
// wrap all share one count.
constexpr std::int32_t kCategoryCount = menu_category::kCount;

// One row of column 1: the label DrawTopRow draws, and the section RunCategorySection runs once
// the row is chosen.
struct MenuCategory {
    const char* label;
    const CategorySection* section;
};

using CategoryTable = MenuCategory[kCategoryCount];

// Defined in menu_categories.cpp, where its labels are checked against the menu_category indexes.
extern const CategoryTable MenuCategories;

// Each category's section, defined (constinit) with its pages.
extern const CategorySection TeleportingSection;
extern const CategorySection SpawnSection;
extern const CategorySection VehicleOptionsSection;
extern const CategorySection MiscSection;
extern const CategorySection WeaponsSection;
extern const CategorySection ClothesSection;
extern const CategorySection TimeWeatherSection;
extern const CategorySection TrainerSettingsSection;
extern const CategorySection MissionsSection;
extern const CategorySection ObjectSpawningSection;
extern const CategorySection PlayerStatsSection;
extern const CategorySection RecordingSection;
extern const CategorySection TargetedPedInfoSection;
extern const CategorySection CurrentWeaponInfoSection;
extern const CategorySection ControllerInfoSection;
extern const CategorySection PlaySoundsSection;
extern const CategorySection CurrentAnimationsSection;
extern const CategorySection WeaponInfoEditorSection;
extern const CategorySection HandlingEditorSection;
