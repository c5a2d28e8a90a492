// The Clothes "Set" entry, the mission start and cancel, and the Player Stats
// action, as the game sees them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "weapons/trainer_pages_fixture.h"

namespace {

using Texts = std::vector<std::string>;
using ClothesMissionsStatsTest = TrainerPagesFixture;

// Entry index of "Set" in the Clothes category.
constexpr int kClothesSetEntry = 3;
// Printed when a rebuild is asked for while the player wears a ped model.
constexpr const char* kPedModelWarning = "WARNING: Tried to rebuild player with ped model!";

TEST_F(ClothesMissionsStatsTest, ClothesSetPutsTheClothesOnAndRebuildsThePlayer) {
    struct Case {
        const char* texture;
        const char* model;
        int bodyPart;
        std::uint16_t pedModel;
        Texts effects;
        Texts messages;
    };
    // The texture, model and body part typed into the inputs reach the 087B effect in that order,
    // after a 0; empty strings and body part 17 pass through unchanged.
    const Case cases[] = {
        {"vest", "vest", 0, 0, {"087B 0 \"vest\" \"vest\" 0", "070D 0"}, {"Set"}},
        {"", "", 17, 0, {"087B 0 \"\" \"\" 17", "070D 0"}, {"Set"}},
        // With a ped model the rebuild is refused; the clothes command has run.
        {"hoodyagrey", "hoodyA", 0, 7, {"087B 0 \"hoodyagrey\" \"hoodyA\" 0"}, {kPedModelWarning, "Set"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texture);
        Start();
        std::strcpy(View().textInputs->ClothesTextureInput, c.texture);
        std::strcpy(View().textInputs->ClothesModelInput, c.model);
        View().editValues->ClothesBodyPart = c.bodyPart;
        WearPedModel(c.pedModel);
        OpenImmediate(kClothesCategory, kClothesSetEntry);
        // Two frames after opening the entry, the menu is back at level 1.
        game->PlayKeys(". .");
        EXPECT_EQ(Effects(), c.effects);
        EXPECT_EQ(MessageTexts(), c.messages);
        EXPECT_EQ(View().menu->MenuLevel, 1);
        // The world's clothes and rebuild count are checked only when no ped model blocked the
        // rebuild.
        if (c.pedModel == 0) {
            EXPECT_EQ(World().clothes.at(c.bodyPart).texture, c.texture);
            EXPECT_EQ(World().playerRebuilds, 1);
        }
    }
}

TEST_F(ClothesMissionsStatsTest, MissionsStartWithTheMessageAndCancelWithout) {
    View().editValues->MissionNumber = 0;
    Open(kMissionsCategory, 0);
    game->PlayKeys("NUMPAD5");
    // Each start sends 045C, then 0417 with the mission number from the edit value.
    EXPECT_EQ(Effects(), (Texts{"045C", "0417 0"}));
    EXPECT_EQ(MessageTexts(), Texts{"Mission #0 Started"});
    EXPECT_EQ(World().startedMission, 0);

    // Three rows down from mission 0 starts mission 3.
    game->PlayKeys("NUMPAD2 NUMPAD2 NUMPAD2 NUMPAD5");
    EXPECT_EQ(World().startedMission, 3);
    EXPECT_EQ(MessageTexts().back(), "Mission #3 Started");

    // "Cancel Current Mission" fails the mission once when opened, without a message.
    game->ClearLogs();
    // NUMPAD0 goes back, one row down opens "Cancel Current Mission", and three frames pass; only
    // one 045C comes out.
    game->PlayKeys("NUMPAD0 NUMPAD2 NUMPAD5 . . .");
    EXPECT_EQ(Effects(), Texts{"045C"});
    EXPECT_TRUE(game->Messages().empty());
    EXPECT_EQ(View().menu->MenuLevel, 1);
    // Three in total: the two starts before the cancel and the cancel itself.
    EXPECT_EQ(World().missionsFailed, 3);
}

TEST_F(ClothesMissionsStatsTest, PlayerStatsSetTheStatOfTheEntryThenRebuild) {
    struct Case {
        int entry;
        float value;
        std::uint16_t pedModel;
        Texts effects;
        Texts messages;
    };
    // Entries 0 to 6 set stats 21 to 25, 68 and 160 in turn, each to StatValue, followed by 070D.
    const Case cases[] = {
        {0, 100.0f, 0, {"062A 21 100", "070D 0"}, {"Set"}},
        {1, 1.0f, 0, {"062A 22 1", "070D 0"}, {"Set"}},
        {2, 2.0f, 0, {"062A 23 2", "070D 0"}, {"Set"}},
        {3, 3.0f, 0, {"062A 24 3", "070D 0"}, {"Set"}},
        {4, 4.0f, 0, {"062A 25 4", "070D 0"}, {"Set"}},
        {5, 10000.0f, 0, {"062A 68 10000", "070D 0"}, {"Set"}},
        {6, 6.0f, 0, {"062A 160 6", "070D 0"}, {"Set"}},
        // A ped model as the player's model: the stat is set, the rebuild refused.
        {5, 500.0f, 7, {"062A 68 500"}, {kPedModelWarning, "Set"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("entry " + std::to_string(c.entry));
        Start();
        View().editValues->StatValue = c.value;
        WearPedModel(c.pedModel);
        Open(kPlayerStatsCategory, c.entry);
        game->PlayKeys("NUMPAD5");
        EXPECT_EQ(Effects(), c.effects);
        EXPECT_EQ(MessageTexts(), c.messages);
        // The stats entries act without leaving the page, so the menu stays at level 2.
        EXPECT_EQ(View().menu->MenuLevel, 2);
    }
}

// Without a player ped, "Set" sends no clothes command at all, while a stat is still set and only
// the rebuild and its warning are dropped.
TEST_F(ClothesMissionsStatsTest, WithoutAPlayerPedClothesSetDoesNothingAndStatsSkipTheRebuild) {
    Reach(kClothesCategory, kClothesSetEntry);
    game->RemoveEntity(Player());
    game->ClearLogs();
    ASSERT_NO_THROW(game->PlayKeys("NUMPAD5 . ."));
    EXPECT_TRUE(Effects().empty());
    EXPECT_TRUE(game->Messages().empty());

    Start();
    View().editValues->StatValue = 9.0f;
    Open(kPlayerStatsCategory, 0);
    game->RemoveEntity(Player());
    ASSERT_NO_THROW(game->PlayKeys("NUMPAD5"));
    EXPECT_EQ(Effects(), Texts{"062A 21 9"});
    EXPECT_EQ(MessageTexts(), Texts{"Set"});
}

}  // namespace
