// "Play Sounds" and "Current Animations" through the keys: the sound number
// stepped in column 2, armed, requested, waited for and played; and the rows
// of the animations the player's ped plays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/sim/info_world.h"
#include "trainer/category_fixture.h"

namespace {

using Texts = std::vector<std::string>;
using PlaySoundsTest = CategoryFixture;
using CurrentAnimationsTest = CategoryFixture;

// NUMPAD4 subtracts 1000 and NUMPAD6 adds 1000, while down and up step by one: 0, -1000, -999,
// -998, -999, 1, 1001; the single row keeps the cursor at 0.
TEST_F(PlaySoundsTest, TheCursorAndTheValueKeysStepTheSoundNumber) {
    OpenCategory(kPlaySounds);
    EXPECT_EQ(EntryTexts(), (Texts{"Sound ID: 0"}));
    game->PlayKeys("NUMPAD4 .");
    EXPECT_EQ(EntryTexts(), (Texts{"Sound ID: -1000"}));
    game->PlayKeys("NUMPAD2 . NUMPAD2 . NUMPAD8 . NUMPAD6 . NUMPAD6 .");
    EXPECT_EQ(EntryTexts(), (Texts{"Sound ID: 1001"}));
    EXPECT_EQ(Menu().SelSub, 0);
    EXPECT_EQ(Menu().SoundArmed, 1);
    // Stepping alone leaves the sound armed and plays nothing.
    EXPECT_TRUE(sim::Info().soundsPlayed.empty());
}

TEST_F(PlaySoundsTest, SelectRequestsTheSoundOnceAndPlaysItWhenLoaded) {
    OpenCategory(kPlaySounds);
    // Steps 0 to 1000 to 1001, then selects.
    game->PlayKeys("NUMPAD6 . NUMPAD2 . NUMPAD5");
    // The first run at MenuLevel 2 requests the sound; the game loads it
    // between two frames.
    game->Frame();
    EXPECT_EQ(ItemTexts(), (Texts{"Loading..."}));
    EXPECT_EQ(Menu().SoundArmed, 0);
    ASSERT_EQ(game->CommandsWithOpcode(0x03CF).size(), 1u);
    // The request carries the two arguments 1 and 1001.
    EXPECT_EQ(game->CommandsWithOpcode(0x03CF)[0].args, (std::vector<sim::Value>{sim::Value::OfInt(1), sim::Value::OfInt(1001)}));
    game->Frame();
    // The second frame finds the sound loaded, plays it once and returns to column 2 without a
    // second request.
    EXPECT_EQ(sim::Info().soundsPlayed, (std::vector<std::int32_t>{1001}));
    EXPECT_EQ(MessageTexts(), (Texts{"Played"}));
    EXPECT_EQ(Menu().MenuLevel, 1);
    EXPECT_EQ(game->CommandsWithOpcode(0x03CF).size(), 1u);
    game->Frame();
    // The sound is armed again one frame after it played.
    EXPECT_EQ(Menu().SoundArmed, 1);
}

TEST_F(PlaySoundsTest, ASoundTheGameDoesNotKnowLoadsForeverAndBackArmsAgain) {
    OpenCategory(kPlaySounds);
    // -1000 never loads: each of the three runs logs 0x03D0 once, 0x03D1 is never logged, and the
    // request stays single.
    game->PlayKeys("NUMPAD4 . NUMPAD5 . . .");
    EXPECT_EQ(ItemTexts(), (Texts{"Loading..."}));
    EXPECT_EQ(game->CommandsWithOpcode(0x03CF).size(), 1u);
    EXPECT_EQ(game->CommandsWithOpcode(0x03D0).size(), 3u);
    EXPECT_TRUE(game->CommandsWithOpcode(0x03D1).empty());
    EXPECT_EQ(Menu().ActivePage, -1);
    // Back then select again sends a second request; nothing is ever reported as played.
    game->PlayKeys("NUMPAD0 . NUMPAD5 .");
    EXPECT_EQ(game->CommandsWithOpcode(0x03CF).size(), 2u);
    EXPECT_TRUE(game->Messages().empty());
}

TEST_F(CurrentAnimationsTest, RowsListThePlayedAnimationsInListOrderWithTheirTimes) {
    OpenCategory(kCurrentAnimations);
    game->Frame();
    EXPECT_TRUE(EntryTexts().empty());
    // A run logs 1741 calls of 0x0611 even while no animation plays.
    EXPECT_EQ(game->CommandsWithOpcode(0x0611).size(), 1741u);
    EXPECT_TRUE(game->CommandsWithOpcode(0x0613).empty());
    // Keyed by the player's ped address, from animation name to time.
    auto& played = sim::Info().animations[Player()];
    played["XPRESSSCRATCH"] = 0.5f;  // the last of the list
    played["ABSEIL"] = 1.25f;
    played["NOT_IN_THE_LIST"] = 2.0f;
    game->Frame();
    // Rows come out in the list's order rather than insertion order, and names outside the list
    // are dropped.
    EXPECT_EQ(EntryTexts(), (Texts{"ABSEIL, Time: 1.25", "XPRESSSCRATCH, Time: 0.5"}));
    // Select falls back to column 2 on the next run.
    game->PlayKeys("NUMPAD5 .");
    EXPECT_EQ(Menu().MenuLevel, 1);
    EXPECT_EQ(Menu().ActivePage, -1);
}

TEST_F(CurrentAnimationsTest, WithoutAPlayerPedNothingIsAsked) {
    game->RemoveEntity(Player());
    OpenCategory(kCurrentAnimations);
    game->Frame();
    EXPECT_TRUE(EntryTexts().empty());
    // Without a ped not one animation is asked about.
    EXPECT_TRUE(game->CommandsWithOpcode(0x0611).empty());
}

}  // namespace
