// The list window: eleven rows of a catalogue around a list position, the
// selection in the middle row.
#pragma once
#include <cstdint>

#include "catalogues/list_wrap.h"

// Rows of the window and the row that holds the selection.
constexpr std::int32_t kListWindowRows = 11;
constexpr std::int32_t kListWindowMiddleRow = 5;

