// "Airbreak" and the middle-mouse push: keys held in a frame move and turn the
// player or his vehicle.
#include <cmath>

#include "effects/effects_fixture.h"
#include "host/virtual_keys.h"

namespace {

// Letter keys use their capital ASCII codes, as Windows virtual-key codes do.
constexpr int W = 'W', A = 'A', S = 'S', D = 'D', Q = 'Q', E = 'E';

class FlightAidsTest : public EffectsFixture {
protected:
    // Holds the keys for one frame.
    void Hold(std::initializer_list<int> keys) {
        // Keys go down before the frame and up after it, so the effect sees them held for exactly
        // one frame and nothing carries into the next.
        for (int vk : keys) game->Press(vk);
        game->Frame();
        for (int vk : keys) game->Release(vk);
    }
    // The move speed is three floats, x, y and z, at 4-byte steps from kMoveSpeed.
    sim::Vec3 MoveSpeed(GameAddr entity) {
        return {Mem().Get<float>(entity + entity::kMoveSpeed), Mem().Get<float>(entity + entity::kMoveSpeed + 4),
                Mem().Get<float>(entity + entity::kMoveSpeed + 8)};
    }
    // Same layout at kMoveSpeedSecond; the on-foot vertical push also lands here.
    sim::Vec3 SecondVector(GameAddr entity) {
        return {Mem().Get<float>(entity + entity::kMoveSpeedSecond), Mem().Get<float>(entity + entity::kMoveSpeedSecond + 4),
                Mem().Get<float>(entity + entity::kMoveSpeedSecond + 8)};
    }
};

TEST_F(FlightAidsTest, AirbreakKeysMoveAndTurnThePlayerOnFoot) {
    struct Case {
        const char* name;
        std::initializer_list<int> keys;
        float heading;
        sim::Vec3 position;
        float newHeading;
    };
    // Each move key shifts 2 units a frame and each turn key 10 degrees: W lifts z from 10 to 12,
    // and Numpad8 at heading 90 lands on x 98, so heading 0 faces +y and turning left raises the
    // heading (30 becomes 40). W beats S, while forward and back cancel.
    const Case cases[] = {
        {"no key", {}, 0.0f, kPlayerSpot, 0.0f},
        {"W rises", {W}, 0.0f, {100, 200, 12}, 0.0f},
        {"S falls", {S}, 0.0f, {100, 200, 8}, 0.0f},
        {"W wins over S", {W, S}, 0.0f, {100, 200, 12}, 0.0f},
        {"forward facing north", {vk::Numpad8}, 0.0f, {100, 202, 10}, 0.0f},
        {"forward facing west", {vk::Numpad8}, 90.0f, {98, 200, 10}, 90.0f},
        {"back facing north", {vk::Numpad2}, 0.0f, {100, 198, 10}, 0.0f},
        {"forward and back", {vk::Numpad8, vk::Numpad2}, 0.0f, kPlayerSpot, 0.0f},
        {"turn left", {vk::Numpad4}, 30.0f, kPlayerSpot, 40.0f},
        {"turn right", {vk::Numpad6}, 30.0f, kPlayerSpot, 20.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Start reloads the world each case; the heading is set before ClearLogs so only the
        // frame's own commands are counted.
        Start();
        View().toggles->Airbreak = 1;
        game->SetHeadingDegrees(Player(), c.heading);
        game->ClearLogs();
        Hold(c.keys);
        ExpectPosition(game->Position(Player()), c.position);
        EXPECT_NEAR(game->HeadingDegrees(Player()), c.newHeading, 1e-3f);
        // Unfrozen for the moves, frozen again at the end of the frame.
        const auto freezes = game->CommandsWithOpcode(0x04D7);
        // Exactly two 04D7 commands, the first with 0 and the last with 1, even in the no-key
        // case.
        ASSERT_EQ(freezes.size(), 2u);
        EXPECT_EQ(freezes[0].args.at(1).i, 0);
        EXPECT_EQ(freezes[1].args.at(1).i, 1);
    }
}

TEST_F(FlightAidsTest, AirbreakInAVehicleMovesWrapsAndStopsIt) {
    struct Case {
        const char* name;
        std::initializer_list<int> keys;
        float heading;
        sim::Vec3 position;
        float newHeading;
    };
    // In a vehicle even the no-key case puts the car back at kCarSpot and zeroes the y speed set
    // to 0.5 below; turns wrap, so 355 plus 10 reads 0 and 5 minus 10 reads 355.
    const Case cases[] = {
        {"no key: placed anew and stopped", {}, 0.0f, kCarSpot, 0.0f},
        {"W rises", {W}, 0.0f, {100, 220, 12}, 0.0f},
        {"forward", {vk::Numpad8}, 0.0f, {100, 222, 10}, 0.0f},
        {"355 turning left wraps to 0", {vk::Numpad4}, 355.0f, kCarSpot, 0.0f},
        {"350 turning left reaches 360", {vk::Numpad4}, 350.0f, kCarSpot, 0.0f},
        {"5 turning right wraps to 355", {vk::Numpad6}, 5.0f, kCarSpot, 355.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        const GameAddr vehicle = Drive(kAdmiral);
        game->SetHeadingDegrees(vehicle, c.heading);
        Mem().Set<float>(vehicle + entity::kMoveSpeed + 4, 0.5f);
        View().toggles->Airbreak = 1;
        game->ClearLogs();
        Hold(c.keys);
        ExpectPosition(game->Position(vehicle), c.position);
        // fmod folds 360 to 0, so the "350 turning left" row compares against 0 even though the
        // command carries 360.
        EXPECT_NEAR(std::fmod(game->HeadingDegrees(vehicle), 360.0f), c.newHeading, 1e-3f);
        EXPECT_FLOAT_EQ(Mem().Get<float>(vehicle + entity::kMoveSpeed + 4), 0.0f);
        // At least one 04BA command is expected every frame the vehicle is handled.
        EXPECT_FALSE(game->CommandsWithOpcode(0x04BA).empty());
    }
    // The heading command itself: 350 + 10 gives 360, not 0.
    Start();
    const GameAddr vehicle = Drive(kAdmiral);
    game->SetHeadingDegrees(vehicle, 350.0f);
    View().toggles->Airbreak = 1;
    game->ClearLogs();
    Hold({vk::Numpad4});
    // Only one heading command (0175) per frame, whose second argument carries the unfolded 360.
    const auto turns = game->CommandsWithOpcode(0x0175);
    ASSERT_EQ(turns.size(), 1u);
    EXPECT_NEAR(turns[0].args.at(1).f, 360.0f, 1e-3f);
}

TEST_F(FlightAidsTest, MiddleMousePushesAlongTheCamera) {
    // Camera looking north and 90 degrees down.
    struct Case {
        const char* name;
        std::initializer_list<int> keys;
        float pitch;
        bool inVehicle;
        sim::Vec3 speed;
    };
    // The push is 0.1 along the camera's view; shift doubles it to 0.2 and control with shift
    // gives 0.05. A and D push along x, pitch -90 turns W into -z, Q and E push 0.05 up or down,
    // on foot or in a vehicle, and W without the middle button pushes nothing.
    const Case cases[] = {
        {"no button, no push", {W}, 0.0f, false, {0, 0, 0}},
        {"W on foot", {vk::MButton, W}, 0.0f, false, {0, 0.1f, 0}},
        {"W with shift", {vk::MButton, vk::LShift, W}, 0.0f, false, {0, 0.2f, 0}},
        {"W with control and shift", {vk::MButton, vk::LShift, vk::LControl, W}, 0.0f, false, {0, 0.05f, 0}},
        {"S back", {vk::MButton, S}, 0.0f, false, {0, -0.1f, 0}},
        {"A to the left", {vk::MButton, A}, 0.0f, false, {-0.1f, 0, 0}},
        {"D to the right", {vk::MButton, D}, 0.0f, false, {0.1f, 0, 0}},
        {"W looking down", {vk::MButton, W}, -90.0f, false, {0, 0, -0.1f}},
        {"Q on foot", {vk::MButton, Q}, 0.0f, false, {0, 0, 0.05f}},
        {"E on foot", {vk::MButton, E}, 0.0f, false, {0, 0, -0.05f}},
        {"Q in a vehicle", {vk::MButton, Q}, 0.0f, true, {0, 0, 0.05f}},
        {"W in a vehicle", {vk::MButton, W}, 0.0f, true, {0, 0.1f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        const GameAddr target = c.inVehicle ? Drive(kAdmiral) : Player();
        // The camera at (100, 190, 12) with heading 0 looks along +y, so forward on screen is
        // north.
        sim::SetCamera(*game, {100, 190, 12}, 0.0f, c.pitch);
        Hold(c.keys);
        ExpectPosition(MoveSpeed(target), c.speed);
    }
    // On foot, the vertical push goes to the second vector as well.
    Start();
    // No camera is placed here; only Q's vertical push is checked, and it must appear in the
    // second vector as well.
    Hold({vk::MButton, Q});
    ExpectPosition(SecondVector(Player()), {0, 0, 0.05f});
}

TEST_F(FlightAidsTest, MiddleMouseSettingOffStopsThePush) {
    // With MiddleMouse at 0 the held button and W leave the move speed at zero.
    View().settings->MiddleMouse = 0;
    Hold({vk::MButton, W});
    ExpectPosition(MoveSpeed(Player()), {0, 0, 0});
}

}  // namespace
