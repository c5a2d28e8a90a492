// The names of the game's ped animations.
#pragma once
#include <cstdint>
#include <span>

// The animation name at a list position; "NOANIM" outside the list.
const char* AnimationName(std::int32_t position);
// The whole list, position 0 first.
std::span<const char* const> AnimationNames();
