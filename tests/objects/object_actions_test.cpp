// The object spawner and the object actions through the keys: what the game
// is told, what stands in the world, and the object table afterwards.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "objects/object_fixture.h"

namespace {

using ObjectActionsTest = ObjectFixture;
using Lines = std::vector<std::string>;

constexpr std::uint32_t kStaticVisibleColliding =
    entity::kFlagStatic | entity::kFlagVisible | entity::kFlagUsesCollision;

TEST_F(ObjectActionsTest, PropListSpawnsAStaticVisibleObjectTwoUnitsInFront) {
    OpenEntry(kPropList);
    SpawnFromList(kBarrelPosition);

    EXPECT_EQ(Effects(), (Lines{"07DE 1225", "0247 1225", "0248 1225", "0247 1225", "0107 1225 100 202 10 -> 1",
                                "0177 1 0", "0550 1 1", "0750 1 1", "0382 1 1"}));
    ASSERT_EQ(Objects().size(), 1u);
    const GameAddr object = Objects()[0];
    EXPECT_EQ(game->Model(object), kBarrelModel);
    EXPECT_EQ(Flags(object) & kStaticVisibleColliding, kStaticVisibleColliding);
    EXPECT_EQ(Spawner().SpawnedObjects[0], kFirstObject);
    EXPECT_EQ(Spawner().NextObjectSlot, 1);
    EXPECT_EQ(Spawner().SelectedObject, 0);

    SpawnFromList(kRockPosition);
    EXPECT_EQ(Spawner().SpawnedObjects[1], kSecondObject);
    EXPECT_EQ(Spawner().NextObjectSlot, 2);
    EXPECT_EQ(Spawner().SelectedObject, 1);
}

struct HeadingCase {
    float heading;
    sim::Vec3 at;
};

TEST_F(ObjectActionsTest, TheObjectStandsInFrontOfThePlayerAndFacesHisWay) {
    const HeadingCase cases[] = {
        {0.0f, {100.0f, 202.0f, 10.0f}},
        {90.0f, {98.0f, 200.0f, 10.0f}},
        {180.0f, {100.0f, 198.0f, 10.0f}},
        {270.0f, {102.0f, 200.0f, 10.0f}},
    };
    for (const HeadingCase& c : cases) {
        SCOPED_TRACE(c.heading);
        Start();
        game->SetHeadingDegrees(Player(), c.heading);
        Spawn();
        ASSERT_EQ(Objects().size(), 1u);
        const sim::Vec3 at = game->Position(Objects()[0]);
        EXPECT_NEAR(at.x, c.at.x, 1e-4);
        EXPECT_NEAR(at.y, c.at.y, 1e-4);
        EXPECT_FLOAT_EQ(at.z, c.at.z);
        EXPECT_NEAR(game->HeadingDegrees(Objects()[0]), c.heading, 1e-3);
        EXPECT_FLOAT_EQ(Spawner().ObjectSpawnHeading, c.heading);
    }
}

struct NameCase {
    const char* typed;
    int model;  // 0: nothing spawned
};

TEST_F(ObjectActionsTest, ManualInputSpawnsTheTypedModelOrSaysItIsInvalid) {
    const NameCase cases[] = {{"BARREL4", kBarrelModel}, {"kmb_rock", kRockModel}, {"NOPE", 0}, {"", 0}};
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.typed);
        Start();
        OpenEntry(kManualInput);
        std::strcpy(View().textInputs->ObjectNameInput, c.typed);
        game->PlayKeys("NUMPAD5");
        if (c.model == 0) {
            EXPECT_EQ(Objects().size(), 0u);
            EXPECT_EQ(MessageTexts(), (Lines{"Model invalid"}));
            EXPECT_EQ(Effects(), Lines{});
        } else {
            ASSERT_EQ(Objects().size(), 1u);
            EXPECT_EQ(game->Model(Objects()[0]), c.model);
            EXPECT_EQ(MessageTexts(), Lines{});
        }
    }
}

