// The page kinds and the second and third columns, on categories of the
// tests' own, driven frame by frame as the game runs the plug-in: the frame
// update, then the menu frame, then the key poller.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

#include "host/virtual_keys.h"
#include "menu/in_process_menu.h"
#include "menu/list_window.h"
#include "menu/menu_frame.h"
#include "plugin/plugin_callbacks.h"

namespace {

// --- the tests' own pages ---

std::uint8_t g_alpha = 0;
std::int32_t g_amount = 0;
std::int32_t g_level = 0;
std::int32_t g_sound = 0;
int g_actionRuns = 0;
int g_customRuns = 0;
// The last index of the Items list window, so the list holds positions 0 to 9; the window tests
// step one past it to 10 and watch it wrap back to 0.
constexpr std::int32_t kItemLast = 9;

// Every call overwrites the same static buffer, so the caller has to use each name before asking
// for the next one.
const char* ItemName(std::int32_t position) {
    static char name[32];
    std::snprintf(name, sizeof name, "Item %d", position);
    return name;
}
// A negative odd position gives -1 from % 2, which is not 0, so odd positions below 0 count as red
// too, as the window test expects.
bool OddIsRed(std::int32_t position, const char*) { return position % 2 != 0; }

// Each step moves the amount by 5 in the key's direction and never below 0: from 0, down (+1)
// gives 5; up (-1) then gives 0, and a further up stays at 0.
void StepAmount(std::int32_t direction) {
    g_amount += 5 * direction;
    if (g_amount < 0) g_amount = 0;
}
void ShowAmount(RowText& out) { FormatRow(out, "Amount: %d", g_amount); }
void StepLevel(std::int32_t direction) { g_level += direction; }
void ShowLevel(RowText& out) { FormatRow(out, "Level: %d", g_level); }
void StepSound(std::int32_t direction) { g_sound += direction; }
// Shows the Texture field's buffer as that entry's value, so what is typed into the field appears
// in the value column.
void ShowTexture(RowText& out) { FormatRow(out, "%s", TextInputs.ClothesTextureInput); }
void CountRun() { ++g_actionRuns; }
void CustomSection() { ++g_customRuns; }

constexpr ListRow kPlaceRows[] = {"Grove St.", "LS Airport", "Waypoint"};
// Each row carries its own code, which the tests find in ActivePage while the cursor is on that
// row (4, 5 or 6), not the page's 40; the first row's text follows g_alpha.
constexpr ListRow kSwitchRows[] = {
    {SwitchText("Alpha On", "Alpha Off", &g_alpha), 4},
    {"Beta", 5},
    {"Gamma", 6},
};
constexpr ListRow kFileRows[] = {"objects.ini", "objects1.ini", "objects2.ini"};

// The enumerators follow the order of kTestEntries, so each one is the column-2 index OpenPage
// puts in SelSub; kNoAction is the last entry, where the cursor lands when it moves up from row 0.
enum Entry {
    kPlaces, kSwitches, kItems, kAmount, kName, kFont, kWarp, kLevel, kSlots, kTexture, kFiles, kMoney, kCount,
    kNoAction,
};

// One entry per page kind and variant; the codes given here are the values the tests expect in
// ActivePage while the page runs.
constexpr MenuEntry kTestEntries[] = {
    {"Places", FixedListPage{.code = 0, .rows = kPlaceRows}},
    {"Switches", FixedListPage{.code = 40, .rows = kSwitchRows}},
    {"Items", ListWindowPage{.code = 1, .position = &ListPositions.VehSel, .last = &kItemLast, .name = ItemName,
                             .isRed = OddIsRed}},
    {"Amount", StepEditorPage{.code = 16, .step = StepAmount, .show = ShowAmount}},
    {"Name", TextFieldPage{.code = 31, .buffer = &TextInputs.IplNameInput, .prompt = "Press NUM5 to spawn"}},
    {"Menu Font", TextFieldPage{.code = -1, .buffer = &Settings.TextFont, .prompt = "Alt-tab to set font",
                                .takesSpace = true}},
    {SwitchText("Warp On", "Warp Off", &SpawnOptions.WarpIntoSpawnedCar),
     ImmediateEntryPage{.flag = &SpawnOptions.WarpIntoSpawnedCar}},
    {LiveText(ShowLevel), StepEditorPage{.step = StepLevel, .stepsBeforeEntries = true}},
    {"Slots", FixedListPage{.code = 53, .numberFormat = "Slot %d", .count = 50}},
    {"Texture", TextFieldPage{.code = kInertPage, .buffer = &TextInputs.ClothesTextureInput}, LiveText(ShowTexture)},
    {"Files", FixedListPage{.code = 26, .rows = kFileRows, .cursor = ItemCursor::Free}},
    {"Money", StepEditorPage{.step = StepAmount, .show = ShowAmount, .order = StepOrder::ShowThenStep}},
    {"Count", ImmediateEntryPage{.action = CountRun}},
    {"No Action", ImmediateEntryPage{.code = 62}},
};
// Entries with text only; the info section draws them in column 2 and has no page to open.
constexpr MenuEntry kInfoRows[] = {{"Info 0"}, {"Info 1"}, {"Info 2"}};

// Four section shapes: one with entries, an information page, one with only a run callback, and an
// empty one.
constinit const CategorySection kTestSection{.entries = kTestEntries};
constinit const CategorySection kInfoSection{.entries = kInfoRows, .kind = SectionKind::InfoPage};
constinit const CategorySection kCustomSection{.run = CustomSection};
constinit const CategorySection kEmptySection{};

// 19 categories; together with the title they make up the 20 texts that the screen-size checks
// start from. Only the first three are selected by SelTop, and the rest share the empty section.
const CategoryTable kTestCategories = {
    {"Test", &kTestSection},   {"Info", &kInfoSection},   {"Custom", &kCustomSection}, {"C3", &kEmptySection},
    {"C4", &kEmptySection},    {"C5", &kEmptySection},    {"C6", &kEmptySection},      {"C7", &kEmptySection},
    {"C8", &kEmptySection},    {"C9", &kEmptySection},    {"C10", &kEmptySection},     {"C11", &kEmptySection},
    {"C12", &kEmptySection},   {"C13", &kEmptySection},   {"C14", &kEmptySection},     {"C15", &kEmptySection},
    {"C16", &kEmptySection},   {"C17", &kEmptySection},   {"C18", &kEmptySection},
};

class MenuPagesTest : public InProcessMenuTest {
protected:
    // Every value the callbacks change is zeroed before each test, and the menu is opened so that
    // RunFrame draws it.
    void SetUp() override {
        InProcessMenuTest::SetUp();
        g_alpha = 0;
        g_amount = 0;
        g_level = 0;
        g_sound = 0;
        g_actionRuns = 0;
        g_customRuns = 0;
        MenuState.MenuOpen = 1;
    }

