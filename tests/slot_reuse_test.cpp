// Entities the plug-in keeps across frames (the saved car, the tag ped, a
// flying object, the recorder's cars) that the game takes away and whose pool
// slot it gives to an entity of its own: the newcomer is never written to,
// commanded or destroyed, whatever the features that used the old one do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/records/entity.h"
#include "keys/keys_fixture.h"
#include "recorder/recorder_fixture.h"
#include "support/entity_touches.h"

namespace {

using Lines = std::vector<std::string>;

class SlotReuseTest : public KeysFixture {};

TEST_F(SlotReuseTest, TheSavedCarsSlotGivenToAnotherVehicle) {
    const GameAddr saved = PlayerInNewVehicle();
    RunSavedCarRow(0);  // "Save Current Car"
    game.TakePedOutOfVehicle(Player());
    // Every feature that acts on the saved car or the action vehicle it stands in for.
    View().toggles->ModAffectsSavedCar = 1;
    for (std::uint8_t* on : {&View().settings->SavedCarGod, &View().settings->CarFixLoop, &View().settings->CarGod,
                             &View().settings->NeverDirty, &View().settings->CarsNeverLocked,
                             &View().settings->RemoveSpeedLimit})
        *on = 1;

    const GameAddr newcomer = GiveSlotToNewcomer(game, saved, 560);
    SetHealth(newcomer, 300.0f);
    game.ClearLogs();
    game.Frames(3);
    game.Tap({vk::RControl, vk::Numpad1});  // repair the action vehicle
    RunSavedCarRow(1);                       // "Warp into Car"

    EXPECT_EQ(EntityTouches(game, newcomer), Lines{});
    EXPECT_EQ(Health(newcomer), 300.0f);
    EXPECT_EQ(game.VehicleOfPed(Player()), 0u);
}

TEST_F(SlotReuseTest, TheTagPedsSlotGivenToAnotherPed) {
    game.LoadModule("cleo.asi");
    game.TypeCheat("QUIETLANTERNMAKESNOISE");
    game.Frame();
    const GameAddr tagPed = game.EntityFromHandle(sim::Pool::Ped, *View().tagPed);
    ASSERT_NE(tagPed, 0u);

    const GameAddr newcomer = GiveSlotToNewcomer(game, tagPed, 7);
    game.Mem().Set<float>(newcomer + ped::kHealth, 1.0f);  // where the tag ped would count as down
    game.ClearLogs();
    game.Frames(3);

    EXPECT_EQ(EntityTouches(game, newcomer), Lines{});
    EXPECT_EQ(game.Mem().Get<float>(newcomer + ped::kHealth), 1.0f);
    EXPECT_EQ(*View().tagPed, -1);
}

TEST_F(SlotReuseTest, TheFlyingObjectsSlotGivenToAnotherObject) {
    const GameAddr object = game.CreateEntity(sim::Pool::Object, 1337, {1, 2, 3}, 0.0f);
    View().spawner->SpawnedObjects[2] = game.HandleOf(object);
    View().spawner->FlyingObject = 2;
    View().spawner->ObjectFlight = 1;
    game.Frame();
    ASSERT_FALSE(game.CommandsWithOpcode(0x01BC).empty());  // it flies

    const GameAddr newcomer = GiveSlotToNewcomer(game, object, 1337);
    game.ClearLogs();
    game.Frames(3);

    EXPECT_EQ(EntityTouches(game, newcomer), Lines{});
    EXPECT_FLOAT_EQ(game.Position(newcomer).x, -1500.0f);
}

class RecorderSlotReuseTest : public RecorderFixture {};

TEST_F(RecorderSlotReuseTest, APlaybackCarsSlotGivenToAnotherVehicle) {
    FillSlot(0, 100);
    game->TakePedOutOfVehicle(Player());
    Press(kRowStartPlayback);
    game->Frames(20);
    const GameAddr playback = game->EntityFromHandle(sim::Pool::Vehicle, Slot(0).vehicle);
    ASSERT_NE(playback, 0u);

    const GameAddr newcomer = GiveSlotToNewcomer(*game, playback, 560);
    game->ClearLogs();
    game->Frames(5);  // the playback goes on with a car of its own
    Press(kRowPause);
    Press(kRowPause);
    Press(kRowStopPlayback);

    EXPECT_EQ(EntityTouches(*game, newcomer), Lines{});
    EXPECT_TRUE(game->EntityExists(newcomer));
    EXPECT_FLOAT_EQ(game->Position(newcomer).x, -1500.0f);
    EXPECT_NE(Commands(0x00A5), Lines{});  // a car of its own was made
}

TEST_F(RecorderSlotReuseTest, TheSetPlaybackCarsSlotGivenToAnotherVehicle) {
    Press(kRowSetPlaybackCar);  // the driven car becomes the slot's car
    ASSERT_EQ(Slot(0).vehicle, game->HandleOf(car));
    game->TakePedOutOfVehicle(Player());
    const GameAddr newcomer = GiveSlotToNewcomer(*game, car, 560);
    car = game->CreateEntity(sim::Pool::Vehicle, kRecordedModel, PathPoint(0), 0.0f);
    game->PutPedIntoVehicle(Player(), car);
    game->ClearLogs();

    // Starting a recording destroys the slot's old car, unless it is gone.
    Record(10);
    Press(kRowStopRecording);
    Press(kRowStartPlayback);
    game->Frames(5);

    EXPECT_EQ(EntityTouches(*game, newcomer), Lines{});
    EXPECT_TRUE(game->EntityExists(newcomer));
}

}  // namespace
