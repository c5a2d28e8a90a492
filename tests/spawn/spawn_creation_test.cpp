// The creation operations that other actions share, called in-process with
// the simulated game alive: where CreateVehicleAtPlayer puts the vehicle.
#include <gtest/gtest.h>

#include "actions/spawners.h"
#include "host/records/entity.h"
#include "host/sim/game.h"
#include "host/sim/spawn_models.h"

namespace {

TEST(SpawnCreation, VehicleAtPlayerStandsAtTheMatrixOrElseThePlacementPosition) {
    sim::Game game;
    sim::SetModelLoaded(445);
    const GameAddr player = game.PlayerPed();
    game.SetPosition(player, {10.0f, 20.0f, 30.0f});

    const GameAddr first = CreateVehicleAtPlayer(445);
    ASSERT_NE(first, 0u);
    EXPECT_EQ(game.Model(first), 445);
    EXPECT_FLOAT_EQ(game.Position(first).x, 10.0f);
    EXPECT_FLOAT_EQ(game.Position(first).y, 20.0f);
    EXPECT_FLOAT_EQ(game.Position(first).z, 30.0f);

    // Without a matrix the game keeps the simple placement.
    game.Mem().Set<GameAddr>(player + entity::kMatrixPtr, 0);
    game.SetPosition(player, {-5.0f, 6.0f, 7.0f});
    const GameAddr second = CreateVehicleAtPlayer(445);
    ASSERT_NE(second, 0u);
    EXPECT_FLOAT_EQ(game.Position(second).x, -5.0f);
    EXPECT_FLOAT_EQ(game.Position(second).y, 6.0f);
    EXPECT_FLOAT_EQ(game.Position(second).z, 7.0f);
}

}  // namespace
