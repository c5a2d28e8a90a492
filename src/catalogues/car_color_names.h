// The names of the game's car colours.
#pragma once
#include <cstdint>

// The name of a car colour number; "unknown" for a colour without a name.
const char* CarColorName(std::int32_t colour);