    // One game frame: the frame update, then the drawing point's menu frame
    // and key poller.
    void RunFrame() {
        // The screen is cleared first, so Screen() then holds only what this frame drew.
        ClearScreen();
        UpdateFrame();
        // The columns run before the poller, so a key pressed in a frame takes effect in the menu
        // only on the next frame's run; the tests call RunFrame after a Tap to see the result.
        RunMenuColumns(kTestCategories);
        PollKeys();
    }
    // Keys pressed together for one frame.
    void Tap(std::initializer_list<int> keys) {
        // All keys go down before the one frame and come up after it, so that frame sees them
        // together and the next frame sees them released.
        for (int key : keys) game.Press(key);
        RunFrame();
        for (int key : keys) game.Release(key);
    }
    // Opens an entry of the test category in column 3; its first run is the
    // next frame.
    void OpenPage(Entry entry) {
        // Column-2 state is set directly. The Tap's frame still runs column 2, and its poller then
        // moves MenuLevel to 2, so the page's first run comes in the next frame.
        MenuState.SelTop = 0;
        MenuState.SelSub = entry;
        MenuState.MenuLevel = 1;
        Tap({vk::Numpad5});
    }
    // Returns the last text drawn at that x in the highlight colour, or an empty string when there
    // is none.
    std::string Highlighted(int x) const {
        std::string found;
        for (const MenuText& text : Screen())
            if (text.x == x && text.color == Settings.TextColor1) found = text.text;
        return found;
    }
    std::optional<MenuText> Shown(const std::string& text) const { return FindText(Screen(), text); }
};

// Column x positions at the default layout; the later sub-columns of column 3 stand at 900, 1200
// and 1500.
constexpr int kColumn2 = 300;
constexpr int kColumn3 = 600;

TEST_F(MenuPagesTest, SecondAndThirdColumnCursorsWrapAtTheEndsOfTheirColumns) {
    Tap({vk::Numpad5});  // into column 2 of "Test"
    ASSERT_EQ(MenuState.MenuLevel, 1);
    // Up from entry 0 wraps to the last entry, kNoAction (13); down from there wraps back to 0.
    Tap({vk::Numpad8});
    RunFrame();
    EXPECT_EQ(MenuState.SelSub, kNoAction);
    EXPECT_EQ(Highlighted(kColumn2), "No Action");
    Tap({vk::Numpad2});
    RunFrame();
    EXPECT_EQ(MenuState.SelSub, kPlaces);
    EXPECT_EQ(Highlighted(kColumn2), "Places");

    Tap({vk::Numpad5});  // "Places" in column 3
    RunFrame();
    EXPECT_EQ(MenuState.MenuLevel, 2);
    EXPECT_EQ(Highlighted(kColumn3), "Grove St.");
    // ActivePage takes the Places page's code, 0.
    EXPECT_EQ(MenuState.ActivePage, 0);
    // Places has three rows, so up from row 0 lands on row 2 and down from row 2 returns to 0.
    Tap({vk::Numpad8});
    RunFrame();
    EXPECT_EQ(MenuState.SelItem, 2);
    EXPECT_EQ(Highlighted(kColumn3), "Waypoint");
    Tap({vk::Numpad2});
    RunFrame();
    EXPECT_EQ(MenuState.SelItem, 0);
    EXPECT_EQ(Highlighted(kColumn3), "Grove St.");

    Tap({vk::Numpad0});  // back to column 2: no page, no code
    RunFrame();
    EXPECT_EQ(MenuState.MenuLevel, 1);
    EXPECT_EQ(MenuState.ActivePage, -1);
    EXPECT_FALSE(Shown("Grove St."));
}

TEST_F(MenuPagesTest, FixedListWritesTheCodeOfTheRowUnderTheWrappedCursorAndFollowsItsSwitches) {
    OpenPage(kSwitches);
    RunFrame();
    // Row 0's own code, 4, not the page's 40; its switch shows "Alpha Off" while g_alpha is 0.
    EXPECT_EQ(MenuState.ActivePage, 4);
    EXPECT_TRUE(Shown("Alpha Off"));
    Tap({vk::Numpad8});  // up from row 0 lands on the last row, with its code
    // The poller leaves the raw -1; the next run of the menu wraps it to 2 and writes row 2's
    // code, 6.
    EXPECT_EQ(MenuState.SelItem, -1);
    RunFrame();
    EXPECT_EQ(MenuState.SelItem, 2);
    EXPECT_EQ(MenuState.ActivePage, 6);
    g_alpha = 7;  // any value but 0 is on
    Tap({vk::Numpad8});
    EXPECT_EQ(MenuState.ActivePage, 6);  // written before the key moved the cursor
    RunFrame();
    // Row 1's code, 5; the same run draws row 0 with its on text.
    EXPECT_EQ(MenuState.ActivePage, 5);
    EXPECT_TRUE(Shown("Alpha On"));
}

TEST_F(MenuPagesTest, NumberedRowsAndFreeCursorLists) {
    OpenPage(kSlots);
    RunFrame();
    // The 50 numbered rows run from "Slot 1" to "Slot 50", while the cursor positions run from 0
    // to 49.
    EXPECT_EQ(MenuState.ActivePage, 53);
    const auto first = Shown("Slot 1");
    const auto last = Shown("Slot 50");
    ASSERT_TRUE(first && last);
    EXPECT_EQ(first->color, Settings.TextColor1);
    // Row 49 is the 25th row of the second sub-column (rows 25 to 49), so it stands at x 900 and y
    // 35 * 25 = 875.
    EXPECT_EQ(last->x, 900);
    EXPECT_EQ(last->y, 25 * 35);

    OpenPage(kFiles);
    MenuState.SelItem = 5;  // past the rows: nothing highlighted, the cursor kept
    // Only the menu columns run here, so neither the frame update nor the poller touches the
    // cursor before the checks.
    ClearScreen();
    RunMenuColumns(kTestCategories);
    EXPECT_EQ(MenuState.SelItem, 5);
    EXPECT_EQ(MenuState.ActivePage, 26);
    EXPECT_EQ(Highlighted(kColumn3), "");
}

TEST_F(MenuPagesTest, ListWindowShowsElevenRowsAroundItsPositionAndMovesItOnEntering) {
    // Entering with the cursor on row 0 steps the position back one, to 3, and the window puts it
    // in the middle row, 5.
    ListPositions.VehSel = 4;
    OpenPage(kItems);
    RunFrame();  // entered with the cursor on row 0: one entry back
    EXPECT_EQ(ListPositions.VehSel, 3);
    EXPECT_EQ(MenuState.SelItem, 5);
    EXPECT_EQ(MenuState.ActivePage, 1);
    const auto shown = Screen();
    ASSERT_EQ(shown.size(), 20u + 14u + 1u + 11u);  // title, categories, entries, a value, the window
    for (int row = 0; row < 11; ++row) {
        // The window's 11 texts are the last ones drawn.
        const MenuText& text = shown[shown.size() - 11 + static_cast<std::size_t>(row)];
        // Position 3 sits in row 5, so the rows show positions -2 to 8; the names are not wrapped
        // for display, and row 0 reads "Item -2".
        EXPECT_EQ(text.text, "Item " + std::to_string(3 - 5 + row));
        EXPECT_EQ(text.y, 35 * (row + 1));
        // Same rule as OddIsRed: -1 % 2 is -1, so "Item -1" is red.
        const bool red = (3 - 5 + row) % 2 != 0;
        // The middle row takes the cursor colours (the bright red or TextColor1); the other rows
        // take the dim red or TextColor2.
        const std::uint32_t expected = row == 5 ? (red ? 0xFFF44242u : Settings.TextColor1)
                                                : (red ? 0x7FF44242u : Settings.TextColor2);
        EXPECT_EQ(text.color, expected) << row;
    }
}

TEST_F(MenuPagesTest, ListWindowStepsOnePastAnEndAndWrapsOnTheNextRun) {
    ListPositions.VehSel = kItemLast;
    OpenPage(kItems);
    RunFrame();  // entering moves it back one entry
    // Entering from the last entry steps back to 8; two downs then go to 9 and to 10.
    EXPECT_EQ(ListPositions.VehSel, kItemLast - 1);
    Tap({vk::Numpad2});
    RunFrame();
    EXPECT_EQ(ListPositions.VehSel, kItemLast);
    Tap({vk::Numpad2});
    RunFrame();  // down at the last entry: the entry past it shows in the middle row
    EXPECT_EQ(ListPositions.VehSel, kItemLast + 1);
    EXPECT_EQ(Highlighted(kColumn3), "Item 10");
    EXPECT_EQ(WrappedListPosition(ListPositions.VehSel, kItemLast), 0);  // the entry an action takes
    // The next run stores the wrapped value itself, so both the position and the middle row come
    // back to entry 0.
    RunFrame();
    EXPECT_EQ(ListPositions.VehSel, 0);
    EXPECT_EQ(Highlighted(kColumn3), "Item 0");

    ListPositions.VehSel = 3 - 10;  // a value key's jump past the start lands on the end itself
    RunFrame();
    EXPECT_EQ(ListPositions.VehSel, kItemLast);
    ListPositions.VehSel = kItemLast + 10;  // and past the end on the start
    RunFrame();
    EXPECT_EQ(ListPositions.VehSel, 0);
}

TEST(MenuListPosition, WrapsOnlyPositionsOutsideTheList) {
    const struct {
        int position, last, wrapped;
    } cases[] = {{-1, 9, 9}, {10, 9, 0}, {0, 9, 0}, {9, 9, 9}, {5, 9, 5}, {-7, 9, 9}, {110, 9, 0}};
    for (const auto& c : cases) EXPECT_EQ(WrappedListPosition(c.position, c.last), c.wrapped) << c.position;
}

TEST_F(MenuPagesTest, StepEditorStepsOncePerKeyAndShowsTheNewValue) {
    OpenPage(kAmount);
    RunFrame();
    EXPECT_EQ(MenuState.ActivePage, 16);
    EXPECT_TRUE(Shown("Amount: 0"));
    // The poller moves the editor's cursor to 1; the next run turns that into one step of +5 and
    // puts the cursor back to 0.
    Tap({vk::Numpad2});  // down raises the value
    RunFrame();
    EXPECT_EQ(g_amount, 5);
    EXPECT_EQ(MenuState.SelItem, 0);
    EXPECT_TRUE(Shown("Amount: 5"));
    // With both keys in one frame, the next run makes no step.
    Tap({vk::Numpad2, vk::Numpad8});  // both in one frame: no step
    RunFrame();
    EXPECT_EQ(g_amount, 5);
    Tap({vk::Numpad8});
    RunFrame();
    EXPECT_EQ(g_amount, 0);
    Tap({vk::Numpad8});
    RunFrame();
    EXPECT_EQ(g_amount, 0);  // the editor's own floor
}

TEST_F(MenuPagesTest, StepEditorVariants) {
    // Shown before its step: the new value shows one run later.
    OpenPage(kMoney);
    Tap({vk::Numpad2});
    // Right after the Tap only the cursor has moved (to 1); the step is taken on the next run.
    EXPECT_EQ(g_amount, 0);
    EXPECT_EQ(MenuState.SelItem, 1);
    RunFrame();
    EXPECT_EQ(g_amount, 5);
    EXPECT_TRUE(Shown("Amount: 0"));
    // This page has no code of its own, so ActivePage keeps the -1 that column 2 left there.
    EXPECT_EQ(MenuState.ActivePage, -1);  // no code of its own: column 2 left -1
    RunFrame();
    EXPECT_TRUE(Shown("Amount: 5"));

    // Shown in its own entry row, stepped before column 2 is drawn.
    OpenPage(kLevel);
    Tap({vk::Numpad2});
    // stepsBeforeEntries steps before column 2 is drawn, so the entry row shows "Level: 1" in the
    // same run, at column 2's x.
    RunFrame();
    EXPECT_EQ(g_level, 1);
    const auto row = Shown("Level: 1");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->x, kColumn2);
    EXPECT_EQ(Highlighted(kColumn3), "");

