// The object catalogue: 14,535 spawnable objects, each at one list position
// that means the same object in both lookups.
#pragma once
#include <cstdint>

// The last list position of the object catalogue.
constexpr std::int32_t kObjectListLast = 14534;

// The game's model number of the object at a list position; 445 ("Admiral")
// outside the list.
std::int32_t ObjectModelId(std::int32_t position);

// The model name of the object at a list position, for the "Prop List"
// window; "ADMIRAL" where the list has no entry.
const char* ObjectModelName(std::int32_t position);
