// The names of the game's ped animations.
#pragma once
#include <cstdint>

// The animation name at a list position; "NOANIM" outside the list.
const char* AnimationName(std::int32_t position);