    // Carried by the column-2 cursor, with only +1 and -1 counting.
    MenuState.SelSub = 1;
    // With SelSub as the cursor, a value of 1 is one step of +1, and the cursor goes back to 0.
    RunStepEditor({.step = StepSound, .cursor = StepCursor::SelSub, .test = StepTest::ExactlyOne});
    EXPECT_EQ(g_sound, 1);
    EXPECT_EQ(MenuState.SelSub, 0);
    MenuState.SelSub = 2;
    // Under ExactlyOne a cursor of 2 gives no step, yet the cursor is still put back to 0.
    RunStepEditor({.step = StepSound, .cursor = StepCursor::SelSub, .test = StepTest::ExactlyOne});
    EXPECT_EQ(g_sound, 1);
    EXPECT_EQ(MenuState.SelSub, 0);
}

struct TypingCase {
    const char* name;
    Entry field;
    std::initializer_list<int> keys;  // pressed together
    // What the field should gain in the one frame the keys are held.
    const char* typed;
};

TEST_F(MenuPagesTest, TextFieldTakesOneCharacterPerRunInItsKeyOrder) {
    const TypingCase cases[] = {
        {"letter", kName, {'Q'}, "Q"},
        {"digit of the main keyboard", kName, {'7'}, "7"},
        {"keypad digit", kName, {vk::Numpad7}, ""},
        {"slash", kName, {vk::Oem2}, "-"},
        {"right Shift and slash", kName, {vk::RShift, vk::Oem2}, "_"},
        {"left Shift and slash", kName, {vk::LShift, vk::Oem2}, "_"},
        {"V", kName, {'V'}, "V"},
        {"Alt and V", kName, {vk::Menu, 'V'}, "@"},
        {"space on an ordinary field", kName, {vk::Space}, ""},
        {"space on the font field", kFont, {vk::Space}, " "},
        {"two letters: the earlier in the order", kName, {'B', 'A'}, "A"},
        {"letter before digit", kName, {'5', 'M'}, "M"},
        {"Backspace empties, then the letter", kName, {vk::Back, 'M'}, "M"},
    };
    for (const TypingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Both buffers start at "X" in each case, so the result shows exactly what the case
        // appended.
        std::strcpy(TextInputs.IplNameInput, "X");
        std::strcpy(Settings.TextFont, "X");
        OpenPage(c.field);
        // The page's first run after OpenPage, before any key is pressed.
        RunFrame();
        Tap(c.keys);
        const char* buffer = c.field == kFont ? Settings.TextFont : TextInputs.IplNameInput;
        const bool emptied = *c.keys.begin() == vk::Back;
        EXPECT_EQ(std::string(buffer), (emptied ? "" : "X") + std::string(c.typed));
        for (int key : c.keys) game.QueryKey(key);  // presses no query took stay pending: drop them
        MenuState.MenuLevel = 1;
    }
}

