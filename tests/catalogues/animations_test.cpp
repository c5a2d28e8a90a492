// The animation list.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "catalogues/animations.h"

namespace {

// Entries fill positions 0 to 1740; 1741, the first position past the end, already answers the
// fallback, so unlike the other catalogues this list has no copies past either end.
constexpr std::int32_t kCount = 1741;

// Any position outside 0 to 1740, including -1 and both 32-bit extremes, answers NOANIM.
TEST(CatalogAnimationNames, EntriesAndFallback) {
    const struct {
        std::int32_t position;
        const char* name;
    } rows[] = {
        {0, "2GUNS_CROUCHFIRE"},
        {1, "ABSEIL"},
        {621, "F*CKU"},
        {920, "KILL_PARTIAL"},
        {921, "KILL_KNIFE_PED_DAMAGE"},
        {1740, "XPRESSSCRATCH"},
        {1741, "NOANIM"},
        {-1, "NOANIM"},
        {std::numeric_limits<std::int32_t>::min(), "NOANIM"},
        {std::numeric_limits<std::int32_t>::max(), "NOANIM"},
    };
    for (const auto& r : rows) {
        EXPECT_STREQ(AnimationName(r.position), r.name) << "position " << r.position;
    }
}

TEST(CatalogAnimationNames, TheWholeListHoldsEveryPositionInOrder) {
    // Element p of the whole list must hold the same text as AnimationName(p); STREQ compares the
    // characters, not the pointers.
    const auto names = AnimationNames();
    ASSERT_EQ(names.size(), static_cast<std::size_t>(kCount));
    for (std::int32_t p = 0; p < kCount; ++p) EXPECT_STREQ(names[static_cast<std::size_t>(p)], AnimationName(p)) << p;
}

// Strict ascent between neighbours also rules out any name standing twice.
TEST(CatalogAnimationNames, AscendingButForKillPartial) {
    // Each name once, in character order, except KILL_PARTIAL standing before
    // the KILL_KNIFE names.
    for (std::int32_t p = 0; p + 1 < kCount; ++p) {
        const std::string here = AnimationName(p);
        const std::string next = AnimationName(p + 1);
        // Position 920 is KILL_PARTIAL, which sorts after KILL_KNIFE_PED_DAMAGE at 921, so only
        // this pair is checked for descent.
        if (p == 920) {
            EXPECT_GT(here, next);
        } else {
            EXPECT_LT(here, next) << "position " << p;
        }
        // The loop stops one short of the last entry; position 1740 is covered by the
        // XPRESSSCRATCH row above.
        EXPECT_NE(here, "NOANIM");
    }
}

}  // namespace
