// The "Handling Editor" through the keys: the entry of the chosen identifier
// shown and edited in place, the two ways to choose it, held steps, and an
// identifier the game does not know.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "host/sim/edited_records.h"
#include "trainer/category_fixture.h"

namespace {

using Texts = std::vector<std::string>;

constexpr int kSelectCar = 0;
constexpr int kInputCar = 1;
constexpr std::uint32_t kEntrySize = 224;
constexpr int kEntryCount = 210;

class HandlingEditorTest : public CategoryFixture {
protected:
    GameAddr Entry(const std::string& identifier) const { return sim::HandlingEntry(sim::HandlingIndexOf(identifier)); }

    // The whole table, to see that nothing was written.
    std::vector<std::uint8_t> TableBytes() const {
        std::vector<std::uint8_t> bytes(kEntrySize * kEntryCount);
        game->Mem().Read(sim::HandlingEntry(0), bytes.data(), static_cast<std::uint32_t>(bytes.size()));
        return bytes;
    }

    // The text drawn on the title line at the x of column 2.
    std::string SelectedLine() const {
        for (const MenuText& text : MenuTexts(*game))
            if (text.x == 300 && text.y == 0) return text.text;
        return {};
    }
};

TEST_F(HandlingEditorTest, ColumnTwoShowsTheEntryOfTheSelectedIdentifier) {
    const GameAddr admiral = Entry("ADMIRAL");
    game->Mem().Set<float>(admiral + 0x08, 2.5f);
    game->Mem().Set<float>(admiral + 0x14, -0.25f);
    OpenCategory(kHandlingEditor);
    EXPECT_EQ(SelectedLine(), "Selected: ADMIRAL");
    EXPECT_EQ(EntryTexts(),
              (Texts{"Selected: ADMIRAL", "Select Car", "Input Car", "Vehicle ID: 42", "Mass: 1500", "Unknown 8: 2.5",
                     "Turn Mass: 4000", "Drag Mult: 2", "COM X: -0.25", "COM Y: 0", "COM Z: -0.2",
                     "Percent Submerged: 75", "Bouyancy Constant: 1", "Traction Mult: 0.7",
                     "Brake Deceleration: 0.25", "Brake Bias: 0.5"}));
    game->PlayKeys("NUMPAD8 .");
    EXPECT_EQ(Menu().SelSub, 14);
    game->PlayKeys("NUMPAD2 .");
    EXPECT_EQ(Menu().SelSub, 0);
}

struct StepCase {
    int row;
    std::uint32_t offset;
    bool isFloat;
    const char* keys;
    double expected;  // the field after the keys
};

float DoubleSteps(float value, double step, int count) {
    for (int i = 0; i < count; ++i) value = static_cast<float>(static_cast<double>(value) + step);
    return value;
}

TEST_F(HandlingEditorTest, EachValueRowStepsPerPressAndPerRunWhileAValueKeyIsHeld) {
    const StepCase cases[] = {
        {2, 0x00, false, "NUMPAD2", 43},
        {3, 0x04, true, "NUMPAD8", 1499.0f},
        {5, 0x0C, true, "NUMPAD2", DoubleSteps(4000.0f, 0.1, 1)},
        {5, 0x0C, true, "NUMPAD6*3", 4003.0f},
        {9, 0x1C, true, "NUMPAD4*2", DoubleSteps(-0.2f, -0.1, 2)},
        {10, 0x20, false, "NUMPAD2", 76},
        {13, 0x94, true, "NUMPAD2", DoubleSteps(0.25f, 0.0001, 1)},
        {13, 0x94, true, "NUMPAD6*10", DoubleSteps(0.25f, 0.01, 10)},
        {14, 0x98, true, "NUMPAD8", DoubleSteps(0.5f, -0.01, 1)},
        {14, 0x98, true, "NUMPAD4*5", DoubleSteps(0.5f, -0.1, 5)},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.row) + " " + c.keys);
        Start();
        OpenEntry(kHandlingEditor, c.row);
        EXPECT_EQ(Menu().ActivePage, 69);
        const GameAddr admiral = Entry("ADMIRAL");
        // A held key steps on every run it is down; a press steps on the run after it.
        game->PlayKeys(c.keys);
        if (std::string(c.keys).find('*') == std::string::npos) game->PlayKeys(".");
        if (c.isFloat) EXPECT_EQ(game->Mem().Get<float>(admiral + c.offset), static_cast<float>(c.expected));
        else if (c.offset == 0x20) EXPECT_EQ(game->Mem().Get<std::uint8_t>(admiral + c.offset), c.expected);
        else EXPECT_EQ(game->Mem().Get<std::int32_t>(admiral + c.offset), c.expected);
        EXPECT_EQ(Menu().SelItem, 0);
        EXPECT_TRUE(ItemTexts().empty());
    }
}

