// How a catalogue list answers a position. The menu's eleven-row list window
// asks for a few positions beyond either end of a list, so most lists also
// answer some positions there with copies of the entries from the other end;
// how many copies lies with each list. Every other position gets the list's
// fixed fallback.
#pragma once
#include <cstddef>
#include <cstdint>

// The entry at position for positions 0 to N-1; Lowest to -1 answer the
// entries at position + N (the last ones) and N to Highest those at
// position - N (the first ones). A position outside Lowest to Highest, or a
// gap in the table (nullptr), answers the fallback.
template <std::int32_t Lowest, std::int32_t Highest, std::size_t N>
constexpr const char* EntryWithCopies(const char* const (&entries)[N], const char* fallback,
                                      std::int32_t position) {
    constexpr auto kCount = static_cast<std::int32_t>(N);
    static_assert(-kCount <= Lowest && Lowest <= 0, "copies below 0 must come from the list");
    static_assert(kCount - 1 <= Highest && Highest < 2 * kCount, "copies past the end must come from the list");
    if (position < Lowest || position > Highest) {
        return fallback;
    }
    if (position < 0) {
        position += kCount;
    } else if (position >= kCount) {
        position -= kCount;
    }
    const char* entry = entries[position];
    return entry != nullptr ? entry : fallback;
}

// A list without copies: positions 0 to N-1 only.
template <std::size_t N>
constexpr const char* EntryOrFallback(const char* const (&entries)[N], const char* fallback,
                                      std::int32_t position) {
    return EntryWithCopies<0, static_cast<std::int32_t>(N) - 1>(entries, fallback, position);
}
