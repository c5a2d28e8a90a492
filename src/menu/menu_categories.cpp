#include "menu/menu_categories.h"

constinit const CategoryTable MenuCategories = {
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