TEST_F(HandlingEditorTest, SmallFieldsWrapWithinTheirWidth) {
    const GameAddr admiral = Entry("ADMIRAL");
    game->Mem().Set<std::uint8_t>(admiral + 0x20, 0);
    game->Mem().Set<std::int32_t>(admiral + 0x00, std::numeric_limits<std::int32_t>::max());
    OpenEntry(kHandlingEditor, 10);
    game->PlayKeys("NUMPAD8 .");
    EXPECT_EQ(EntryAt(10), "Percent Submerged: 255");
    game->PlayKeys("NUMPAD0 NUMPAD8 . NUMPAD8 . NUMPAD8 . NUMPAD8 . NUMPAD8 . NUMPAD8 . NUMPAD8 . NUMPAD8 . NUMPAD5 . NUMPAD2 .");
    EXPECT_EQ(Menu().SelSub, 2);
    EXPECT_EQ(EntryAt(2), "Vehicle ID: -2147483648");
}

TEST_F(HandlingEditorTest, SelectCarChoosesFromTheListAndInputCarFollowsTheBuffer) {
    OpenEntry(kHandlingEditor, kSelectCar);
    EXPECT_EQ(Menu().ActivePage, 69);
    // Entered with the cursor on row 0: the list steps back one, around "ZR350" at the end.
    EXPECT_EQ(ItemTexts().size(), 11u);
    EXPECT_EQ(HighlightedItem(), "ZR350");
    game->PlayKeys("NUMPAD2 . NUMPAD5 .");
    EXPECT_STREQ(View().editValues->HandlingCarName, "ADMIRAL");
    EXPECT_EQ(MessageTexts(), (Texts{"Set"}));
    game->PlayKeys("NUMPAD2 . NUMPAD5 .");
    EXPECT_STREQ(View().editValues->HandlingCarName, "ALPHA");
    EXPECT_EQ(SelectedLine(), "Selected: ALPHA");
    EXPECT_EQ(EntryAt(2), "Vehicle ID: " + std::to_string(sim::HandlingIndexOf("ALPHA")));

    game->PlayKeys("NUMPAD0 NUMPAD2 NUMPAD5 . B . A . N . S . H . E . E . NUMPAD5 .");
    EXPECT_EQ(ItemTexts(), (Texts{"BANSHEE", "Press NUM5 to spawn"}));
    EXPECT_EQ(View().editValues->HandlingCarName, View().textInputs->CustomModelInput);
    game->PlayKeys("NUMPAD0 .");
    EXPECT_EQ(EntryAt(2), "Vehicle ID: 27");
    // Typed later, on the Spawn pages or here: the editor follows the buffer.
    game->PlayKeys("NUMPAD5 . BACK . Z . R . 3 . 5 . 0 . NUMPAD0 .");
    EXPECT_EQ(SelectedLine(), "Selected: ZR350");
    EXPECT_EQ(EntryAt(2), "Vehicle ID: 57");
}

TEST_F(HandlingEditorTest, AnIdentifierTheGameDoesNotKnowShowsLabelsAndEditsNothing) {
    const std::vector<std::uint8_t> before = TableBytes();
    OpenEntry(kHandlingEditor, kInputCar);
    game->PlayKeys("BACK . NUMPAD5 . NUMPAD0 .");  // the empty identifier
    EXPECT_EQ(SelectedLine(), "Selected: ");
    EXPECT_EQ(EntryAt(2), "Vehicle ID:");
    EXPECT_EQ(EntryAt(14), "Brake Bias:");
    for (int row = 2; row <= 14; ++row) {
        game->PlayKeys("NUMPAD2 NUMPAD5 . NUMPAD2 . NUMPAD8 . NUMPAD6*2 NUMPAD4*2 NUMPAD0 .");
    }
    // Typed into the buffer the editor follows, then a step on "Vehicle ID".
    game->PlayKeys("NUMPAD2 NUMPAD2 . NUMPAD5 . X . Y . NUMPAD0 NUMPAD2 NUMPAD5 . NUMPAD2 . NUMPAD0 .");
    EXPECT_STREQ(View().editValues->HandlingCarName, "XY");
    EXPECT_EQ(EntryAt(2), "Vehicle ID:");
    EXPECT_EQ(TableBytes(), before);
}

}  // namespace

namespace {

// The rows and the page of one run share one look-up of the entry.
TEST_F(HandlingEditorTest, ARunOfTheCategoryLooksTheEntryUpOnce) {
    constexpr GameAddr kHandlingIndexRoutine = 0x6F4FD0;
    for (int entry : {kSelectCar, 3, 14}) {
        Start();
        OpenEntry(kHandlingEditor, entry);
        game->PlayKeys(".");
        int lookups = 0;
        for (const sim::RoutineLogEntry& call : game->RoutineLog())
            if (call.address == kHandlingIndexRoutine && call.frame == game->FrameNumber()) ++lookups;
        EXPECT_EQ(lookups, 1) << "entry " << entry;
        EXPECT_EQ(SelectedLine(), "Selected: ADMIRAL");
    }
}

}  // namespace
