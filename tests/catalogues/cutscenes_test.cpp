// The cutscene list: row labels, and the name and area of the selection.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "catalogues/cutscenes.h"
#include "catalogues/list_shape.h"
#include "state/menu_state.h"

namespace {

// The tests write the global ListPositions.CutsceneSel, so each test's starting value is kept and
// put back after it.
class CatalogCutscenes : public ::testing::Test {
protected:
    void TearDown() override { ListPositions.CutsceneSel = savedSelection; }
    // This initialiser runs when the fixture is built, before the test body changes the selection.
    std::int32_t savedSelection = ListPositions.CutsceneSel;
};

// Turns the selection-based SelectedCutsceneName into a NameLookup so ExpectListShape can use it;
// the selection stays set to the argument afterwards.
const char* NameAt(std::int32_t selection) {
    ListPositions.CutsceneSel = selection;
    return SelectedCutsceneName();
}

TEST_F(CatalogCutscenes, LabelsAnswerEntriesCopiesAndFallbacks) {
    // 157 entries with copies from -6 to 162: -6 answers entry 151, 162 answers entry 5, and every
    // other position answers INTRO1A, the text of entry 2.
    ExpectListShape({"labels", CutsceneLabel, 157, -6, 162, "INTRO1A"});
    ExpectListShape({"names", NameAt, 157, -6, 162, "INTRO1A"});
}

struct CutsceneRow {
    std::int32_t position;
    const char* label;
    const char* name;
};

// Only entries 0 and 1 and their copies at 157 and 158 have labels unlike their names; -7 and 163
// lie just outside the copy window and give the fallback.
TEST_F(CatalogCutscenes, LabelsDifferFromNamesOnlyAtTheIntros) {
    const CutsceneRow rows[] = {
        {0, "Intro 1", "PROLOG1"},
        {1, "Intro 2", "PROLOG3"},
        {2, "INTRO1A", "INTRO1A"},
        {156, "DATE6B", "DATE6B"},
        {-1, "DATE6B", "DATE6B"},
        {-6, "DATE3A", "DATE3A"},
        {157, "Intro 1", "PROLOG1"},
        {158, "Intro 2", "PROLOG3"},
        {162, "SWEET1A", "SWEET1A"},
        {-7, "INTRO1A", "INTRO1A"},
        {163, "INTRO1A", "INTRO1A"},
    };
    for (const CutsceneRow& r : rows) {
        EXPECT_STREQ(CutsceneLabel(r.position), r.label) << "position " << r.position;
        EXPECT_STREQ(NameAt(r.position), r.name) << "position " << r.position;
    }
    // Every entry from 2 to 156 must have a label equal to its name.
    for (std::int32_t p = 2; p < 157; ++p) {
        EXPECT_STREQ(CutsceneLabel(p), NameAt(p)) << "position " << p;
    }
}

// Unlike the model lists, this list may hold the same name more than once.
TEST_F(CatalogCutscenes, RepeatedNamesStay) {
    // DATE6A stands three times in the list, DATE1A twice.
    int date6a = 0;
    int date1a = 0;
    for (std::int32_t p = 0; p < 157; ++p) {
        date6a += std::string(CutsceneLabel(p)) == "DATE6A";
        date1a += std::string(CutsceneLabel(p)) == "DATE1A";
    }
    EXPECT_EQ(date6a, 3);
    EXPECT_EQ(date1a, 2);
}

// Area 14 belongs to selection 0 alone; its copy at 157, and every other position, gives area 0.
TEST_F(CatalogCutscenes, OnlyTheFirstCutscenePlaysInArea14) {
    for (std::int32_t selection : {1, 2, 156, 157, -1, std::numeric_limits<std::int32_t>::min()}) {
        ListPositions.CutsceneSel = selection;
        EXPECT_EQ(SelectedCutsceneArea(), 0) << "selection " << selection;
    }
    ListPositions.CutsceneSel = 0;
    EXPECT_EQ(SelectedCutsceneArea(), 14);
    // A step past the end shows the first cutscene's name, not its area.
    ListPositions.CutsceneSel = 157;
    EXPECT_STREQ(SelectedCutsceneName(), "PROLOG1");
    EXPECT_EQ(SelectedCutsceneArea(), 0);
}

}  // namespace
