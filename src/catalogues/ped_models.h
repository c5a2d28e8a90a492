// The ped model names of the "Spawn" list windows, by list position.
#pragma once
#include <cstdint>

// The game's model name at a list position in the list of the current
// `GameMode` (0 "SA", any other value "VCS"); "PLAYER" where the list has no
// entry.
const char* PedModelName(std::int32_t position);
