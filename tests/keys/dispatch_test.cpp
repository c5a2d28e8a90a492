// The action dispatcher in the loaded plug-in: select on the third column
// runs the page code's action once, a code without an action does nothing,
// and a list position that the list window moved past an end is wrapped
// before the action takes it.
#include <gtest/gtest.h>

#include "keys/keys_fixture.h"

namespace {

using DispatchTest = KeysFixture;

TEST_F(DispatchTest, SelectInColumnTwoOpensThePageInsteadOfActing) {
    OpenMenuAt(1, 2, 6);
    Menu().ActivePage = kSavedCarPage;
    RunSavedCarRow(2);  // with the page shown, select switches the row
    EXPECT_EQ(View().settings->SavedCarGod, 1);

    OpenMenuAt(1, 2, 6);
    Menu().ActivePage = kSavedCarPage;  // left over from an earlier page
    game.Tap({vk::Numpad5});
    EXPECT_EQ(Menu().MenuLevel, 2);
    EXPECT_EQ(View().settings->SavedCarGod, 1);
}

TEST_F(DispatchTest, CodesWithoutAnActionDoNothing) {
    const GameAddr car = PlayerInNewVehicle();
    for (std::int32_t code : {-1, 47, 62, 9999992, 70, -7}) {
        SCOPED_TRACE(code);
        // A value row of the "Weapon Info Editor" leaves the code as it is.
        OpenMenuAt(2, 17, 2, 0);
        Menu().ActivePage = code;
        ASSERT_NO_THROW(game.Tap({vk::Numpad5}));
        EXPECT_EQ(Menu().ActivePage, code);
        EXPECT_EQ(Menu().MenuLevel, 2);
    }
    EXPECT_EQ(*View().savedCar, -1);
    EXPECT_TRUE(game.Messages().empty());
    EXPECT_NE(game.HandleOf(car), -1);
}

TEST_F(DispatchTest, AListPositionOnePastAnEndIsWrappedBeforeTheAction) {
    struct Case {
        const char* name;
        int code, top, sub;
        std::int32_t ListPositionsRecord::*position;
        std::int32_t before, after;
    };
    const Case cases[] = {
        {"weather past the end", 22, 6, 3, &ListPositionsRecord::WeatherSel, 256, 0},
        {"weather before the start", 22, 6, 3, &ListPositionsRecord::WeatherSel, -1, 255},
        {"car colour past the end", 7, 2, 1, &ListPositionsRecord::CarColorSel, 256, 0},
        {"cutscene before the start", 64, 3, 5, &ListPositionsRecord::CutsceneSel, -1, 156},
        {"prop list past the end", 26, 9, 0, &ListPositionsRecord::ObjectListPos, 14535, 0},
        {"object entry without the list", 26, 9, 1, &ListPositionsRecord::ObjectListPos, 14535, 14535},
        {"handling car past the end", 69, 18, 0, &ListPositionsRecord::VehSel, 204, 0},
        {"handling input without the list", 69, 18, 1, &ListPositionsRecord::VehSel, 204, 204},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenMenuAt(2, c.top, c.sub, 5);
        Menu().ActivePage = c.code;
        View().lists->*c.position = c.before;
        game.Tap({vk::Numpad5});
        EXPECT_EQ(View().lists->*c.position, c.after);
    }
}

TEST_F(DispatchTest, CarSpawningActsOnTheHighlightedEntryAfterTheListMovedPastItsEnd) {
    // The list stands on its last entry and the cursor moved down: the window
    // shows the first entry highlighted at position 212 until its next run.
    OpenMenuAt(2, 1, 0, 6);
    View().lists->VehSel = 211;
    game.Tap({vk::Numpad5});
    EXPECT_EQ(Menu().ActivePage, 1);
    EXPECT_EQ(View().lists->VehSel, 0);
}

}  // namespace
