// The "Teleporting" category's column 2, the page each entry draws in column
// 3 with the code it writes, and the interior editor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "teleport/teleport_fixture.h"

namespace {

using TeleportPagesTest = TeleportFixture;
using Texts = std::vector<std::string>;

const Texts kEntries = {"World Teleports", "Set Interior ID", "Saved Teleports", "Save Coords to Slot",
                        "Horseshoes",      "Snapshots",       "Oysters"};

TEST_F(TeleportPagesTest, PlayerTeleportsIsAnEntryOnlyWhileTheMultiplayerClientIsLoaded) {
    for (const bool multiplayer : {false, true}) {
        SCOPED_TRACE(multiplayer ? "with SAMP.dll" : "without SAMP.dll");
        Start("", multiplayer);
        Texts expected = kEntries;
        if (multiplayer) expected.push_back("Player Teleports");

        game->PlayKeys("F7 NUMPAD5 .");
        EXPECT_EQ(EntryTexts(), expected);

        // Down from "Oysters": "Player Teleports" with the client, else the
        // first entry; down once more always lands on the first entry.
        game->PlayKeys("NUMPAD2 NUMPAD2 NUMPAD2 NUMPAD2 NUMPAD2 NUMPAD2 NUMPAD2 .");
        EXPECT_EQ(View().menu->SelSub, multiplayer ? 7 : 0);
        game->PlayKeys("NUMPAD2 .");
        EXPECT_EQ(View().menu->SelSub, multiplayer ? 0 : 1);
    }
}

TEST_F(TeleportPagesTest, TheEntryOfTheMultiplayerClientGoesAwayWithTheModule) {
    Start("", true);
    OpenEntry(kPlayerTeleports);
    EXPECT_EQ(View().menu->ActivePage, 56);
    game->UnloadModule("SAMP.dll");
    game->Frame();
    EXPECT_EQ(View().menu->SelSub, 0);
    EXPECT_EQ(View().menu->ActivePage, 0);
    EXPECT_EQ(EntryTexts(), kEntries);
}

struct PageCase {
    int entry;
    int code;
    Texts rows;
};

TEST_F(TeleportPagesTest, EachEntryDrawsItsPageAndWritesItsCode) {
    const PageCase cases[] = {
        {kWorldTeleports, 0, {"Grove St.", "LS Airport", "Waypoint"}},
        {kSetInteriorId, 16, {"0"}},
        {kSaveCoordsToSlot, 51, NumberedRows("Save to ")},
        {kHorseshoes, 53, NumberedRows("Horseshoe ")},
        {kSnapshots, 54, NumberedRows("Snapshot ")},
        {kOysters, 55, NumberedRows("Oyster ")},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE("entry " + std::to_string(c.entry));
        Start();
        OpenEntry(c.entry);
        EXPECT_EQ(View().menu->ActivePage, c.code);
        EXPECT_EQ(ItemTexts(), c.rows);
        EXPECT_EQ(HighlightedItem(), c.rows.front());
        EXPECT_TRUE(Moves().empty());
        EXPECT_TRUE(game->Messages().empty());
    }
}

TEST_F(TeleportPagesTest, FixedListsWrapTheCursorAtBothEnds) {
    // "Save Coords to Slot" wraps after its rows are drawn: a cursor just
    // past either end highlights nothing for that run.
    OpenEntry(kSaveCoordsToSlot);
    game->PlayKeys("NUMPAD8 .");
    EXPECT_EQ(HighlightedItem(), "");
    EXPECT_EQ(View().menu->SelItem, 49);
    game->Frame();
    EXPECT_EQ(HighlightedItem(), "Save to 50");
    game->PlayKeys("NUMPAD2 .");
    EXPECT_EQ(HighlightedItem(), "");
    EXPECT_EQ(View().menu->SelItem, 0);
    game->Frame();
    EXPECT_EQ(HighlightedItem(), "Save to 1");

    // The collectible lists wrap before they draw.
    Start();
    OpenEntry(kOysters);
    game->PlayKeys("NUMPAD8 .");
    EXPECT_EQ(HighlightedItem(), "Oyster 50");
    game->PlayKeys("NUMPAD2 .");
    EXPECT_EQ(HighlightedItem(), "Oyster 1");
}

TEST_F(TeleportPagesTest, InteriorEditorOpensOnThePlayersAreaAndAppliesEachStepOnTheNextRun) {
    game->Mem().Set<std::uint8_t>(Player() + ped::kArea, 3);
    OpenEntry(kSetInteriorId);
    EXPECT_EQ(ItemTexts(), Texts{"3"});
    game->Frame();
    ASSERT_FALSE(game->CommandsWithOpcode(0x04BB).empty());
    EXPECT_EQ(game->CommandsWithOpcode(0x04BB).back().args.at(0).i, 3);
    EXPECT_EQ(sim::CurrentInterior(*game), 3);

    // Up at 0 keeps 0.
    game->PlayKeys("NUMPAD0 .");
    game->Mem().Set<std::uint8_t>(Player() + ped::kArea, 0);
    game->PlayKeys("NUMPAD5 . NUMPAD8 .");
    EXPECT_EQ(ItemTexts(), Texts{"0"});
    EXPECT_EQ(View().editValues->InteriorId, 0);

    // Down from 0 shows 1 at once; the player and the game get it one run later.
    game->PlayKeys("NUMPAD2 .");
    EXPECT_EQ(ItemTexts(), Texts{"1"});
    EXPECT_EQ(PlayerArea(), 0);
    EXPECT_EQ(sim::CurrentInterior(*game), 0);
    game->ClearLogs();
    game->Frame();
    EXPECT_EQ(PlayerArea(), 1);
    EXPECT_EQ(sim::CurrentInterior(*game), 1);
    ASSERT_EQ(game->CommandsWithOpcode(0x04BB).size(), 1u);
    EXPECT_EQ(game->CommandsWithOpcode(0x04BB).front().args.at(0).i, 1);
}

TEST_F(TeleportPagesTest, InteriorEditorFollowsTheGameOnlyWhileColumnTwoShows) {
    OpenEntry(kSetInteriorId);
    game->PlayKeys("NUMPAD2 . NUMPAD2 .");
    EXPECT_EQ(View().editValues->InteriorId, 2);
    // The game moves the player elsewhere; the open page keeps its value and
    // puts him back in it.
    game->Mem().Set<std::uint8_t>(Player() + ped::kArea, 7);
    game->Frame();
    EXPECT_EQ(PlayerArea(), 2);
    // Back in column 2 the value follows the player again.
    game->PlayKeys("NUMPAD0");
    game->Mem().Set<std::uint8_t>(Player() + ped::kArea, 7);
    game->Frame();
    EXPECT_EQ(View().editValues->InteriorId, 7);
    EXPECT_EQ(View().menu->ActivePage, -1);
}

TEST_F(TeleportPagesTest, PlayerTeleportsListsEveryPedWithThePlayerAsLocalPlayer) {
    Start("", true);
    game->CreateEntity(sim::Pool::Ped, 7, {1.0f, 2.0f, 3.0f}, 0.0f);
    game->CreateEntity(sim::Pool::Ped, 7, {4.0f, 5.0f, 6.0f}, 0.0f);
    OpenEntry(kPlayerTeleports);
    EXPECT_EQ(View().menu->ActivePage, 56);
    EXPECT_EQ(ItemTexts(), (Texts{"Local Player", "PlayerPed 1", "PlayerPed 2"}));

    // The cursor stops at the listed peds: down from the last row wraps to
    // the first, up from the first to the last.
    game->PlayKeys("NUMPAD2 . NUMPAD2 .");
    EXPECT_EQ(HighlightedItem(), "PlayerPed 2");
    game->PlayKeys("NUMPAD2 .");
    EXPECT_EQ(HighlightedItem(), "Local Player");
    game->PlayKeys("NUMPAD8 .");
    EXPECT_EQ(HighlightedItem(), "PlayerPed 2");
}

}  // namespace
