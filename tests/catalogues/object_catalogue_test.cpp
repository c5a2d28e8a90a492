// The object catalogue: model names and model numbers in one shared order.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>
#include <string>

#include "catalogues/list_shape.h"
#include "catalogues/object_models.h"
#include "catalogues/vehicle_models.h"
#include "state/settings.h"

namespace {

// Entries fill positions 0 to 14534.
constexpr std::int32_t kCount = 14535;
constexpr std::int32_t kMinInt = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMaxInt = std::numeric_limits<std::int32_t>::max();

struct ObjectRow {
    std::int32_t position;
    const char* name;
    std::int32_t model;
};

// Copies from -8 (entry 14527) to 14542 (entry 7) repeat only the name; the model number at every
// position outside 0 to 14534 is the fallback 445, as -1 (445) against 14534 (16440) shows. Entry
// 136, "Admiral", also carries 445.
TEST(CatalogObjects, AnswerAroundBothEnds) {
    const ObjectRow rows[] = {
        {kMinInt, "ADMIRAL", 445},
        {-100, "ADMIRAL", 445},
        {-9, "ADMIRAL", 445},
        {-8, "Zerowardrobe", 445},
        {-1, "_Lod_Stwnyelmot1_", 445},
        {0, "2labigone_Bits", 14721},
        {136, "Admiral", 445},
        {14534, "_Lod_Stwnyelmot1_", 16440},
        {14535, "2labigone_Bits", 445},
        {14542, "8stad", 445},
        {14543, "ADMIRAL", 445},
        {100000, "ADMIRAL", 445},
        {kMaxInt, "ADMIRAL", 445},
    };
    for (const ObjectRow& r : rows) {
        EXPECT_STREQ(ObjectModelName(r.position), r.name) << "position " << r.position;
        EXPECT_EQ(ObjectModelId(r.position), r.model) << "position " << r.position;
    }
    // Only the names get the full shape check; the model numbers are covered by the rows above.
    ExpectListShape({"object names", ObjectModelName, kCount, -8, 14542, "ADMIRAL"});
}

TEST(CatalogObjects, TellingRows) {
    const ObjectRow rows[] = {
        {1, "711_C", 14668},
        {2, "711_D", 14669},
        {221, "Airtrain_Vlo", 320},
        {255, "Ambulan", 416},
        {2073, "Copcarla", 596},
        {2219, "Cs_Landbit_20_A", 18630},
        {14529, "Zr350", 477},
    };
    for (const ObjectRow& r : rows) {
        EXPECT_STREQ(ObjectModelName(r.position), r.name) << "position " << r.position;
        EXPECT_EQ(ObjectModelId(r.position), r.model) << "position " << r.position;
    }
    // A name that begins another stands after it when the other goes on with a digit.
    EXPECT_STREQ(ObjectModelName(5), "8screen01");
    EXPECT_STREQ(ObjectModelName(6), "8screen");
    // Entry 14527 is also the source of the lowest copy at -8.
    EXPECT_STREQ(ObjectModelName(14527), "Zerowardrobe");
}

// The vehicles that other actions spawn by number carry the same numbers here.
TEST(CatalogObjects, VehicleNumbersMatchTheNumbersUsedElsewhere) {
    // Each name must match a catalogue entry exactly, case included.
    const struct {
        const char* name;
        std::int32_t model;
    } vehicles[] = {
        {"Copcarla", 596}, {"Copcarsf", 597}, {"Copcarvg", 598}, {"Copcarru", 599},
        {"Ambulan", 416}, {"Firetruk", 407}, {"Zr350", 477}, {"Admiral", 445},
    };
    for (const auto& v : vehicles) {
        std::int32_t found = -1;
        // The search stops at the first match; a missing name leaves found at -1 and fails.
        for (std::int32_t p = 0; p < kCount && found < 0; ++p) {
            if (std::string(ObjectModelName(p)) == v.name) {
                found = p;
            }
        }
        ASSERT_GE(found, 0) << v.name;
        EXPECT_EQ(ObjectModelId(found), v.model) << v.name;
    }
}

// The catalogue's comparison: letters count as capitals, digits rank before
// the end of a name and letters and the underscore after it.
bool CatalogueOrderLess(const std::string& a, const std::string& b) {
    // Each character is upper-cased and doubled so the end-of-name rank, 115, falls between the
    // digits (96 to 114) and the letters (130 to 180); the underscore ranks 190, after every
    // letter. For "8screen01" against "8screen", index 7 compares '0' at 96 with the end at 115,
    // so the first is less.
    auto rank = [](const std::string& s, std::size_t i) -> int {
        if (i == s.size()) {
            return '9' * 2 + 1;  // between the digits and the letters
        }
        return std::toupper(static_cast<unsigned char>(s[i])) * 2;
    };
    // The loop runs up to the length of the shorter name, so that name's end is compared like a
    // character; "A51_Genroom" ends at 115 against 'a' at 130 and comes first.
    for (std::size_t i = 0; i <= a.size() && i <= b.size(); ++i) {
        const int ra = rank(a, i);
        const int rb = rank(b, i);
        if (ra != rb) {
            return ra < rb;
        }
    }
    // Names equal after upper-casing are not less either way.
    return false;
}

// Every name is 2 to 19 characters of letters, digits or underscore, unique ignoring case, and
// strictly before its neighbour in catalogue order.
TEST(CatalogObjects, NamesKeepTheCatalogueOrderAndForm) {
    std::set<std::string> folded;
    for (std::int32_t p = 0; p < kCount; ++p) {
        const std::string name = ObjectModelName(p);
        ASSERT_GE(name.size(), 2u) << "position " << p;
        ASSERT_LE(name.size(), 19u) << "position " << p;
        for (char c : name) {
            ASSERT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '_') << name;
        }
        std::string lower = name;
        for (char& c : lower) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        // Names are folded to lower case so two differing only in case count as the same.
        EXPECT_TRUE(folded.insert(lower).second) << "twice: " << name;
        if (p + 1 < kCount) {
            EXPECT_TRUE(CatalogueOrderLess(name, ObjectModelName(p + 1)))
                << "position " << p << ": " << name << " before " << ObjectModelName(p + 1);
        }
    }
    // Where a plain comparison would disagree.
    EXPECT_TRUE(CatalogueOrderLess("8screen01", "8screen"));
    EXPECT_TRUE(CatalogueOrderLess("A51_Genroom", "A51_Genroomalpha"));
    // Upper-cased 'T' ranks 168 and '_' 190, so "A51_Gatecontrol" comes first, although plain
    // character order puts '_' before 't'.
    EXPECT_TRUE(CatalogueOrderLess("A51_Gatecontrol", "A51_Gatecon_A"));
    EXPECT_TRUE(CatalogueOrderLess("Zr350", "_Lod_Cn2blok1"));
}

