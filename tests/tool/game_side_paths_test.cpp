// The simulated game's own side of paths a scenario drives: the keys it keeps
// for cheat codes and the passenger seats it fills.
#include <gtest/gtest.h>

#include <string>

#include "host/records/entity.h"
#include "host/script.h"
#include "host/sim/game.h"
#include "host/sim/spawn_models.h"
#include "host/virtual_keys.h"

namespace {

bool TestCheat(sim::Game& game, const char* code) {
    const host::ScriptArg args[] = {host::Text(code)};
    return game.RunScriptCommand(0x0ADC, args, 1);
}

TEST(GameSidePaths, TheGameKeepsTheLastLettersAndDigitsTypedNewestFirst) {
    sim::Game game;
    for (int vk : {int{'A'}, vk::F7, int{'1'}, vk::Numpad2, int{'B'}}) {
        game.Press(vk);
        game.Release(vk);
    }
    game.Press('C');
    game.Press('C');  // still held: typed once
    EXPECT_EQ(game.TypedKeys(), "CB1A");
    game.TypeCheat(std::string(40, 'Z'));
    EXPECT_EQ(game.TypedKeys(), std::string(29, 'Z'));  // the game keeps 29
}

TEST(GameSidePaths, TheCheatTestHoldsOnceForTheCodeTypedLast) {
    sim::Game game;
    game.TypeCheat("XYHELLO");
    EXPECT_FALSE(TestCheat(game, "HELL"));
    EXPECT_FALSE(TestCheat(game, "XHELLO"));
    EXPECT_TRUE(TestCheat(game, "HELLO"));
    EXPECT_FALSE(TestCheat(game, "HELLO"));  // the typed keys are used up
    game.TypeCheat("HELLOX");
    EXPECT_FALSE(TestCheat(game, "HELLO"));
    EXPECT_FALSE(TestCheat(game, ""));
}

TEST(GameSidePaths, APassengerWarpTakesItsSeatAndLeavingFreesIt) {
    sim::Game game;
    sim::SetModelLoaded(411);
    const GameAddr car = game.CreateEntity(sim::Pool::Vehicle, 411, {1, 2, 3}, 0.0f);
    const GameAddr first = game.CreateEntity(sim::Pool::Ped, 7, {0, 0, 0}, 0.0f);
    const GameAddr second = game.CreateEntity(sim::Pool::Ped, 9, {0, 0, 0}, 0.0f);
    const auto seat = [&](std::uint32_t n) { return game.Mem().Get<GameAddr>(car + vehicle::kFirstPassenger + 4 * n); };
    const auto warp = [&](GameAddr ped, std::int32_t n) {
        const host::ScriptArg args[] = {host::Ped(ped), host::Vehicle(car), host::Int(n)};
        game.RunScriptCommand(0x0430, args, 3);
    };

    warp(first, 2);
    EXPECT_EQ(seat(2), first);
    EXPECT_EQ(game.VehicleOfPed(first), car);
    warp(first, 0);  // a move frees the seat he left
    EXPECT_EQ(seat(0), first);
    EXPECT_EQ(seat(2), 0u);
    warp(second, 0);  // a ped in the seat is put out
    EXPECT_EQ(seat(0), second);
    EXPECT_EQ(game.VehicleOfPed(first), 0u);
    game.TakePedOutOfVehicle(second);
    EXPECT_EQ(seat(0), 0u);
}

}  // namespace
