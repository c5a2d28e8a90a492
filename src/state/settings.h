// The "Options" settings of the settings file, one field per key, each at its
// built-in default until the first frame loads the file.
#pragma once
#include <cstdint>

struct SettingsRecord {
    std::int32_t OpenKey = 118;
    std::uint8_t FastBMX = 0;
    std::uint8_t SuperSprint = 0;
    std::uint8_t AutoLean = 0;
    std::uint8_t PedsRecruitable = 0;
    std::uint8_t NeverWanted = 0;
    std::uint8_t CarGod = 0;
    std::uint8_t NeverDirty = 0;
    std::uint8_t CarsNeverLocked = 0;
    std::uint8_t SpecialGod = 0;
    std::uint8_t AlwaysGod = 0;
    std::uint8_t MegaSprint = 0;
    std::uint8_t NeverTired = 0;
    std::uint8_t FreeCutscenes = 0;
    std::uint8_t FreeCutsceneCam = 0;
    std::uint8_t CarFixLoop = 0;
    std::uint8_t Triggerbot = 0;
    std::uint8_t CoordsDisplay = 0;
    std::uint8_t SavedCarGod = 0;
    std::uint8_t RemoveSpeedLimit = 0;
    std::uint8_t Wallhack = 0;
    std::uint8_t ObjectWallhack = 0;
    std::uint8_t VehicleWallhack = 0;
    std::uint8_t CompactMenu = 0;
    std::uint8_t Hotkeys = 1;
    std::uint8_t UnlimitedAmmo = 0;
    std::uint8_t MiddleMouse = 1;
    std::uint8_t AITraction = 1;
    std::int32_t PageLength = 25;
    std::int32_t FontSize = 35;
    std::int32_t MenuSize = 35;
    std::uint8_t FreezeTime = 0;
    std::int32_t FreezeHour = 0;
    std::int32_t FreezeMin = 0;
    std::uint8_t FreezeWeather = 0;
    std::int32_t FreezeWeatherTo = -1;
    char TextFont[64] = {};  // empty until the file (or the font creation) fills it
    std::uint8_t SuperSecretHaxingSetting = 1;
    std::uint32_t TextColor1 = 0xFFFFFFFF;
    std::uint32_t TextColor2 = 0x7F7F7F7F;
    // The game-font build's font keys.
    float QZFontSize = 1.0f;
    std::int32_t QZTextFont = 0;
};

extern SettingsRecord Settings;

// 0 "SA", 1 "VCS"; with it the last positions of the vehicle and ped lists.
extern std::int32_t GameMode;
extern std::int32_t VehicleListLast;
extern std::int32_t PedListLast;

// Set once the first frame has read the settings file.
extern std::uint8_t SettingsLoaded;

constexpr const char* kSettingsFileName = "Orvex.ini";