// With 65 numbers below 400 and 14258 above 611, exactly 14535 - 65 - 14258 = 212 lie in 400 to
// 611, the size of the SA vehicle list.
TEST(CatalogObjects, ModelNumbersAreUniqueAndTheVehiclesAreTheSaList) {
    std::set<std::int32_t> models;
    std::set<std::string> vehicleNames;
    int below400 = 0;
    int above611 = 0;
    for (std::int32_t p = 0; p < kCount; ++p) {
        const std::int32_t model = ObjectModelId(p);
        // insert reports false on a model number already seen.
        EXPECT_TRUE(models.insert(model).second) << "model " << model << " twice, position " << p;
        EXPECT_GE(model, 320);
        EXPECT_LE(model, 18630);
        below400 += model < 400;
        above611 += model > 611;
        if (model >= 400 && model <= 611) {
            std::string name = ObjectModelName(p);
            // The catalogue capitalises vehicle names while the SA list is lower case, so names
            // are folded before the sets are compared.
            for (char& c : name) {
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            }
            vehicleNames.insert(name);
        }
    }
    EXPECT_EQ(below400, 65);
    EXPECT_EQ(above611, 14258);

    // A plain TEST has no fixture to restore GameMode, so it is saved and put back here.
    const std::int32_t savedMode = GameMode;
    GameMode = 0;
    std::set<std::string> saVehicles;
    for (std::int32_t p = 0; p < 212; ++p) {
        saVehicles.insert(VehicleModelName(p));
    }
    GameMode = savedMode;
    EXPECT_EQ(vehicleNames, saVehicles);
}

TEST(CatalogObjects, DataFileNamesEqualTheNameListPositionByPosition) {
    // ORVEX_SOURCE_DIR must expand to a string literal, which joins with the path.
    std::ifstream file(ORVEX_SOURCE_DIR "/data/object-models.tsv");
    ASSERT_TRUE(file.is_open());
    std::string line;
    // The first line is a header and holds no position.
    ASSERT_TRUE(std::getline(file, line));
    EXPECT_EQ(line, "position\tname\tmodel");
    std::int32_t expected = 0;
    while (std::getline(file, line)) {
        std::istringstream fields(line);
        std::int32_t position = -1;
        std::string name;
        std::int32_t model = -1;
        // Fields split on whitespace; a missing or non-numeric field sets fail.
        fields >> position >> name >> model;
        ASSERT_FALSE(fields.fail()) << "line " << expected + 2 << ": " << line;
        // Data lines must run 0, 1, 2 … with no gap or repeat.
        ASSERT_EQ(position, expected);
        ASSERT_EQ(name, ObjectModelName(position)) << "position " << position;
        ASSERT_EQ(model, ObjectModelId(position)) << "position " << position;
        ++expected;
    }
    // The file must hold exactly one line per catalogue entry, no more and no fewer.
    EXPECT_EQ(expected, kCount);
}

}  // namespace
