// The names of the game's car colours.
#pragma once
#include <cstdint>

// The last position of the menu's car colour list: the game's colour numbers
// run to 255.
constexpr std::int32_t kCarColorListLast = 255;

// The name of a car colour number; "unknown" for a colour without a name.
const char* CarColorName(std::int32_t colour);
