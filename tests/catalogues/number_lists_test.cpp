// Handling identifiers, weathers, car colours, weapon types and weapon states.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "catalogues/car_color_names.h"
#include "catalogues/handling_names.h"
#include "catalogues/list_shape.h"
#include "catalogues/weapon_names.h"
#include "catalogues/weather_names.h"

namespace {

// The 32-bit extremes probe the fallback of each list far outside its window.
constexpr std::int32_t kMinInt = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMaxInt = std::numeric_limits<std::int32_t>::max();

// Checks fixed rows only; unlike ExpectListShape it checks no copies or window size.
void ExpectRows(NameLookup lookup, std::initializer_list<NameRow> rows) {
    for (const NameRow& r : rows) {
        EXPECT_STREQ(lookup(r.position), r.name) << "position " << r.position;
    }
}

TEST(CatalogHandlingNames, AnswerEntriesCopiesAndFallbacks) {
    // 204 entries with copies from -7 (entry 197) to 210 (entry 6); the fallback ZR350 equals the
    // last entry, so -8 and 211 read like copies of entry 203.
    ExpectListShape({"handling", HandlingName, 204, -7, 210, "ZR350"});
    ExpectRows(HandlingName, {
        {0, "ADMIRAL"}, {63, "FARM_TR1"}, {124, "POLICE_LA"}, {203, "ZR350"},
        {-7, "WASHING"}, {-1, "ZR350"}, {204, "ADMIRAL"}, {210, "ARTICT3"},
        {-8, "ZR350"}, {211, "ZR350"},
    });
}

// The weathers have no ExpectListShape check: negative positions answer "Unused" instead of
// copies, and only the top end copies.
TEST(CatalogWeatherNames, NamedWeathersCopiesPastTheWindowAndUnused) {
    ExpectRows(WeatherName, {
        {0, "Extrasunny LA"}, {8, "Rainy SF"}, {13, "Extrasunny Countryside"}, {19, "Sandstorm Desert"},
        {22, "Extracolours 2"},
        {23, "Unused"}, {255, "Unused"},
        // The weather window runs over 0 to 255 and repeats 0 to 6 past its end.
        {256, "Extrasunny LA"}, {262, "Extrasunny SF"}, {263, "Unused"},
        {-1, "Unused"}, {-6, "Unused"}, {kMinInt, "Unused"}, {kMaxInt, "Unused"},
    });
    // Positions 256 to 262 copy weathers 0 to 6 exactly; 263 is already unused.
    for (std::int32_t w = 256; w <= 262; ++w) {
        EXPECT_STREQ(WeatherName(w), WeatherName(w - 256)) << "weather " << w;
    }
}

// Colours 0 to 126 are named and everything else answers "unknown", with no copies at either end.
TEST(CatalogCarColorNames, NamedColoursWithDuplicatesAndNoCopies) {
    ExpectRows(CarColorName, {
        {0, "black"}, {1, "white"}, {59, "lt.crystal blue poly"}, {126, "pink"},
        // Duplicates stay where the game has them.
        {15, "silver stone poly"}, {26, "silver stone poly"},
        {127, "unknown"}, {255, "unknown"}, {256, "unknown"}, {-1, "unknown"},
        {kMinInt, "unknown"}, {kMaxInt, "unknown"},
    });
}

// Types 49 to 57 are a gap between 48 and the flare at 58.
TEST(CatalogWeaponTypeNames, TypesZeroTo48AndFlare) {
    ExpectRows(WeaponTypeName, {
        {0, "UNARMED"}, {22, "PISTOL"}, {47, "UNUSED"}, {48, "ARMOUR"},
        {58, "FLARE"}, {59, "UNKNOWN"}, {-1, "UNKNOWN"}, {kMinInt, "UNKNOWN"}, {kMaxInt, "UNKNOWN"},
    });
    // The loop covers the whole gap, not just its ends.
    for (std::int32_t t = 49; t <= 57; ++t) {
        EXPECT_STREQ(WeaponTypeName(t), "UNKNOWN") << "type " << t;
    }
}

TEST(CatalogWeaponStateNames, NamedStates) {
    ExpectRows(WeaponStateName, {
        {0, "READY"}, {1, "FIRING"}, {2, "RELOADING"}, {3, "OUT_OF_AMMO"}, {4, "MELEE_MADECONTACT"},
    });
}

// The extremes check the sign and the full ten digits of the decimal text.
TEST(CatalogWeaponStateNames, UnknownStatesAnswerTheirNumberInDecimal) {
    ExpectRows(WeaponStateName, {
        {5, "5"}, {-1, "-1"}, {100, "100"},
        {kMinInt, "-2147483648"}, {kMaxInt, "2147483647"},
    });
    // Each call gives its own number at the time of the call.
    const std::string first = WeaponStateName(7);
    const std::string second = WeaponStateName(-12345);
    EXPECT_EQ(first, "7");
    EXPECT_EQ(second, "-12345");
    // A named state leaves the last number alone.
    const char* buffer = WeaponStateName(9);
    EXPECT_STREQ(WeaponStateName(1), "FIRING");
    EXPECT_STREQ(buffer, "9");
}

}  // namespace
