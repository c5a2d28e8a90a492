// The "Object Spawning" pages as the menu draws them: the entries, the rows of
// each page, the prop list window, the slot list with its marker, and the
// cursors of the confirmation and file pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "objects/object_fixture.h"

namespace {

using ObjectPagesTest = ObjectFixture;
using Labels = std::vector<std::string>;

// The two row colours the tests compare with MenuText::color: the row under the cursor is drawn in
// kHighlighted, every other row of the file pages in kPlain.
constexpr std::uint32_t kHighlighted = 0xFFFFFFFF;
constexpr std::uint32_t kPlain = 0x7F7F7F7F;
// The ActivePage value each Object Spawning page leaves in the menu record once it is open.
constexpr int kPage = 26;

// The eleven rows shared by the save and load pages; row 0 names objects.ini and row n past it
// names objects<n>.ini, which lets the file tests pick a file by row number.
const Labels kFileRows = {"objects.ini",  "objects1.ini", "objects2.ini", "objects3.ini",
                          "objects4.ini", "objects5.ini", "objects6.ini", "objects7.ini",
                          "objects8.ini", "objects9.ini", "objects10.ini"};

// Only the category is opened (no NUMPAD5 on an entry), so the texts drawn at x == 300 are the
// column-2 labels; the trailing "." plays the frame that draws them.
TEST_F(ObjectPagesTest, ColumnTwoListsTheSevenEntries) {
    game->PlayKeys("F7" + Repeat("NUMPAD2", kObjectCategory) + " NUMPAD5 .");
    Labels entries;
    for (const MenuText& text : MenuTexts(*game))
        if (text.x == 300) entries.push_back(text.text);
    EXPECT_EQ(entries, (Labels{"Prop List", "Manual Input", "Select Object", "Edit Selected", "Delete All Objects",
                               "Save objects.ini", "Load objects.ini"}));
}

// One entry and the labels its page draws at x >= 600 in its first frame, top to bottom.
struct PageCase {
    int entry;
    Labels rows;
};

const PageCase kPageCases[] = {
    {kManualInput, {"Press NUM5 to spawn"}},
    // The page's first run draws the slots around 0, then steps the selection back.
    {kSelectObject, {"-5", "-4", "-3", "-2", "-1", "0", "1", "2", "3", "4", "5"}},
    {kEditSelected, {"X + 0.1", "Y + 0.1", "Z + 0.1", "X - 0.1", "Y - 0.1", "Z - 0.1", "X + 1", "Y + 1", "Z + 1",
                     "X - 1", "Y - 1", "Z - 1", "Delete", "Mark as No Longer Needed", "Set Dynamic", "Set Static",
                     "Set Visible", "Set Invisible", "Attach to Self", "Detach from Self", "Set on Ground Properly",
                     "Reset Angles", "Heading + 1", "Heading - 1", "Heading + 10", "Heading - 10", "Set Fly Height",
                     "Toggle Fly Mode"}},
    {kDeleteAll, {"Are you sure? Num5 for yes, Num0 for no"}},
    {kSaveFile, kFileRows},
    {kLoadFile, kFileRows},
};

// Start() resets the game for each case, so every page opens from a closed menu with fresh
// cursors; empty labels are dropped so only the written rows are compared.
TEST_F(ObjectPagesTest, EachPageWritesItsCodeAndDrawsItsRows) {
    for (const PageCase& c : kPageCases) {
        SCOPED_TRACE(c.entry);
        Start();
        OpenEntry(c.entry);
        Labels shown;
        for (const std::string& label : ItemLabels())
            if (!label.empty()) shown.push_back(label);
        EXPECT_EQ(shown, c.rows);
        EXPECT_EQ(Menu().ActivePage, kPage);
    }
}

// start is written straight into ObjectListPos; positions are what it reads after the key's own
// frame and after two further frames without a key.
struct WindowCase {
    int start;
    const char* key;
    int positions[3];  // after the key's frame and after each of two more frames
};

// Traced from the rows: NUMPAD8 from 0 reads 0, then -1, then 14534, and NUMPAD2 from 14534 reads
// 14534, 14535, 0, so the step shows one frame after the key and the wrap one frame after that;
// NUMPAD4 from 50 shows -50 at once and wraps to 14534 on the next frame; NUMPAD6 from 100 shows
// 200 at once and holds there.
const WindowCase kWindowCases[] = {
    {0, "NUMPAD8", {0, -1, 14534}},
    {14534, "NUMPAD2", {14534, 14535, 0}},
    {50, "NUMPAD4", {-50, 14534, 14534}},
    {100, "NUMPAD6", {200, 200, 200}},
};

TEST_F(ObjectPagesTest, PropListMovesAndWrapsOverTheCatalogue) {
    for (const WindowCase& c : kWindowCases) {
        SCOPED_TRACE(std::string(c.key) + " from " + std::to_string(c.start));
        Start();
        OpenEntry(kPropList);
        // Set after OpenEntry has already drawn the page once, so each key starts exactly from
        // c.start.
        View().lists->ObjectListPos = c.start;
        game->PlayKeys(c.key);
        EXPECT_EQ(View().lists->ObjectListPos, c.positions[0]);
        game->Frame();
        EXPECT_EQ(View().lists->ObjectListPos, c.positions[1]);
        game->Frame();
        EXPECT_EQ(View().lists->ObjectListPos, c.positions[2]);
    }
}

// A fresh Prop List stands at -1 after its first frame, so the middle row of eleven (index 5) is
// highlighted and shows the catalogue's last name, with the first name directly below it.
TEST_F(ObjectPagesTest, PropListShowsTheLastNameBeforeTheFirst) {
    OpenEntry(kPropList);
    const auto rows = ItemRows();
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_EQ(View().lists->ObjectListPos, -1);
    EXPECT_EQ(rows[5].text, "_Lod_Stwnyelmot1_");
    EXPECT_EQ(rows[5].color, kHighlighted);
    EXPECT_EQ(rows[6].text, "2labigone_Bits");
}

// NextObjectSlot = 7 makes Spawn put the barrel in slot 7 and select it. The menu is then walked
// in by hand without the trailing ".", so the Frame below is the page's first draw.
TEST_F(ObjectPagesTest, SelectObjectMarksTheSelectedObjectAndStepsTheSelectionBack) {
    Spawner().NextObjectSlot = 7;
    Spawn();
    ASSERT_EQ(Spawner().SelectedObject, 7);

    game->PlayKeys("F7" + Repeat("NUMPAD2", kObjectCategory) + " NUMPAD5" + Repeat("NUMPAD2", kSelectObject) +
                   " NUMPAD5");
    game->ClearLogs();
    game->Frame();
    auto rows = ItemRows();
    ASSERT_EQ(rows.size(), 11u);
    // The rows run from SelectedObject - 5 to + 5 around 7, so row 0 reads 2 and row 5 reads 7;
    // the one command the draw issues carries the barrel's spot (100, 202, 10), and afterwards the
    // selection has stepped back to 6.
    EXPECT_EQ(rows[0].text, "2");
    EXPECT_EQ(rows[5].text, "7");
    EXPECT_EQ(Effects(), (Labels{"03A1 100 202 10 1"}));
    EXPECT_EQ(Spawner().SelectedObject, 6);

    // Slot 6 is free: no marker.
    game->ClearLogs();
    game->Frame();
    EXPECT_EQ(ItemRows()[5].text, "6");
    EXPECT_EQ(Effects(), Labels{});
}

TEST_F(ObjectPagesTest, SelectObjectWrapsOverTheSlotsAndSelectDoesNothing) {
    OpenEntry(kSelectObject);
    // The first draw stepped the selection back from 0 and it wrapped to 511, the last of the 512
    // slots.
    EXPECT_EQ(Spawner().SelectedObject, 511);
    // A frame draws the selection it starts with; the cursor moves it afterwards.
    game->PlayKeys("NUMPAD2 .");
    EXPECT_EQ(Spawner().SelectedObject, 0);
    // Row 10 reads 511 + 5 = 516: the frame drew the old selection, unwrapped, before NUMPAD2
    // moved it on to 0.
    EXPECT_EQ(ItemRows()[10].text, "516");
    game->PlayKeys("NUMPAD8 .");
    EXPECT_EQ(Spawner().SelectedObject, 511);
    // Likewise row 0 reads 0 - 5 = -5, drawn from the old selection, while NUMPAD8 wraps the
    // selection back to 511.
    EXPECT_EQ(ItemRows()[0].text, "-5");

    game->ClearLogs();
    // Select on this page issues no command and leaves the selection where it stood.
    game->PlayKeys("NUMPAD5 .");
    EXPECT_EQ(Effects(), Labels{});
    EXPECT_EQ(Spawner().SelectedObject, 511);
}

// Neither cursor key moves SelItem off 0 on the question page, and its single row stays
// highlighted after each key.
TEST_F(ObjectPagesTest, DeleteAllHoldsTheCursorOnItsQuestion) {
    OpenEntry(kDeleteAll);
    for (const char* key : {"NUMPAD2", "NUMPAD8", "NUMPAD8"}) {
        game->PlayKeys(std::string(key) + " .");
        EXPECT_EQ(Menu().SelItem, 0) << key;
        ASSERT_EQ(ItemRows().size(), 1u);
        EXPECT_EQ(ItemRows()[0].color, kHighlighted) << key;
    }
    // Num0 leaves without deleting.
    game->PlayKeys("NUMPAD0 .");
    EXPECT_EQ(Menu().MenuLevel, 1);
    EXPECT_EQ(Effects(), Labels{});
}

struct FileRowCase {
    std::string moves;
    int selItem;
    const char* file;
};

// Eleven NUMPAD2 presses or one NUMPAD8 push SelItem past either end of the eleven rows; no row
// then matches c.file, so every row must be plain, yet the save still writes the file named from
// SelItem. The in-range row 3 checks the ordinary highlight.
TEST_F(ObjectPagesTest, AFileCursorPastTheRowsHighlightsNothingAndNamesItsOwnFile) {
    const FileRowCase cases[] = {
        {Repeat("NUMPAD2", 11), 11, "objects11.ini"},
        {"NUMPAD8", -1, "objects-1.ini"},
        {Repeat("NUMPAD2", 3), 3, "objects3.ini"},
    };
    for (const FileRowCase& c : cases) {
        SCOPED_TRACE(c.file);
        Start();
        OpenEntry(kSaveFile);
        game->PlayKeys(c.moves + " .");
        EXPECT_EQ(Menu().SelItem, c.selItem);
        for (const MenuText& row : ItemRows())
            EXPECT_EQ(row.color, row.text == c.file ? kHighlighted : kPlain) << row.text;
        game->PlayKeys("NUMPAD5");
        EXPECT_TRUE(game->FileExists(c.file));
        EXPECT_EQ(MessageTexts(), (Labels{"Saved"}));
    }
}

}  // namespace
