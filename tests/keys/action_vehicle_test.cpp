// The action vehicle and the saved car in the loaded plug-in. Which vehicle
// the rule picks shows through the repair hotkey (right Control + NUMPAD1),
// which repairs the action vehicle.
#include <gtest/gtest.h>

#include "keys/keys_fixture.h"

namespace {

// Which vehicle the plug-in chose is read off afterwards: only the chosen one goes back to full
// health after the repair hotkey.
class ActionVehicleTest : public KeysFixture {
protected:
    // 300 is below the 1000 a repair restores, so a repaired car is told apart from an untouched
    // one.
    void Damage(std::initializer_list<GameAddr> cars) {
        for (GameAddr car : cars) SetHealth(car, 300.0f);
    }
    bool Repaired(GameAddr car) const { return Health(car) == 1000.0f; }
    // Right Control plus NUMPAD1 is the repair hotkey, which acts on the action vehicle.
    void Repair() { game.Tap({vk::RControl, vk::Numpad1}); }

    // Saves a car with "Save Current Car" while the player sits in it, then
    // takes the player out again.
    GameAddr SaveNewCar() {
        const GameAddr car = PlayerInNewVehicle();
        RunSavedCarRow(0);
        // Taking the player out leaves the saved car unoccupied, so later choices cannot come from
        // the player sitting in it.
        game.TakePedOutOfVehicle(Player());
        return car;
    }
    // Writes the toggle straight into the plug-in's memory instead of going through its menu row.
    void ModAffectsSavedCar(bool on) { View().toggles->ModAffectsSavedCar = on ? 1 : 0; }
};

// All three candidates are damaged, so the repaired one shows the order: the vehicle held by the
// player record comes before both the saved car and the player's own vehicle.
TEST_F(ActionVehicleTest, TheVehicleHeldByThePlayerRecordWinsOverTheOthers) {
    const GameAddr saved = SaveNewCar();
    ModAffectsSavedCar(true);
    const GameAddr own = PlayerInNewVehicle();
    const GameAddr held = NewVehicle();
    HoldVehicle(held);
    Damage({saved, own, held});
    Repair();
    EXPECT_TRUE(Repaired(held));
    EXPECT_FALSE(Repaired(saved));
    EXPECT_FALSE(Repaired(own));
}

// With the toggle on, the saved car is chosen on foot and even over the car the player sits in.
// With it off, the player's own vehicle is chosen again.
TEST_F(ActionVehicleTest, TheSavedCarStandsInWhileModAffectsSavedCarIsOn) {
    const GameAddr saved = SaveNewCar();
    ModAffectsSavedCar(true);
    Damage({saved});
    Repair();  // on foot
    EXPECT_TRUE(Repaired(saved));

    const GameAddr own = PlayerInNewVehicle();
    Damage({saved, own});
    Repair();  // in another car
    EXPECT_TRUE(Repaired(saved));
    EXPECT_FALSE(Repaired(own));

    ModAffectsSavedCar(false);
    Damage({saved, own});
    Repair();
    EXPECT_TRUE(Repaired(own));
    EXPECT_FALSE(Repaired(saved));
}

TEST_F(ActionVehicleTest, AGoneSavedCarFallsBackToThePlayersOwnVehicle) {
    const GameAddr saved = SaveNewCar();
    ModAffectsSavedCar(true);
    const GameAddr own = PlayerInNewVehicle();
    // Removing the saved car leaves the record pointing at nothing, so the rule has to fall back
    // to the player's own vehicle.
    game.RemoveEntity(saved);
    Damage({own});
    Repair();
    EXPECT_TRUE(Repaired(own));
}

TEST_F(ActionVehicleTest, AVehicleInTheSavedCarsReusedSlotIsNotTheSavedCar) {
    const GameAddr saved = SaveNewCar();
    ModAffectsSavedCar(true);
    game.RemoveEntity(saved);
    const GameAddr newcomer = NewVehicle({0.0f, 0.0f, 0.0f});
    // The game reuses the freed slot, so the newcomer has the saved car's address. The plug-in
    // keeps the game's handle (see SaveCurrentCarKeepsTheGamesHandleAndSaysSo), so the newcomer
    // does not match it.
    ASSERT_EQ(newcomer, saved);  // the game gave the free slot to another vehicle
    const GameAddr own = PlayerInNewVehicle();
    Damage({newcomer, own});
    Repair();
    EXPECT_TRUE(Repaired(own));
    EXPECT_FALSE(Repaired(newcomer));

    game.TakePedOutOfVehicle(Player());
    RunSavedCarRow(1);  // "Warp into Car"
    EXPECT_EQ(game.VehicleOfPed(Player()), 0u);
    // Warp into Car issues no 0x036A for the newcomer, showing it is not taken for the saved car.
    EXPECT_EQ(LastArgs(0x036A), "none");
}

// On foot, with no held vehicle and no saved car, the repair issues no 0x0A30 command and shows no
// message.
TEST_F(ActionVehicleTest, OnFootWithoutCandidatesThereIsNoActionVehicle) {
    Repair();
    EXPECT_TRUE(game.Messages().empty());
    EXPECT_EQ(LastArgs(0x0A30), "none");
}

TEST_F(ActionVehicleTest, SaveCurrentCarKeepsTheGamesHandleAndSaysSo) {
    const GameAddr car = PlayerInNewVehicle();
    RunSavedCarRow(0);
    // The saved-car record holds the game's handle for the vehicle and not its address, and the
    // same handle is passed to 0x0763.
    EXPECT_EQ(std::to_string(*View().savedCar), Handle(car));
    EXPECT_EQ(LastArgs(0x0763), Handle(car));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Car Saved"});
}

TEST_F(ActionVehicleTest, SaveCurrentCarOnFootKeepsTheOldSavedCarSilently) {
    const GameAddr saved = SaveNewCar();
    const std::int32_t handle = *View().savedCar;
    game.ClearLogs();
    // On foot with the toggle off there is no action vehicle, so the save keeps the old handle,
    // sends no 0x0763 and shows no message.
    RunSavedCarRow(0);
    EXPECT_EQ(*View().savedCar, handle);
    EXPECT_TRUE(game.Messages().empty());
    EXPECT_EQ(LastArgs(0x0763), "none");

    // With "Mod affects: Saved Car" the saved car is the action vehicle and
    // is saved again.
    ModAffectsSavedCar(true);
    // The saved car itself is now the action vehicle, so the handle stays the same but the command
    // and the message do appear.
    RunSavedCarRow(0);
    EXPECT_EQ(*View().savedCar, handle);
    EXPECT_EQ(LastArgs(0x0763), Handle(saved));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Car Saved"});
}

TEST_F(ActionVehicleTest, WarpIntoCarPutsThePlayerIntoTheSavedCarWhileItExists) {
    const GameAddr saved = SaveNewCar();
    game.ClearLogs();
    RunSavedCarRow(1);
    EXPECT_EQ(game.VehicleOfPed(Player()), saved);
    EXPECT_EQ(game.Driver(saved), Player());
    EXPECT_EQ(LastArgs(0x036A), Handle(Player()) + ", " + Handle(saved));
    EXPECT_TRUE(game.Messages().empty());

    game.TakePedOutOfVehicle(Player());
    game.RemoveEntity(saved);
    // Once the saved car is gone, Warp into Car leaves the player on foot.
    RunSavedCarRow(1);
    EXPECT_EQ(game.VehicleOfPed(Player()), 0u);
}

TEST_F(ActionVehicleTest, TheTwoSwitchRowsFlipTheirFlagsSilently) {
    // Each pass runs both rows once: the first pass turns each flag on and the second turns it off
    // again.
    for (int expected : {1, 0}) {
        RunSavedCarRow(2);
        EXPECT_EQ(View().settings->SavedCarGod, expected);
        RunSavedCarRow(3);
        EXPECT_EQ(View().toggles->ModAffectsSavedCar, expected);
    }
    RunSavedCarRow(4);  // no such row
    EXPECT_TRUE(game.Messages().empty());
}

}  // namespace
