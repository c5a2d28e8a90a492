// The pages of the menu's third column, declared as data. Almost every page
// is one of six kinds; a category declares each of its entries with its kind
// and the kind's parameters, and the kind does the rest on every run of the
// menu frame. A page that fits no kind runs a function of its own.
//
// A page writes its code into ActivePage while it is drawn; the select key
// then runs the action of that code for the cursors the page left.
#pragma once
#include <cstdint>
#include <limits>
#include <span>
#include <variant>

#include "state/menu_state.h"
#include "menu/row_text.h"

// No page code: the page leaves ActivePage as it is.
constexpr std::int32_t kKeepPageCode = std::numeric_limits<std::int32_t>::min();

// One row of a fixed list; a row with a code of its own writes that code
// while the cursor is on it, every other row the page's code.
struct ListRow {
    constexpr ListRow(const char* fixed, std::int32_t rowCode = kKeepPageCode) : label(fixed), code(rowCode) {}
    constexpr ListRow(RowLabel rowLabel, std::int32_t rowCode = kKeepPageCode) : label(rowLabel), code(rowCode) {}

    RowLabel label;
    std::int32_t code;
};

enum class ItemCursor {
    Wrap,  // wrapped to the rows before anything is drawn
    Free,  // left as it is: a cursor past the rows highlights nothing
    WrapAfterRows,  // wrapped once the rows are drawn: a cursor just past them highlights nothing for one run
};

// Fixed list: wraps the cursor, writes the code, draws the rows.
struct FixedListPage {
    std::int32_t code = kKeepPageCode;
    std::span<const ListRow> rows = {};
    ItemCursor cursor = ItemCursor::Wrap;
    // Numbered rows in place of `rows`: `count` rows, row i showing this
    // format with i + 1.
    const char* numberFormat = nullptr;
    std::int32_t count = 0;
};

// List window: eleven rows of a list around a position, the selection in
// the middle row; the position wraps at both ends of the list.
struct ListWindowPage {
    std::int32_t code = kKeepPageCode;
    std::int32_t* position = nullptr;
    const std::int32_t* last = nullptr;  // the list's last position
    const char* (*name)(std::int32_t position) = nullptr;
    // Rows this test marks are drawn in red.
    bool (*isRed)(std::int32_t position, const char* name) = nullptr;
};

enum class StepCursor { SelItem, SelSub };
enum class StepTest {
    Sign,        // a cursor above 0 steps up, below 0 down
    ExactlyOne,  // only +1 steps up and -1 down
};
enum class StepOrder {
    StepThenShow,  // the shown value is the stepped one
    ShowThenStep,  // the shown value is the one before this run's step
    // The value is formatted before this run's step and drawn after it, so
    // the row shows the old value drawn the way the step left things.
    FormatStepDraw,
};

// Step editor: the cursor carries the step (the down key raises the value),
// then goes back to 0.
struct StepEditorPage {
    std::int32_t code = kKeepPageCode;
    // Applies one step: +1 up, -1 down, 0 on runs without a step. The value,
    // its step and its bounds are the editor's own.
    void (*step)(std::int32_t direction) = nullptr;
    // The value row (row 0 of column 3); null when the value shows in the
    // entry's own row of column 2.
    RowFormatter show = nullptr;
    StepCursor cursor = StepCursor::SelItem;
    StepTest test = StepTest::Sign;
    StepOrder order = StepOrder::StepThenShow;
    // Steps before column 2 is drawn, so that the entry's row shows the new
    // value in the same run.
    bool stepsBeforeEntries = false;
};

// Text field: typed keys edit a 64-byte buffer (at most 63 characters).
struct TextFieldPage {
    std::int32_t code = kKeepPageCode;
    char (*buffer)[kTextInputSize] = nullptr;
    // Row 1 under the typed text; null for a field that draws nothing (its
    // buffer shows in the value column).
    const char* prompt = nullptr;
    bool takesSpace = false;
};

// Immediate entry: acts once when opened and goes back to column 2.
struct ImmediateEntryPage {
    std::uint8_t* flag = nullptr;      // flipped
    void (*action)() = nullptr;        // run
    std::int32_t code = kKeepPageCode; // written into ActivePage, then its action runs
};

// A page that fits no kind.
struct CustomPage {
    void (*run)() = nullptr;
};

// An entry without a page of its own in column 3.
struct NoPage {};

using MenuPage =
    std::variant<NoPage, FixedListPage, ListWindowPage, StepEditorPage, TextFieldPage, ImmediateEntryPage, CustomPage>;

// One run of a page, while MenuLevel is 2 and its entry is chosen.
void RunMenuPage(const MenuPage& page);
void RunFixedList(const FixedListPage& page);
void RunListWindow(const ListWindowPage& page);
void RunStepEditor(const StepEditorPage& page);
void RunTextField(const TextFieldPage& page);
void RunImmediateEntry(const ImmediateEntryPage& page);

// Whether the page runs before column 2 is drawn.
bool RunsBeforeEntries(const MenuPage& page);