TEST_F(MenuPagesTest, TextFieldLeavesLaterKeysForLaterRunsAndForTheKeyPoller) {
    OpenPage(kName);
    RunFrame();
    EXPECT_EQ(MenuState.ActivePage, 31);
    // 'A' is typed in the Tap's own frame; 'B' stays pending and is typed on the next run.
    Tap({'A', 'B'});
    EXPECT_STREQ(TextInputs.IplNameInput, "A");
    RunFrame();
    EXPECT_STREQ(TextInputs.IplNameInput, "AB");
    const auto typed = Shown("AB");
    const auto prompt = Shown("Press NUM5 to spawn");
    ASSERT_TRUE(typed && prompt);
    // The buffer stands in the first row under the field and the prompt in the second (35 pixels
    // per row).
    EXPECT_EQ(typed->y, 35);
    EXPECT_EQ(prompt->y, 70);

    // The digit 0 typed here does not reach the key poller's hotkey on it ...
    Tap({'0'});
    EXPECT_STREQ(TextInputs.IplNameInput, "AB0");
    // The field took the 0, so the poller's hotkey on 0 did not fire.
    EXPECT_EQ(Settings.AlwaysGod, 0);
    // ... but a 0 pressed with a letter waits, and the key poller takes it.
    Tap({'W', '0'});
    EXPECT_STREQ(TextInputs.IplNameInput, "AB0W");
    // The field took 'W', since letters come first, and left the 0 for the poller, which switched
    // AlwaysGod on.
    EXPECT_EQ(Settings.AlwaysGod, 1);
}

