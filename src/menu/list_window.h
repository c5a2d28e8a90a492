// The list window: eleven rows of a catalogue around a list position, the
// selection in the middle row.
#pragma once
#include <cstdint>

// Rows of the window and the row that holds the selection.
constexpr std::int32_t kListWindowRows = 11;
constexpr std::int32_t kListWindowMiddleRow = 5;

// A list position brought into 0..last: above last it becomes 0, below 0 it
// becomes last. The window moves its position one step past an end before it
// wraps it on its next run; an action wraps it first so that it acts on the
// entry the window shows highlighted.
std::int32_t WrappedListPosition(std::int32_t position, std::int32_t last);
