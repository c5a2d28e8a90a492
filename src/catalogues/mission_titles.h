// The titles of the game's missions by mission number, in the title set of a
// game mode (0 "SA", any other value "VCS").
#pragma once
#include <cstdint>

// The mission's title; null for a number without one.
const char* MissionTitle(std::int32_t gameMode, std::int32_t mission);