TEST_F(MenuPagesTest, TextFieldHoldsAtMostSixtyThreeCharacters) {
    std::memset(TextInputs.IplNameInput, 'K', 62);
    OpenPage(kName);
    // This Tap's frame is the page's first run: 62 K's plus Q make 63 characters, the most the
    // field holds, so the 'W' after it is dropped.
    Tap({'Q'});
    EXPECT_EQ(std::strlen(TextInputs.IplNameInput), 63u);
    Tap({'W'});
    EXPECT_EQ(std::string(TextInputs.IplNameInput), std::string(62, 'K') + "Q");
    // Backspace empties the whole buffer rather than removing one character.
    Tap({vk::Back});
    EXPECT_STREQ(TextInputs.IplNameInput, "");
}

TEST_F(MenuPagesTest, TextFieldWithoutPromptShowsItsBufferInTheValueColumnOnly) {
    OpenPage(kTexture);
    Tap({'T'});
    RunFrame();
    // kInertPage is written as the page's code, and the page draws no prompt or rows of its own in
    // column 3.
    EXPECT_EQ(MenuState.ActivePage, kInertPage);
    const auto value = Shown("T");
    ASSERT_TRUE(value);
    EXPECT_EQ(value->x, kColumn3);  // the value column beside the entry row
    // The value row sits beside the Texture entry: kTexture is 9, so y = 35 * 10 = 350.
    EXPECT_EQ(value->y, 35 * (kTexture + 1));
    EXPECT_EQ(value->color, Settings.TextColor1);
    EXPECT_EQ(Screen().size(), 20u + 14u + 1u);  // title, categories, entries and the one value
}

