// The vehicle and ped model lists of both game modes.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <set>
#include <string>

#include "catalogues/list_shape.h"
#include "catalogues/ped_models.h"
#include "catalogues/vehicle_models.h"
#include "state/settings.h"

namespace {

// The tests switch the global GameMode between lists, so each test's starting mode is kept and
// restored in TearDown.
class CatalogModelLists : public ::testing::Test {
protected:
    void TearDown() override { GameMode = savedMode; }
    std::int32_t savedMode = GameMode;
};

struct ModeShape {
    std::int32_t mode;
    ListShape shape;
};

// Each list has its own count and copy window; SA vehicles, for example, copy from -8 (entry 204)
// to 218 (entry 6), VCS peds from -10 (entry 248) to 264 (entry 6). Both vehicle lists fall back
// to lower-case "admiral".
const ModeShape kShapes[] = {
    {0, {"vehicles SA", VehicleModelName, 212, -8, 218, "admiral"}},
    {1, {"vehicles VCS", VehicleModelName, 207, -8, 214, "admiral"}},
    {0, {"peds SA", PedModelName, 275, -9, 282, "PLAYER"}},
    {1, {"peds VCS", PedModelName, 258, -10, 264, "PLAYER"}},
};

TEST_F(CatalogModelLists, AnswerEntriesCopiesAndFallbacks) {
    for (const ModeShape& m : kShapes) {
        // The lookups read GameMode, so it must be set before each shape is checked.
        GameMode = m.mode;
        ExpectListShape(m.shape);
    }
}

struct ModeRow {
    std::int32_t mode;
    NameLookup lookup;
    std::int32_t position;
    const char* name;
};

// Rows chosen where one mode's answer cannot be mistaken for the other's.
TEST_F(CatalogModelLists, TellingRows) {
    // VCS vehicle 212 is 212 - 207 = 5 past the start; SA vehicle 215 is a copy of entry 3, while
    // VCS stops copying at 214 and falls back. SA peds copy only down to -9, so -10 gives the
    // fallback, which here matches SA entry 274.
    const ModeRow rows[] = {
        // First and last entries.
        {0, VehicleModelName, 0, "admiral"},
        {1, VehicleModelName, 0, "6ATV"},
        {0, VehicleModelName, 211, "zr350"},
        {1, VehicleModelName, 206, "ZEBRA"},
        {0, PedModelName, 0, "BFORI"},
        {1, PedModelName, 0, "PLAYER"},
        {0, PedModelName, 274, "PLAYER"},
        {1, PedModelName, 257, "SPECIAL10"},
        // The lowest and highest copies.
        {0, VehicleModelName, -8, "walton"},
        {0, VehicleModelName, -1, "zr350"},
        {0, VehicleModelName, 212, "admiral"},
        {0, VehicleModelName, 218, "artict3"},
        {1, VehicleModelName, -8, "VORTEX"},
        {1, VehicleModelName, -1, "ZEBRA"},
        {1, VehicleModelName, 207, "6ATV"},
        {1, VehicleModelName, 212, "ANGEL"},  // a copy of entry 5, not of entry 0
        {1, VehicleModelName, 214, "ARTICT2"},
        {0, PedModelName, -9, "SPECIAL03"},
        {0, PedModelName, -1, "PLAYER"},
        {0, PedModelName, 275, "BFORI"},
        {0, PedModelName, 282, "BMYAP"},
        {1, PedModelName, -10, "SPECIAL01"},
        {1, PedModelName, -1, "SPECIAL10"},
        {1, PedModelName, 258, "PLAYER"},
        {1, PedModelName, 264, "BFYST"},
        // Uneven copies: the same position is a copy in one mode only.
        {0, VehicleModelName, 215, "androm"},
        {1, VehicleModelName, 215, "admiral"},
        {0, PedModelName, -10, "PLAYER"},
        {1, PedModelName, 282, "PLAYER"},
        {0, VehicleModelName, -9, "admiral"},
        {1, VehicleModelName, -9, "admiral"},
        {0, VehicleModelName, 1000, "admiral"},
        {1, VehicleModelName, 1000, "admiral"},
        // The VCS list spells its entry "ADMIRAL"; the fallback stays lower case.
        {1, VehicleModelName, 1, "ADMIRAL"},
    };
    // GameMode is set per row, because neighbouring rows swap between modes.
    for (const ModeRow& r : rows) {
        GameMode = r.mode;
        EXPECT_STREQ(r.lookup(r.position), r.name) << "mode " << r.mode << " position " << r.position;
    }
}

// Only mode 0 selects the SA lists; any other value, 2 and -1 included, selects VCS.
TEST_F(CatalogModelLists, EveryModeButZeroSelectsTheVcsLists) {
    for (std::int32_t mode : {1, 2, -1}) {
        GameMode = mode;
        EXPECT_STREQ(VehicleModelName(0), "6ATV") << "mode " << mode;
        EXPECT_STREQ(PedModelName(0), "PLAYER") << "mode " << mode;
    }
    GameMode = 0;
    EXPECT_STREQ(VehicleModelName(0), "admiral");
    EXPECT_STREQ(PedModelName(0), "BFORI");
}

// Each list holds each name once, and letters keep the list's own case.
TEST_F(CatalogModelLists, EachListIsUniqueAndInItsCase) {
    for (const ModeShape& m : kShapes) {
        SCOPED_TRACE(m.shape.list);
        GameMode = m.mode;
        // Only the SA vehicle list is lower case, told apart by comparing the function pointer;
        // every other list must have no lower-case letter. Digits and underscores pass either
        // test.
        const bool lowerCase = m.shape.lookup == VehicleModelName && m.mode == 0;
        std::set<std::string> names;
        for (std::int32_t p = 0; p < m.shape.count; ++p) {
            const std::string name = m.shape.lookup(p);
            // insert reports false on a name already seen.
            EXPECT_TRUE(names.insert(name).second) << "twice: " << name;
            for (char c : name) {
                const bool wrongCase = lowerCase ? std::isupper(static_cast<unsigned char>(c))
                                                 : std::islower(static_cast<unsigned char>(c));
                EXPECT_FALSE(wrongCase) << name;
            }
        }
    }
}

}  // namespace