// A ped's or a vehicle's model would reach the game's object creation, which
// takes neither: refused before the game is asked, typed or from the list.
TEST_F(ObjectActionsTest, PedAndVehicleModelsAreRefusedBeforeTheGameIsAsked) {
    struct Case {
        const char* typed;  // null: chosen from "Prop List" at `position`
        int position;
    };
    const Case cases[] = {{"M A L E 0 1", 0}, {"S P E C I A L 0 1", 0}, {"A D M I R A L", 0},
                          {nullptr, 136 /* "Admiral" */}, {nullptr, 237 /* "Alpha" */}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed ? c.typed : std::to_string(c.position));
        Start();
        if (c.typed) {
            OpenEntry(kManualInput);
            game->PlayKeys(std::string(c.typed) + " NUMPAD5");
        } else {
            OpenEntry(kPropList);
            SpawnFromList(c.position);
        }
        EXPECT_EQ(MessageTexts(), (Lines{"Model invalid"}));
        EXPECT_EQ(Effects(), Lines{});
        EXPECT_EQ(Objects().size(), 0u);
        EXPECT_EQ(Spawner().NextObjectSlot, 0);
    }
}

TEST_F(ObjectActionsTest, ATypedNameSpawnsThroughTheKeys) {
    OpenEntry(kManualInput);
    game->PlayKeys("B A R R E L 4 NUMPAD5");
    ASSERT_EQ(Objects().size(), 1u);
    EXPECT_EQ(game->Model(Objects()[0]), kBarrelModel);
}

TEST_F(ObjectActionsTest, AFullTableSaysSoAndCreatesNothing) {
    const GameAddr other = game->CreateEntity(sim::Pool::Object, kRockModel, {0, 0, 0}, 0.0f);
    for (std::int32_t& slot : Spawner().SpawnedObjects) slot = game->HandleOf(other);
    Spawner().NextObjectSlot = 512;
    OpenEntry(kPropList);
    SpawnFromList(kBarrelPosition);
    EXPECT_EQ(MessageTexts(), (Lines{"512 objects reached, can't spawn more"}));
    EXPECT_EQ(Spawner().NextObjectSlot, 512);
    EXPECT_EQ(Objects().size(), 1u);
}

TEST_F(ObjectActionsTest, ARescanFindsTheHighestFreeSlotForTheNextSpawn) {
    const GameAddr other = game->CreateEntity(sim::Pool::Object, kRockModel, {0, 0, 0}, 0.0f);
    for (std::int32_t& slot : Spawner().SpawnedObjects) slot = game->HandleOf(other);
    Spawner().SpawnedObjects[3] = -1;
    Spawner().SpawnedObjects[40] = -1;
    Spawner().NextObjectSlot = 512;
    OpenEntry(kPropList);

    struct Step {
        Lines messages;
        int next;
        int filled;  // -1: nothing created
    };
    const Step steps[] = {
        {{"512 objects reached but found empty slot, try again"}, 40, -1},
        {{}, 41, 40},
        {{"Next slot was occupied but found empty slot, try again"}, 3, -1},
        {{}, 4, 3},
    };
    for (const Step& step : steps) {
        game->ClearLogs();
        const std::size_t before = Objects().size();
        SpawnFromList(kBarrelPosition);
        EXPECT_EQ(MessageTexts(), step.messages);
        EXPECT_EQ(Spawner().NextObjectSlot, step.next);
        EXPECT_EQ(Objects().size(), before + (step.filled >= 0 ? 1 : 0));
        if (step.filled >= 0) {
            EXPECT_EQ(Spawner().SelectedObject, step.filled);
        }
    }
}

TEST_F(ObjectActionsTest, AFullObjectPoolCreatesNothingAndKeepsTheSlotFree) {
    while (game->CreateEntity(sim::Pool::Object, kRockModel, {0, 0, 0}, 0.0f) != 0) {
    }
    OpenEntry(kPropList);
    SpawnFromList(kBarrelPosition);
    EXPECT_EQ(Spawner().SpawnedObjects[0], -1);
    EXPECT_EQ(Spawner().NextObjectSlot, 0);
    EXPECT_EQ(Effects().back(), "0107 1225 100 202 10 -> -1");
}