TEST_F(MenuPagesTest, ImmediateEntryActsOnceAndReturnsToColumnTwoInTheSameRun) {
    OpenPage(kWarp);
    // OpenPage leaves the menu at column 3; the page acts on the next run.
    EXPECT_EQ(MenuState.MenuLevel, 2);
    RunFrame();
    EXPECT_EQ(SpawnOptions.WarpIntoSpawnedCar, 0);
    // Column 2 drew "Warp On", so the flag was on; the run switched it to 0 and went back to
    // column 2 in the same run.
    EXPECT_EQ(MenuState.MenuLevel, 1);
    EXPECT_TRUE(Shown("Warp On"));  // column 2 was drawn before the switch
    RunFrame();
    EXPECT_TRUE(Shown("Warp Off"));
    EXPECT_EQ(SpawnOptions.WarpIntoSpawnedCar, 0);
    Tap({vk::Numpad5});
    // Numpad5 in column 2 opens the page again, and its next run switches the flag back to 1.
    RunFrame();
    EXPECT_EQ(SpawnOptions.WarpIntoSpawnedCar, 1);

    OpenPage(kCount);
    RunFrame();
    RunFrame();
    // The first run goes back to column 2, so the second frame does not run the action again.
    EXPECT_EQ(g_actionRuns, 1);

    OpenPage(kNoAction);
    RunFrame();
    // A page with only a code writes it and goes back to column 2 at once.
    EXPECT_EQ(MenuState.ActivePage, 62);
    EXPECT_EQ(MenuState.MenuLevel, 1);
}

