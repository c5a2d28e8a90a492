/*
 * Defines the settings globals; the list ends keep these values while GameMode stays 0.
 */
#include "state/settings.h"

SettingsRecord Settings;
std::int32_t GameMode = 0;
std::int32_t VehicleListLast = 211;
std::int32_t PedListLast = 274;
std::uint8_t SettingsLoaded = 0;