struct EditCase {
    int row;
    Lines effects;
};

// The barrel stands at (100, 202, 10) facing north; the player has handle 1.
const EditCase kEditCases[] = {
    {0, {"01BB 1 -> 100 202 10", "01BC 1 100.1 202 10"}},
    {1, {"01BB 1 -> 100 202 10", "01BC 1 100 202.1 10"}},
    {2, {"01BB 1 -> 100 202 10", "01BC 1 100 202 10.1"}},
    {3, {"01BB 1 -> 100 202 10", "01BC 1 99.9 202 10"}},
    {4, {"01BB 1 -> 100 202 10", "01BC 1 100 201.9 10"}},
    {5, {"01BB 1 -> 100 202 10", "01BC 1 100 202 9.9"}},
    {6, {"01BB 1 -> 100 202 10", "01BC 1 101 202 10"}},
    {7, {"01BB 1 -> 100 202 10", "01BC 1 100 203 10"}},
    {8, {"01BB 1 -> 100 202 10", "01BC 1 100 202 11"}},
    {9, {"01BB 1 -> 100 202 10", "01BC 1 99 202 10"}},
    {10, {"01BB 1 -> 100 202 10", "01BC 1 100 201 10"}},
    {11, {"01BB 1 -> 100 202 10", "01BC 1 100 202 9"}},
    {12, {"0108 1"}},
    {13, {"01C4 1"}},
    {14, {"0392 1 1", "0550 1 0"}},
    {15, {"0392 1 0", "0550 1 1"}},
    {16, {"0750 1 1"}},
    {17, {"0750 1 0"}},
    {18, {"069B 1 1 0 0 0 0 0 0"}},
    {19, {"01BB 1 -> 100 202 10", "0682 1 100 202 10 1"}},
    {20, {"01BB 1 -> 100 202 10", "02CE 100 202 10 -> 0", "01BC 1 100 202 0"}},
    {21, {"0453 1 0 0 0", "07C4 1 0 0 0 0"}},
    {22, {"0176 1 -> 0", "0177 1 1"}},
    {23, {"0176 1 -> 0", "0177 1 -1"}},
    {24, {"0176 1 -> 0", "0177 1 10"}},
    {25, {"0176 1 -> 0", "0177 1 -10"}},
};

TEST_F(ObjectActionsTest, EditSelectedRowsActOnTheSelectedObject) {
    for (const EditCase& c : kEditCases) {
        SCOPED_TRACE(c.row);
        Start();
        Spawn();
        OpenEntry(kEditSelected);
        ChooseRow(c.row, 28);
        EXPECT_EQ(Effects(), c.effects);
    }
}

TEST_F(ObjectActionsTest, EditsShowInTheWorld) {
    Spawn();
    const GameAddr object = Objects()[0];
    OpenEntry(kEditSelected);
    ChooseRow(17, 28);  // "Set Invisible"
    EXPECT_EQ(Flags(object) & entity::kFlagVisible, 0u);
    game->PlayKeys("NUMPAD8 NUMPAD8 NUMPAD8 NUMPAD5");  // "Set Dynamic"
    EXPECT_EQ(Flags(object) & entity::kFlagStatic, 0u);
    game->PlayKeys("NUMPAD8 NUMPAD8 NUMPAD5");  // "Delete"
    EXPECT_EQ(Objects().size(), 0u);
    EXPECT_EQ(Spawner().SpawnedObjects[0], -1);
}

TEST_F(ObjectActionsTest, EditRowsOnAFreeSlotDoNothing) {
    OpenEntry(kEditSelected);
    for (int row = 0; row < 26; ++row) {
        game->ClearLogs();
        game->PlayKeys("NUMPAD5");
        EXPECT_EQ(Effects(), Lines{}) << row;
        EXPECT_EQ(MessageTexts(), Lines{}) << row;
        game->PlayKeys("NUMPAD2");
    }
}