TEST_F(MenuPagesTest, InformationPageFallsBackToColumnTwoAndDrawsItsRowsThere) {
    MenuState.SelTop = 1;
    Tap({vk::Numpad5});
    // The Info section has three rows, so up from row 0 wraps to row 2.
    Tap({vk::Numpad8});
    RunFrame();
    EXPECT_EQ(MenuState.SelSub, 2);
    EXPECT_EQ(Highlighted(kColumn2), "Info 2");
    Tap({vk::Numpad5});
    EXPECT_EQ(MenuState.MenuLevel, 2);
    RunFrame();
    // An information page has no third column, so its run drops back to column 2 and keeps the
    // highlight on the entry.
    EXPECT_EQ(MenuState.MenuLevel, 1);
    EXPECT_EQ(Highlighted(kColumn2), "Info 2");
}

TEST_F(MenuPagesTest, CategoriesOfTheirOwnRunTheirSectionAndEmptyOnesDrawColumnOneOnly) {
    MenuState.SelTop = 2;
    MenuState.MenuLevel = 1;
    RunFrame();
    // At column 2 a section with only a run callback calls it once in that frame.
    EXPECT_EQ(g_customRuns, 1);
    MenuState.SelTop = 3;
    MenuState.MenuLevel = 2;
    RunFrame();
    // An empty section at column 3 adds nothing to the 20 texts of the title and the categories.
    EXPECT_EQ(Screen().size(), 20u);
}

TEST_F(MenuPagesTest, CompactStyleShowsOnlyTheThirdColumnWhereColumnOneStands) {
    Settings.CompactMenu = 1;
    OpenPage(kPlaces);
    RunFrame();
    // In the compact style at column 3, the category and entry columns are not drawn.
    EXPECT_FALSE(Shown("Test"));
    EXPECT_FALSE(Shown("Places"));
    const auto title = Shown("velmar2086's MENU");
    const auto place = Shown("Grove St.");
    ASSERT_TRUE(title && place);
    // The title moves with the column-3 shift of -590, from 10 to -580.
    EXPECT_EQ(title->x, -580);
    // The Places rows stand where column 1 does, starting in the first row.
    EXPECT_EQ(place->x, 10);
    EXPECT_EQ(place->y, 35);
}

}  // namespace
