// Wrapping a list position at the ends of a catalogue.
#pragma once
#include <cstdint>

// A list position brought into 0..last: above last it becomes 0, below 0 it
// becomes last. The list window moves its position one step past an end
// before it wraps it on its next run; an action wraps it first so that it
// acts on the entry the window shows highlighted.
inline std::int32_t WrappedListPosition(std::int32_t position, std::int32_t last) {
    if (position > last) return 0;
    if (position < 0) return last;
    return position;
}
