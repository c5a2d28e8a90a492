// The road of one request: open the menu, go down to "Spawn", open "Car
// Spawning", step the list window, select; a car of the highlighted model
// stands three units to the player's right, heading as he does, with him at
// the wheel while "Warp into Car" is on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "host/records/game_globals.h"
#include "spawn/spawn_fixture.h"

namespace {

using SpawnRoadTest = SpawnFixture;

// Open, down to "Spawn", into it, into "Car Spawning"; the page's first run
// steps the window from 0 to -1 ("zr350"), three downs move it to 2.
constexpr const char* kToCarSpawning = "F7 NUMPAD2 NUMPAD5 NUMPAD5";
// The same, after switching "Warp into Car" off on the way (up from the first
// entry wraps to the last, which acts at once and goes back to column 2).
constexpr const char* kToCarSpawningWarpOff = "F7 NUMPAD2 NUMPAD5 NUMPAD8 NUMPAD5 . NUMPAD2 NUMPAD5";
constexpr const char* kStepsAndSelect = " NUMPAD2 NUMPAD2 NUMPAD2 NUMPAD5";
constexpr int kAmbulanceModel = 416;

struct RoadCase {
    const char* name;
    float heading;
    const char* keys;
    bool warp;
    float x, y;  // where the car stands
};

TEST_F(SpawnRoadTest, SelectedCarStandsAtThePlayersRightHeadingAsHeWithHimInsideWhileWarpIsOn) {
    const RoadCase cases[] = {
        {"heading 0", 0.0f, kToCarSpawning, true, 103.0f, 200.0f},
        {"heading 90", 90.0f, kToCarSpawning, true, 100.0f, 203.0f},
        {"heading 180, warp off", 180.0f, kToCarSpawningWarpOff, false, 97.0f, 200.0f},
        {"heading 0, warp off", 0.0f, kToCarSpawningWarpOff, false, 103.0f, 200.0f},
    };
    for (const RoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        game->SetHeadingDegrees(Player(), c.heading);

        game->PlayKeys(std::string(c.keys) + kStepsAndSelect);

        const auto column = ItemColumn();
        ASSERT_EQ(column.size(), 11u);
        EXPECT_EQ(column[5].text, "ambulan");  // the highlighted row of the select frame
        EXPECT_EQ(View().spawnOptions->WarpIntoSpawnedCar, c.warp ? 1 : 0);

        const auto vehicles = game->Entities(sim::Pool::Vehicle);
        ASSERT_EQ(vehicles.size(), 1u);
        const GameAddr car = vehicles[0];
        EXPECT_EQ(game->Model(car), kAmbulanceModel);
        const sim::Vec3 at = game->Position(car);
        EXPECT_NEAR(at.x, c.x, 1e-3);
        EXPECT_NEAR(at.y, c.y, 1e-3);
        EXPECT_NEAR(at.z, kPlayerSpot.z, 1e-3);
        EXPECT_NEAR(game->HeadingDegrees(car), c.heading, 1e-3);
        EXPECT_EQ(game->Mem().Get<std::int32_t>(::game::kVehicleSpawnInt), 10);
        if (c.warp) {
            EXPECT_EQ(game->Driver(car), Player());
            EXPECT_EQ(game->VehicleOfPed(Player()), car);
        } else {
            EXPECT_EQ(game->Driver(car), 0u);
            EXPECT_EQ(game->VehicleOfPed(Player()), 0u);
            EXPECT_NEAR(game->Position(Player()).x, kPlayerSpot.x, 1e-3);
            EXPECT_NEAR(game->Position(Player()).y, kPlayerSpot.y, 1e-3);
        }
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Velmar2086's SA Trainer 16.0"});
    }
}

TEST_F(SpawnRoadTest, SpawnAsksTheCosineBeforeTheSineAndSetsTheHeadingBeforeTheWarp) {
    game->PlayKeys(std::string(kToCarSpawning) + kStepsAndSelect);
    std::vector<std::uint16_t> order;
    for (const sim::ScriptLogEntry& entry : game->ScriptLog())
        if (entry.opcode != 0x01F5 && entry.opcode != 0x056E && entry.opcode != 0x0811) order.push_back(entry.opcode);
    const std::vector<std::uint16_t> expected = {0x0247, 0x0172, 0x00A0, 0x02F7, 0x02F6, 0x00A5, 0x0175, 0x036A};
    EXPECT_EQ(order, expected);
    // The models are loaded between the player's place and the creation.
    ASSERT_FALSE(game->RoutineLog().empty());
    EXPECT_TRUE(std::any_of(game->RoutineLog().begin(), game->RoutineLog().end(),
                            [](const sim::RoutineLogEntry& r) { return r.address == 0x40EA10 && r.args.at(0).i == 0; }));
}

TEST_F(SpawnRoadTest, WarpIntoCarFlipsInColumnTwoAndWrapsToCarSpawning) {
    // "Warp into Car" twice: off and on again, the menu staying in column 2.
    game->PlayKeys("F7 NUMPAD2 NUMPAD5 NUMPAD8 NUMPAD5 .");
    EXPECT_EQ(View().menu->MenuLevel, 1);
    EXPECT_EQ(View().menu->ActivePage, -1);
    EXPECT_EQ(View().spawnOptions->WarpIntoSpawnedCar, 0);
    // The label shows the new state from the next run on.
    EXPECT_TRUE(FindText(MenuTexts(*game), "Warp into Car On"));
    game->Frame();
    EXPECT_TRUE(FindText(MenuTexts(*game), "Warp into Car Off"));
    game->PlayKeys("NUMPAD5 . .");
    EXPECT_EQ(View().menu->MenuLevel, 1);
    EXPECT_EQ(View().spawnOptions->WarpIntoSpawnedCar, 1);
    EXPECT_TRUE(FindText(MenuTexts(*game), "Warp into Car On"));
    EXPECT_EQ(game->Messages().size(), 1u);  // the title message only
    // Down from the last entry lands on the first.
    game->PlayKeys("NUMPAD2 .");
    EXPECT_EQ(View().menu->SelSub, 0);
}

}  // namespace
