// The game's handling identifiers, by position of the "Handling Editor" list.
#pragma once
#include <cstdint>

// The last position of the handling identifiers' list.
constexpr std::int32_t kHandlingListLast = 203;

// The identifier at a list position (the text the handling lookup by name
// takes); "ZR350" where the list has no entry.
const char* HandlingName(std::int32_t position);