TEST_F(ObjectActionsTest, FlyHeightAndFlyModeNeedNoObject) {
    Spawner().SelectedObject = 9;
    OpenEntry(kEditSelected);
    ChooseRow(26, 28);
    EXPECT_FLOAT_EQ(Spawner().FlyHeight, 10.0f);
    game->PlayKeys("NUMPAD2 NUMPAD5 NUMPAD5");
    EXPECT_EQ(MessageTexts(), (Lines{"Object Flight Enabled", "Object Flight Disabled"}));
    EXPECT_EQ(Spawner().ObjectFlight, 0);
    EXPECT_EQ(Spawner().FlyingObject, 9);
    game->PlayKeys("NUMPAD5");
    EXPECT_EQ(Spawner().ObjectFlight, 1);
}

TEST_F(ObjectActionsTest, DeleteAllRemovesOnlyTheSpawnedObjectsAndGoesBack) {
    Spawn();
    Spawn();
    const GameAddr theGames = game->CreateEntity(sim::Pool::Object, kRockModel, {0, 0, 0}, 0.0f);
    OpenEntry(kDeleteAll);
    game->PlayKeys("NUMPAD5");
    EXPECT_EQ(Effects(), (Lines{"0108 1", "0108 257"}));
    EXPECT_EQ(Objects(), std::vector<GameAddr>{theGames});
    EXPECT_EQ(Spawner().NextObjectSlot, 0);
    EXPECT_EQ(Spawner().SelectedObject, 1);
    EXPECT_EQ(Menu().MenuLevel, 1);

    // With nothing left, the next slot stays where it is.
    Spawner().NextObjectSlot = 5;
    game->PlayKeys("NUMPAD5 . NUMPAD5");
    EXPECT_EQ(Spawner().NextObjectSlot, 5);
    EXPECT_EQ(Menu().MenuLevel, 1);
    EXPECT_EQ(Objects(), std::vector<GameAddr>{theGames});
}

TEST_F(ObjectActionsTest, AnObjectTheGameReplacedIsNeverTouched) {
    Spawn();
    // The game destroys the barrel and gives its pool slot to an object of its own.
    game->RemoveEntity(Objects()[0]);
    const GameAddr newcomer = game->CreateEntity(sim::Pool::Object, kRockModel, {5, 5, 5}, 0.0f);
    const std::int32_t handle = game->HandleOf(newcomer);
    ASSERT_NE(handle, kFirstObject);
    game->ClearLogs();

    // Every edit row, the slot list, a save, "Delete All Objects" and a load.
    std::string keys = "F7" + Repeat("NUMPAD2", kObjectCategory) + " NUMPAD5" + Repeat("NUMPAD2", kEditSelected) +
                       " NUMPAD5 .";
    keys += Repeat("NUMPAD5 NUMPAD2", 28);
    keys += " NUMPAD0 NUMPAD8 NUMPAD5 . .";
    keys += " NUMPAD0 NUMPAD2 NUMPAD2 NUMPAD2 NUMPAD5 NUMPAD5";
    keys += " NUMPAD0 NUMPAD8 NUMPAD5 NUMPAD5";
    keys += " NUMPAD2 NUMPAD2 NUMPAD5 NUMPAD5";
    game->PlayKeys(keys);

    EXPECT_EQ(MessageTexts(), (Lines{"Object Flight Enabled", "Saved", "Loaded"}));
    EXPECT_EQ(CommandsOn(handle), 0);
    EXPECT_EQ(Objects(), std::vector<GameAddr>{newcomer});
    const sim::Vec3 at = game->Position(newcomer);
    EXPECT_FLOAT_EQ(at.x, 5.0f);
    EXPECT_FLOAT_EQ(at.z, 5.0f);
    EXPECT_EQ(game->ReadFile("objects.ini").find("[1]"), std::string::npos);
}

}  // namespace
