// Checks shared by the catalogue tests: how a list answers the positions
// around its entries.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using NameLookup = const char* (*)(std::int32_t);

// What a list answers: entries 0 to count-1, copies from the other end down
// to lowest and up to highest, the fallback everywhere else.
struct ListShape {
    const char* list;
    NameLookup lookup;
    std::int32_t count;
    std::int32_t lowest;
    std::int32_t highest;
    const char* fallback;
};

inline void ExpectListShape(const ListShape& s) {
    SCOPED_TRACE(s.list);
    for (std::int32_t p = 0; p < s.count; ++p) {
        ASSERT_NE(s.lookup(p), nullptr) << "position " << p;
        ASSERT_STRNE(s.lookup(p), "") << "position " << p;
    }
    for (std::int32_t p = s.lowest; p < 0; ++p) {
        EXPECT_STREQ(s.lookup(p), s.lookup(p + s.count)) << "position " << p;
    }
    for (std::int32_t p = s.count; p <= s.highest; ++p) {
        EXPECT_STREQ(s.lookup(p), s.lookup(p - s.count)) << "position " << p;
    }
    for (std::int32_t p : {s.lowest - 1, s.highest + 1, s.lowest - 1000, s.highest + 100000,
                           std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()}) {
        EXPECT_STREQ(s.lookup(p), s.fallback) << "position " << p;
    }
    // The list window looks six positions past either end of the list.
    EXPECT_LE(s.lowest, -6);
    EXPECT_GE(s.highest, s.count - 1 + 6);
}

// Position and the text expected there.
struct NameRow {
    std::int32_t position;
    const char* name;
};
