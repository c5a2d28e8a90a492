// The hotkeys in the loaded plug-in: each one's effect on the game and its
// message, the right Control key in front of four of them, the "Hotkeys"
// setting, and F6, which acts whatever the setting.
#include <gtest/gtest.h>

#include <cmath>

#include "host/sim/game_fault.h"
#include "keys/keys_fixture.h"
#include "support/fresh_game.h"

namespace {

class HotkeyTest : public KeysFixture {
protected:
    // Reads the player's 32-bit entity flags that the collision hotkey switches.
    std::uint32_t PlayerFlags() const { return game.Mem().Get<std::uint32_t>(Player() + entity::kFlags); }
    float Dirt(GameAddr car) const { return game.Mem().Get<float>(car + vehicle::kDirtLevel); }
    // The move speed is three consecutive floats, x, y and z, 4 bytes apart from kMoveSpeed.
    sim::Vec3 MoveSpeed(GameAddr car) const {
        const GameAddr at = car + entity::kMoveSpeed;
        return {game.Mem().Get<float>(at), game.Mem().Get<float>(at + 4), game.Mem().Get<float>(at + 8)};
    }
    void SetMoveSpeed(GameAddr car, sim::Vec3 v) {
        const GameAddr at = car + entity::kMoveSpeed;
        game.Mem().Set<float>(at, v.x);
        game.Mem().Set<float>(at + 4, v.y);
        game.Mem().Set<float>(at + 8, v.z);
    }
    // Reads the z component of the up vector, the third float of that row. It is 1 for an upright
    // vehicle and negative when it lies on its roof.
    float UpZ(GameAddr car) const {
        const auto matrix = game.Mem().Get<GameAddr>(car + entity::kMatrixPtr);
        return game.Mem().Get<float>(matrix + entity::kMatrixUp + 8);
    }
    // Turns the vehicle onto its roof: right and up point the other way.
    void TurnOver(GameAddr car) {
        const auto matrix = game.Mem().Get<GameAddr>(car + entity::kMatrixPtr);
        for (std::uint32_t k = 0; k < 3; ++k) {
            // Negating two rows of a rotation keeps it a proper rotation: a half-turn about the
            // forward axis, with the forward row unchanged.
            for (std::uint32_t row : {entity::kMatrixRight, entity::kMatrixUp}) {
                const GameAddr at = matrix + row + 4 * k;
                game.Mem().Set<float>(at, -game.Mem().Get<float>(at));
            }
        }
    }
    // The last forward-speed command and the command right before it.
    std::string StopAndTheCommandBefore() const {
        const auto& log = game.ScriptLog();
        // The post-decrement runs i from size-1 down to 1, so log[i-1] always exists. An empty or
        // one-entry log returns "no stop" without reading anything.
        for (std::size_t i = log.size(); i-- > 1;) {
            if (log[i].opcode != 0x04BA) continue;
            // Adds " (false)" when the command before the stop reported false.
            return "0x04BA " + ArgsText(log[i]) + " after " + sim::Hex(log[i - 1].opcode, 4) + " " +
                   ArgsText(log[i - 1]) + (log[i - 1].result ? "" : " (false)");
        }
        return "no stop";
    }
    // Address of the flags in the game's player-information record, which the Always God hotkey
    // switches.
    GameAddr PlayerInfoFlagsAt() const { return game::kPlayerInfo + game::kPlayerInfoFlags; }
    using Texts = std::vector<std::string>;
};

TEST_F(HotkeyTest, F6SwitchesAirbreakWhateverTheMenuAndTheHotkeysSetting) {
    // Hotkeys is off, yet F6 must still switch Airbreak both ways.
    View().settings->Hotkeys = 0;
    game.Tap({vk::F6});
    EXPECT_EQ(View().toggles->Airbreak, 1);
    game.Tap({vk::F6});
    EXPECT_EQ(View().toggles->Airbreak, 0);
    EXPECT_EQ(MessageTexts(), (Texts{"Airbreak Enabled", "Airbreak Disabled"}));
    // Switching it off releases the player's frozen position.
    EXPECT_EQ(LastArgs(0x04D7), Handle(Player()) + ", 0");
}

TEST_F(HotkeyTest, FlipStandsTheCarUpWhereItIsAndMovesTheCursorOnlyWhileTheMenuIsOpen) {
    const GameAddr car = PlayerInNewVehicle();
    TurnOver(car);
    ASSERT_LT(UpZ(car), 0.0f);

    game.Tap({vk::RControl, vk::Numpad2});
    // Flip sets the up vector's z to 1, and x stays 100, so the car is stood up where it is and
    // not moved.
    EXPECT_FLOAT_EQ(UpZ(car), 1.0f);
    EXPECT_EQ(LastArgs(0x088C), Handle(car) + ", 100, 200, 10");
    EXPECT_EQ(game.Position(car).x, 100.0f);
    // With the menu closed the cursor stays put. With it open at row 3, the same key also moves it
    // to 4, since NUMPAD2 moves the menu cursor down (see the last test).
    EXPECT_EQ(Menu().SelTop, 0);
    EXPECT_EQ(MessageTexts(), Texts{"Flip !"});

    OpenMenuAt(0, 3);
    game.ClearLogs();
    game.Tap({vk::RControl, vk::Numpad2});
    EXPECT_EQ(Menu().SelTop, 4);
    EXPECT_EQ(MessageTexts(), Texts{"Flip !"});
}

TEST_F(HotkeyTest, FixAndCleanActOnTheVehicle) {
    const GameAddr car = PlayerInNewVehicle();
    SetHealth(car, 300.0f);
    game.Mem().Set<float>(car + vehicle::kDirtLevel, 15.0f);

    // Repair restores health to 1000 through 0x0A30 and clean sets dirt to 0 through 0x0878, both
    // with the car's handle.
    game.Tap({vk::RControl, vk::Numpad1});
    EXPECT_EQ(Health(car), 1000.0f);
    EXPECT_EQ(LastArgs(0x0A30), Handle(car));
    game.Tap({vk::RControl, vk::Numpad3});
    EXPECT_EQ(Dirt(car), 0.0f);
    EXPECT_EQ(LastArgs(0x0878), Handle(car) + ", 0");
    EXPECT_EQ(MessageTexts(), (Texts{"Car is Fixed", "Car is Cleaned"}));
}

TEST_F(HotkeyTest, ControlKeysPressedWithoutRightControlStayPendingUntilItIsHeld) {
    const GameAddr car = PlayerInNewVehicle();
    SetHealth(car, 300.0f);
    // The game is asked about NUMPAD1 only while right Control is held. The press stays reported
    // until it is asked, even two frames later.
    game.Tap({vk::Numpad1});  // not queried without the right Control key
    game.Frames(2);
    EXPECT_EQ(Health(car), 300.0f);
    EXPECT_TRUE(game.Messages().empty());

    // Right Control alone now lets NUMPAD1 be queried, and the earlier press is still reported, so
    // the repair runs.
    game.Tap({vk::RControl});
    EXPECT_EQ(Health(car), 1000.0f);
    EXPECT_EQ(MessageTexts(), Texts{"Car is Fixed"});
}

TEST_F(HotkeyTest, VehicleHotkeysOnFootDoNothingAndShowNothing) {
    // These five are the vehicle hotkeys: flip, repair, clean, speedup and superbrake. On foot
    // none issues its command, a message or a routine call.
    game.Tap({vk::RControl, vk::Numpad2});
    game.Tap({vk::RControl, vk::Numpad1});
    game.Tap({vk::RControl, vk::Numpad3});
    game.Tap({vk::Oem6});
    game.Tap({vk::Oem5});
    EXPECT_TRUE(game.Messages().empty());
    for (std::uint16_t op : {0x088C, 0x0A30, 0x0878, 0x04BA}) EXPECT_EQ(LastArgs(op), "none") << op;
    EXPECT_TRUE(game.RoutineLog().empty());
}

TEST_F(HotkeyTest, SpecialGodModeSwitchesWithItsCommands) {
    game.Tap({vk::RControl, vk::F2});
    EXPECT_EQ(View().settings->SpecialGod, 1);
    // Enabling issues 0x055E with 0 and 300 and sets the fifth 0x02AB argument to 1. Disabling
    // clears it and puts the player's health at 200.
    EXPECT_EQ(LastArgs(0x055E), "0, 300");
    EXPECT_EQ(LastArgs(0x02AB), Handle(Player()) + ", 0, 0, 0, 1, 0");

    game.Tap({vk::RControl, vk::F2});
    EXPECT_EQ(View().settings->SpecialGod, 0);
    EXPECT_EQ(game.Mem().Get<float>(Player() + ped::kHealth), 200.0f);
    EXPECT_EQ(LastArgs(0x02AB), Handle(Player()) + ", 0, 0, 0, 0, 0");
    EXPECT_EQ(MessageTexts(), (Texts{"Special God Mode Enabled", "Special God Mode Disabled"}));
}

TEST_F(HotkeyTest, InfiniteAmmoOffRefillsEachOfThePlayersThirteenSlots) {
    const GameAddr slots = Player() + ped::kWeaponSlots;
    game.Mem().Set<std::int32_t>(slots + 2 * ped::kWeaponSlotSize + ped::kWeaponSlotType, 22);
    game.Mem().Set<std::int32_t>(slots + 2 * ped::kWeaponSlotSize + ped::kWeaponSlotTotalAmmo, 17);
    game.Mem().Set<std::int32_t>(slots + 12 * ped::kWeaponSlotSize + ped::kWeaponSlotType, 46);
    game.Mem().Set<std::int32_t>(slots + 12 * ped::kWeaponSlotSize + ped::kWeaponSlotTotalAmmo, 1);

    game.Tap({vk::Oem1});
    // Turning infinite ammo on asks for no weapon slots; only turning it off refills them.
    EXPECT_EQ(View().settings->UnlimitedAmmo, 1);
    EXPECT_TRUE(game.CommandsWithOpcode(0x04B8).empty());

    // The game's weapon-slot command numbers the slots 1 to 13 and faults on
    // any other number, so slot 0 fails here, and the last record is only
    // refilled through slot 13.
    game.ClearLogs();
    ASSERT_NO_THROW(game.Tap({vk::Oem1}));
    EXPECT_EQ(View().settings->UnlimitedAmmo, 0);
    const auto asked = game.CommandsWithOpcode(0x04B8);
    const auto refilled = game.CommandsWithOpcode(0x017A);
    ASSERT_EQ(asked.size(), 13u);
    ASSERT_EQ(refilled.size(), 13u);
    for (int i = 0; i < 13; ++i) {
        // The i-th query asks for slot i+1, so the 13 queries cover slots 1 to 13. Each refill
        // gives the type that query reported 1000 rounds.
        EXPECT_EQ(ArgsText(asked[i]), Handle(Player()) + ", " + std::to_string(i + 1));
        const std::int64_t type = asked[i].outputs.at(0).i;
        EXPECT_EQ(ArgsText(refilled[i]), Handle(Player()) + ", " + std::to_string(type) + ", 1000");
    }
    // The record at index 12 is reached through slot 13, which reports its type 46.
    EXPECT_EQ(asked[12].outputs.at(0).i, 46);
    EXPECT_EQ(game.Mem().Get<std::int32_t>(slots + 2 * ped::kWeaponSlotSize + ped::kWeaponSlotTotalAmmo), 1000);
    EXPECT_EQ(game.Mem().Get<std::int32_t>(slots + 12 * ped::kWeaponSlotSize + ped::kWeaponSlotTotalAmmo), 1000);
    EXPECT_EQ(MessageTexts(), Texts{"Infinite Ammo Disabled"});
}

TEST_F(HotkeyTest, AlwaysGodModeSwitchesThePlayerInformationBit) {
    // Flags start at 0x12. Enabling clears 0x10 and leaves 0x2, and disabling sets 0x10 again,
    // giving 0x12.
    game.Mem().Set<std::uint32_t>(PlayerInfoFlagsAt(), 0x10 | 0x2);
    game.Tap({vk::Key0});
    EXPECT_EQ(View().settings->AlwaysGod, 1);
    EXPECT_EQ(game.Mem().Get<std::uint32_t>(PlayerInfoFlagsAt()), 0x2u);

    game.Tap({vk::Key0});
    EXPECT_EQ(View().settings->AlwaysGod, 0);
    EXPECT_EQ(game.Mem().Get<std::uint32_t>(PlayerInfoFlagsAt()), 0x12u);
    EXPECT_EQ(LastArgs(0x02AB), Handle(Player()) + ", 0, 0, 0, 0, 0");
    EXPECT_EQ(LastArgs(0x012C), Handle(Player()) + ", 0");
    EXPECT_EQ(MessageTexts(), (Texts{"Always God Mode Enabled", "Always God Mode Disabled"}));
}

TEST_F(HotkeyTest, AlwaysGodModeWithoutAPlayerInformationRecordWritesNoBit) {
    // The game finds no player-information record for the ped: a write through
    // the missing record would fault at its address.
    game.Mem().Set<GameAddr>(game::kPlayerInfo + game::kPlayerInfoPed, 0);
    ASSERT_NO_THROW(game.Tap({vk::Key0}));
    ASSERT_NO_THROW(game.Tap({vk::Key0}));
    // Two taps turn the mode on and off again, and both messages still appear without the record.
    EXPECT_EQ(View().settings->AlwaysGod, 0);
    EXPECT_EQ(MessageTexts(), (Texts{"Always God Mode Enabled", "Always God Mode Disabled"}));
}

TEST_F(HotkeyTest, CollisionSwitchesThePlayersEntityFlags) {
    // Disabling clears both 0x40000 and 0x1 from 0x40101, leaving 0x100. Enabling from 0x40100
    // sets 0x1 and clears 0x40000 again, giving 0x101.
    game.Mem().Set<std::uint32_t>(Player() + entity::kFlags, 0x40000 | 0x1 | 0x100);
    game.Tap({vk::OemPlus});
    EXPECT_EQ(View().toggles->CollisionEnabled, 0);
    EXPECT_EQ(PlayerFlags(), 0x100u);
    game.Mem().Set<std::uint32_t>(Player() + entity::kFlags, 0x40000 | 0x100);
    game.Tap({vk::OemPlus});
    EXPECT_EQ(View().toggles->CollisionEnabled, 1);
    EXPECT_EQ(PlayerFlags(), 0x101u);
    EXPECT_EQ(MessageTexts(), (Texts{"Collision Disabled", "Collision Enabled"}));
}

TEST_F(HotkeyTest, NeverWantedSwitchesWithItsCommands) {
    game.Tap({vk::Oem4});
    EXPECT_EQ(View().settings->NeverWanted, 1);
    // Enabling issues 0x0110 with 0, and disabling issues 0x01F0 with 6.
    EXPECT_EQ(LastArgs(0x0110), "0");
    game.Tap({vk::Oem4});
    EXPECT_EQ(View().settings->NeverWanted, 0);
    EXPECT_EQ(LastArgs(0x01F0), "6");
    EXPECT_EQ(MessageTexts(), (Texts{"Never Wanted Enabled", "Never Wanted Disabled"}));
}

TEST_F(HotkeyTest, StepThroughADoorOnFootMovesThePlayerTwoUnitsAlongHisHeading) {
    game.SetPosition(Player(), {10.0f, 20.0f, 5.0f});
    // A heading of 90 degrees faces -x, so the two-unit step takes x from 10 to 8. y stays 20, and
    // z is not touched.
    game.SetHeadingDegrees(Player(), 90.0f);  // facing -x
    game.Tap({vk::Oem7});
    const sim::Vec3 at = game.Position(Player());
    EXPECT_NEAR(at.x, 8.0f, 1e-4f);
    EXPECT_NEAR(at.y, 20.0f, 1e-4f);
    EXPECT_EQ(at.z, 5.0f);
    // On foot there is no vehicle to stop, so no 0x04BA is sent.
    EXPECT_EQ(LastArgs(0x04BA), "none");
    EXPECT_EQ(MessageTexts(), Texts{"Move forward through door"});
}

TEST_F(HotkeyTest, StepThroughADoorInACarMovesTheCarAndStopsTheActionVehicle) {
    const GameAddr car = PlayerInNewVehicle();
    // Facing -y, the car at (100, 200, 10) is stepped to y 198.
    game.SetHeadingDegrees(car, 180.0f);  // facing -y
    SetMoveSpeed(car, {0.0f, -1.0f, 0.0f});
    const GameAddr held = NewVehicle({0.0f, 0.0f, 0.0f});
    SetMoveSpeed(held, {3.0f, 0.0f, 0.0f});
    HoldVehicle(held);

    game.Tap({vk::Oem7});
    const sim::Vec3 at = game.Position(car);
    EXPECT_NEAR(at.x, 100.0f, 1e-4f);
    EXPECT_NEAR(at.y, 198.0f, 1e-4f);
    EXPECT_EQ(at.z, 10.0f);
    // The car moved is the player's own; the one stopped is the action
    // vehicle, asked for existence right before.
    EXPECT_EQ(MoveSpeed(held).x, 0.0f);
    EXPECT_EQ(MoveSpeed(car).y, -1.0f);
    EXPECT_EQ(StopAndTheCommandBefore(), "0x04BA " + Handle(held) + ", 0 after 0x056E " + Handle(held));
    EXPECT_EQ(MessageTexts(), Texts{"Move forward through door"});
}

// Without a held vehicle, the player's own car is the action vehicle, so it is both stepped and
// stopped.
TEST_F(HotkeyTest, StepThroughADoorStopsTheOwnCarOnlyAfterAskingWhetherItExists) {
    const GameAddr car = PlayerInNewVehicle();
    SetMoveSpeed(car, {0.0f, 2.0f, 0.0f});
    game.Tap({vk::Oem7});
    EXPECT_EQ(MoveSpeed(car).y, 0.0f);
    EXPECT_EQ(StopAndTheCommandBefore(), "0x04BA " + Handle(car) + ", 0 after 0x056E " + Handle(car));
}

TEST_F(HotkeyTest, HeldSpeedupScalesTheMoveSpeedOnEveryRun) {
    // With two key polls per frame, holding the key for two frames gives four runs.
    game.SetAltDraw(true);  // two key polls per frame
    const GameAddr car = PlayerInNewVehicle();
    SetMoveSpeed(car, {1.0f, 2.0f, 0.5f});
    game.Press(vk::Oem6);
    game.Frames(2);
    game.Release(vk::Oem6);
    game.Frame();

    // The expected value is built with the same four float multiplications by 1.1, so rounding
    // matches the plug-in's and EXPECT_FLOAT_EQ holds near 1.4641 times the start.
    sim::Vec3 expected{1.0f, 2.0f, 0.5f};
    for (int run = 0; run < 4; ++run) {
        expected.x *= 1.1f;
        expected.y *= 1.1f;
        expected.z *= 1.1f;
    }
    const sim::Vec3 speed = MoveSpeed(car);
    EXPECT_FLOAT_EQ(speed.x, expected.x);
    EXPECT_FLOAT_EQ(speed.y, expected.y);
    EXPECT_FLOAT_EQ(speed.z, expected.z);
    EXPECT_EQ(MessageTexts(), Texts(4, "Car Speedup"));
}

// With one poll per frame, two held frames give two runs. Each run zeroes x and y and sends 0x04BA
// with speed 0.
TEST_F(HotkeyTest, HeldSuperbrakeStopsTheCarOnEveryRun) {
    const GameAddr car = PlayerInNewVehicle();
    SetMoveSpeed(car, {4.0f, 5.0f, 0.0f});
    game.Press(vk::Oem5);
    game.Frames(2);
    game.Release(vk::Oem5);
    EXPECT_EQ(MoveSpeed(car).x, 0.0f);
    EXPECT_EQ(MoveSpeed(car).y, 0.0f);
    EXPECT_EQ(LastArgs(0x04BA), Handle(car) + ", 0");
    EXPECT_EQ(MessageTexts(), Texts(2, "Car Superbrake"));
}

TEST_F(HotkeyTest, WithHotkeysOffTheirPressesAreUsedUpAndTheMenuAndF6StillWork) {
    View().settings->Hotkeys = 0;
    const GameAddr car = PlayerInNewVehicle();
    SetHealth(car, 300.0f);
    const auto flags = PlayerFlags();
    const int keys[] = {vk::F2, vk::Numpad1, vk::Numpad3, vk::Numpad2, vk::Oem1, vk::Key0,
                        vk::OemPlus, vk::Oem7, vk::Oem4, vk::Oem6, vk::Oem5};
    // With Hotkeys off, every hotkey press is used up without acting, so none produces a message
    // or a routine call.
    for (int key : keys) game.Tap({vk::RControl, key});
    EXPECT_TRUE(game.Messages().empty());
    EXPECT_TRUE(game.RoutineLog().empty());

    View().settings->Hotkeys = 1;
    // Unlike ControlKeysPressedWithoutRightControlStayPendingUntilItIsHeld, turning Hotkeys back
    // on and holding right Control fires nothing, because the earlier presses were used up.
    game.Tap({vk::RControl});
    EXPECT_TRUE(game.Messages().empty());
    EXPECT_EQ(Health(car), 300.0f);
    EXPECT_EQ(PlayerFlags(), flags);
    EXPECT_EQ(View().settings->SpecialGod, 0);
    EXPECT_EQ(View().settings->UnlimitedAmmo, 0);
    EXPECT_EQ(View().settings->AlwaysGod, 0);
    EXPECT_EQ(View().settings->NeverWanted, 0);
    EXPECT_EQ(View().toggles->CollisionEnabled, 1);

    View().settings->Hotkeys = 0;
    // Hotkeys off leaves the menu keys and F6 working.
    game.Tap({vk::F7});
    EXPECT_EQ(Menu().MenuOpen, 1);
    game.Tap({vk::Numpad2});
    EXPECT_EQ(Menu().SelTop, 1);
    game.Tap({vk::F6});
    EXPECT_EQ(View().toggles->Airbreak, 1);
}

// Each build asks the game for the door step's sine and cosine in its own
// order, on foot and in a vehicle: the Direct3D-font build the sine first, the
// game-font build the cosine first.
TEST(DoorHotkeyOrder, EachBuildAsksSineAndCosineInItsOwnOrder) {
    struct Case {
        sim::Build build;
        bool inVehicle;
        std::vector<std::uint16_t> asked;
    };
    const Case cases[] = {
        {sim::Build::Orvex, false, {0x02F6, 0x02F7}},
        {sim::Build::Orvex, true, {0x02F6, 0x02F7}},
        {sim::Build::HostFont, false, {0x02F7, 0x02F6}},
        {sim::Build::HostFont, true, {0x02F7, 0x02F6}},
    };
    // Held by pointer so StartFreshGame can replace the game for each case, each with its own
    // build.
    std::unique_ptr<sim::Game> game;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.build == sim::Build::Orvex ? "Orvex" : "OrvexHostFont") +
                     (c.inVehicle ? " in a vehicle" : " on foot"));
        StartFreshGame(game, "", {}, c.build);
        GameAddr moved = game->PlayerPed();
        game->SetPosition(moved, {10.0f, 20.0f, 5.0f});
        if (c.inVehicle) {
            // The vehicle is created at the player's position, so the expected end point is the
            // same on foot and in a vehicle.
            moved = game->CreateEntity(sim::Pool::Vehicle, kVehicleModel, {10.0f, 20.0f, 5.0f}, 0.0f);
            game->PutPedIntoVehicle(game->PlayerPed(), moved);
        }
        game->SetHeadingDegrees(moved, 90.0f);  // facing -x
        game->ClearLogs();
        game->Tap({vk::Oem7});
        std::vector<std::uint16_t> asked;
        // Only the sine and cosine commands are kept, in the order they were issued, so the
        // comparison checks their order and count.
        for (const sim::ScriptLogEntry& entry : game->ScriptLog())
            if (entry.opcode == 0x02F6 || entry.opcode == 0x02F7) asked.push_back(entry.opcode);
        EXPECT_EQ(asked, c.asked);
        const sim::Vec3 at = game->Position(moved);
        // Whatever the order, both builds step two units toward -x, from 10 to 8.
        EXPECT_NEAR(at.x, 8.0f, 1e-4f);
        EXPECT_NEAR(at.y, 20.0f, 1e-4f);
        ASSERT_EQ(game->Messages().size(), 1u);
        EXPECT_EQ(game->Messages()[0].text, "Move forward through door");
    }
}

}  // namespace
