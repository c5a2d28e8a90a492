// The names of the game's weapon types and weapon states.
#pragma once
#include <cstdint>

// The name of a weapon type; "UNKNOWN" for a type without a name.
const char* WeaponTypeName(std::int32_t weaponType);

// The name of a weapon state. A state without a name answers its number in
// decimal, written into a buffer of this lookup that the next such call
// overwrites.
const char* WeaponStateName(std::int32_t state);
