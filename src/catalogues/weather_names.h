// The names of the game's weathers.
#pragma once
#include <cstdint>

// The last position of the menu's weather list: the game's weather numbers
// run to 255, most of them without a weather of their own.
constexpr std::int32_t kWeatherListLast = 255;

// The name of a weather number; "Unused" for a weather without a name.
const char* WeatherName(std::int32_t weather);
