// The names of the game's weathers.
#pragma once
#include <cstdint>

// The name of a weather number; "Unused" for a weather without a name.
const char* WeatherName(std::int32_t weather);
