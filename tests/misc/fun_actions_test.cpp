// The actions of "Misc" > "Fun", chosen with the keys: control, a second
// player, the player's body, every vehicle, ped, object or building at once,
// the camera, water effects, hard mode and the pickups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "misc/misc_fixture.h"

namespace {

using FunActionsTest = MiscFixture;

constexpr int kCar = 411;
constexpr int kBike = 522;
constexpr int kBmx = 481;
constexpr int kBoat = 430;

GameAddr CreatedAt(sim::Game& game, sim::Pool pool, int model, sim::Vec3 at = {1.0f, 2.0f, 3.0f}) {
    return game.CreateEntity(pool, model, at, 0.0f);
}

// Each run of row 2 flips the flag: off from its starting 1, then back on with NUMPAD5. Both runs
// log the same "01B4 0 1" effect, so the effect sent to the game does not follow the flag.
TEST_F(FunActionsTest, PlayerControlFlipsTheFlagAndAlwaysGivesControlBack) {
    RunRow(kFun, 2);
    EXPECT_EQ(View().toggles->PlayerControl, 0);
    EXPECT_EQ(Effects(), std::vector<std::string>{"01B4 0 1"});
    game->PlayKeys("NUMPAD5");
    EXPECT_EQ(View().toggles->PlayerControl, 1);
    EXPECT_EQ(Effects(), (std::vector<std::string>{"01B4 0 1", "01B4 0 1"}));
}

// One effect with coordinates 100 200 10 that returns handle 1, exactly one call to routine
// 0x50C260, and one camera reset in the simulated world.
TEST_F(FunActionsTest, SpawnPlayerCreatesTheSecondPlayerWhereThePlayerStandsAndResetsTheCamera) {
    RunRow(kFun, 3);
    EXPECT_EQ(Effects(), std::vector<std::string>{"0053 1 100 200 10 -> 1"});
    EXPECT_EQ(RoutineCalls(0x50C260), 1u);
    EXPECT_EQ(World().cameraResets, 1);
}

// Start() gives each row a fresh fixture, so a value left by an earlier row cannot make a later
// case pass. Rows 4 to 8 step the elasticity by powers of ten, from 1 to 10000.
TEST_F(FunActionsTest, ElasticityRowsSetThePlayersElasticity) {
    const struct {
        int row;
        float value;
    } cases[] = {{4, 1.0f}, {5, 10.0f}, {6, 100.0f}, {7, 1000.0f}, {8, 10000.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        Start();
        RunRow(kFun, c.row);
        EXPECT_EQ(game->Mem().Get<float>(Player() + ped::kElasticity), c.value);
    }
}

// The second NUMPAD5 leaves the setting at 1 but shows the message again, so this row only ever
// switches on.
TEST_F(FunActionsTest, RemoveSpeedLimitOnlySwitchesOn) {
    RunRow(kFun, 9);
    EXPECT_EQ(View().settings->RemoveSpeedLimit, 1);
    game->PlayKeys("NUMPAD5");
    EXPECT_EQ(View().settings->RemoveSpeedLimit, 1);
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Speed uncapped", "Speed uncapped"}));
}

// Creation order fixes effect order: the other car first, then the bike the player sits in.
// Sitting in the bike does not exempt it, and its health reads 0 afterwards.
TEST_F(FunActionsTest, ExplodeAllCarsTakesThePlayersCarToo) {
    const GameAddr other = CreatedAt(*game, sim::Pool::Vehicle, kCar);
    const GameAddr own = CreatedAt(*game, sim::Pool::Vehicle, kBike);
    game->PutPedIntoVehicle(Player(), own);
    RunRow(kFun, 10);
    EXPECT_EQ(Effects(), (std::vector<std::string>{"020B " + std::to_string(game->HandleOf(other)),
                                                   "020B " + std::to_string(game->HandleOf(own))}));
    EXPECT_EQ(game->Mem().Get<float>(own + vehicle::kHealth), 0.0f);
}

// The two created peds get effects with handles 257 and 513. The fixture's player gets none and
// keeps health 100.
TEST_F(FunActionsTest, KillAllPedsSparesThePlayer) {
    CreatedAt(*game, sim::Pool::Ped, 7);
    CreatedAt(*game, sim::Pool::Ped, 280);
    RunRow(kFun, 11);
    EXPECT_EQ(Effects(), (std::vector<std::string>{"0223 257 0", "0223 513 0"}));
    EXPECT_EQ(game->Mem().Get<float>(Player() + ped::kHealth), 100.0f);
}

// Row 12 switches MegaSprint on. NUMPAD2 NUMPAD5 moves to row 13 and switches SuperMegaSprint on,
// which clears MegaSprint. The next NUMPAD5 switches it off, leaving both at 0. The last script
// turns super on at row 13, moves up and turns MegaSprint on at row 12, which clears super again.
TEST_F(FunActionsTest, AtMostOneOfTheTwoSprintsIsOn) {
    RunRow(kFun, 12);
    EXPECT_EQ(View().settings->MegaSprint, 1);
    game->PlayKeys("NUMPAD2 NUMPAD5");
    EXPECT_EQ(View().settings->MegaSprint, 0);
    EXPECT_EQ(View().toggles->SuperMegaSprint, 1);
    game->PlayKeys("NUMPAD5");
    EXPECT_EQ(View().settings->MegaSprint, 0);
    EXPECT_EQ(View().toggles->SuperMegaSprint, 0);
    game->PlayKeys("NUMPAD5 NUMPAD8 NUMPAD5");
    EXPECT_EQ(View().settings->MegaSprint, 1);
    EXPECT_EQ(View().toggles->SuperMegaSprint, 0);
}

TEST_F(FunActionsTest, TractionSwitchedOnGivesEveryCarBikeAndBmxItsTractionBack) {
    const GameAddr car = CreatedAt(*game, sim::Pool::Vehicle, kCar);
    const GameAddr bike = CreatedAt(*game, sim::Pool::Vehicle, kBike);
    const GameAddr bmx = CreatedAt(*game, sim::Pool::Vehicle, kBmx);
    const GameAddr boat = CreatedAt(*game, sim::Pool::Vehicle, kBoat);
    // Reads the float at a given byte offset within a vehicle, so one helper covers both traction
    // fields.
    auto traction = [this](GameAddr v, std::uint32_t at) { return game->Mem().Get<float>(v + at); };

    // AITraction starts at 1, so the first run only clears it. The second run writes 1.0 by
    // vehicle kind: kCarTraction for the car, kTraction for the bike and BMX. The boat's two
    // fields stay 0.
    RunRow(kFun, 15);  // on at start: only the flag goes
    EXPECT_EQ(View().settings->AITraction, 0);
    EXPECT_EQ(traction(car, vehicle::kCarTraction), 0.0f);

    game->PlayKeys("NUMPAD5");
    EXPECT_EQ(View().settings->AITraction, 1);
    EXPECT_EQ(traction(car, vehicle::kCarTraction), 1.0f);
    EXPECT_EQ(traction(car, vehicle::kTraction), 0.0f);
    EXPECT_EQ(traction(bike, vehicle::kTraction), 1.0f);
    EXPECT_EQ(traction(bmx, vehicle::kTraction), 1.0f);
    EXPECT_EQ(traction(boat, vehicle::kCarTraction), 0.0f);
    EXPECT_EQ(traction(boat, vehicle::kTraction), 0.0f);
}

// The byte at kObjectCreatedBy set to kMissionObject keeps the object alive; it is moved to 10000
// on every axis instead. Both objects still get a "deleted" message naming their address, in
// creation order.
TEST_F(FunActionsTest, DeleteAllObjectsDestroysWhatTheGameLetsGoAndMovesTheRest) {
    const GameAddr loose = CreatedAt(*game, sim::Pool::Object, 1337);
    const GameAddr mission = CreatedAt(*game, sim::Pool::Object, 1338);
    game->Mem().Set<std::uint8_t>(mission + sim::kObjectCreatedBy, sim::kMissionObject);
    RunRow(kFun, 16);
    EXPECT_FALSE(game->EntityExists(loose));
    ASSERT_TRUE(game->EntityExists(mission));
    const sim::Vec3 at = game->Position(mission);
    EXPECT_EQ(at.x, 10000.0f);
    EXPECT_EQ(at.y, 10000.0f);
    EXPECT_EQ(at.z, 10000.0f);
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Object " + std::to_string(loose) + " deleted",
                                                        "Object " + std::to_string(mission) + " deleted"}));
}

// Row 17 adds 100 to each building's z (7 becomes 107, -50 becomes 50) and keeps x and y, with no
// message. Row 18 empties the building pool and names each building it removes.
TEST_F(FunActionsTest, MoveMapRaisesEveryBuildingAndDeleteStaticObjectsRemovesThem) {
    const GameAddr first = CreatedAt(*game, sim::Pool::Building, 3000, {5.0f, 6.0f, 7.0f});
    const GameAddr second = CreatedAt(*game, sim::Pool::Building, 3001, {8.0f, 9.0f, -50.0f});
    RunRow(kFun, 17);
    EXPECT_EQ(game->Position(first).z, 107.0f);
    EXPECT_EQ(game->Position(second).z, 50.0f);
    EXPECT_EQ(game->Position(second).x, 8.0f);
    EXPECT_TRUE(game->Messages().empty());

    game->PlayKeys("NUMPAD2 NUMPAD5");
    EXPECT_TRUE(game->Entities(sim::Pool::Building).empty());
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Building " + std::to_string(first) + " deleted",
                                                        "Building " + std::to_string(second) + " deleted"}));
}

TEST_F(FunActionsTest, BouncingCarsResetsTheFiveFieldsBothWays) {
    const GameAddr car = CreatedAt(*game, sim::Pool::Vehicle, kCar);
    auto fields = [&] {
        std::vector<float> values;
        // The five fields are consecutive floats from kBounce, 4 bytes apart.
        for (std::uint32_t i = 0; i < 5; ++i) values.push_back(game->Mem().Get<float>(car + vehicle::kBounce + 4 * i));
        return values;
    };
    RunRow(kFun, 20);
    EXPECT_EQ(View().toggles->BouncingCars, 1);
    EXPECT_EQ(fields(), std::vector<float>(5, 1.0f));
    // The fields are overwritten with 1000 so the check after switching off can show that this
    // direction also writes 1.0.
    for (std::uint32_t i = 0; i < 5; ++i) game->Mem().Set<float>(car + vehicle::kBounce + 4 * i, 1000.0f);
    game->PlayKeys("NUMPAD5");
    EXPECT_EQ(View().toggles->BouncingCars, 0);
    EXPECT_EQ(fields(), std::vector<float>(5, 1.0f));
}

TEST_F(FunActionsTest, FreezeCameraZeroesTheActiveModeAndUnfreezeLeavesIt) {
    // The active entry's mode sits kCameraActiveIndex strides past entry 0's mode. With index 1
    // only the second entry is zeroed, entry 0 keeps its 4, and unfreezing does not put the 4
    // back.
    const GameAddr mode = game::kCamera + game::kCameraEntryMode + game::kCameraEntryStride;
    game->Mem().Set<std::uint8_t>(game::kCamera + game::kCameraActiveIndex, 1);
    game->Mem().Set<std::uint16_t>(mode, 4);
    game->Mem().Set<std::uint16_t>(game::kCamera + game::kCameraEntryMode, 4);
    RunRow(kFun, 25);
    EXPECT_EQ(View().toggles->CameraFrozen, 1);
    EXPECT_EQ(game->Mem().Get<std::uint16_t>(mode), 0);
    EXPECT_EQ(game->Mem().Get<std::uint16_t>(game::kCamera + game::kCameraEntryMode), 4);
    game->PlayKeys("NUMPAD2 NUMPAD5");
    EXPECT_EQ(View().toggles->CameraFrozen, 0);
    EXPECT_EQ(game->Mem().Get<std::uint16_t>(mode), 0);
}

// Each press of row 27 raises the level by one, reaching 2 after two presses. NUMPAD2 moves to row
// 28, where each press lowers it by one; three presses go 2, 1, 0, -1, with no floor at zero.
TEST_F(FunActionsTest, WaterEffectsStepByOneWithoutBounds) {
    RunRow(kFun, 27);
    game->PlayKeys("NUMPAD5");
    EXPECT_EQ(View().toggles->WaterEffectsLevel, 2.0f);
    game->PlayKeys("NUMPAD2 NUMPAD5 NUMPAD5 NUMPAD5");
    EXPECT_EQ(View().toggles->WaterEffectsLevel, -1.0f);
}

// As with the speed limit, the second press keeps the flag at 1 and repeats the message.
TEST_F(FunActionsTest, HardModeOnlySwitchesOn) {
    RunRow(kFun, 31);
    game->PlayKeys("NUMPAD5");
    EXPECT_EQ(View().toggles->HardMode, 1);
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Hard Mode Enabled", "Hard Mode Enabled"}));
}

// 64 pickups of model 370, type 15, all inside a 2-by-2 square centred at x 107.5, y 200, at z 10.
// The 128 commands with opcode 0x0208 are two per pickup.
TEST_F(FunActionsTest, JetpackPickupsFallAheadOfThePlayerAtHisHeight) {
    RunRow(kFun, 32);
    ASSERT_EQ(World().pickups.size(), 64u);
    for (const sim::Pickup& pickup : World().pickups) {
        EXPECT_EQ(pickup.model, 370);
        EXPECT_EQ(pickup.type, 15);
        EXPECT_GE(pickup.position.x, 106.5f);
        EXPECT_LE(pickup.position.x, 108.5f);
        EXPECT_GE(pickup.position.y, 199.0f);
        EXPECT_LE(pickup.position.y, 201.0f);
        EXPECT_EQ(pickup.position.z, 10.0f);
    }
    EXPECT_EQ(game->CommandsWithOpcode(0x0208).size(), 128u);
}

TEST_F(FunActionsTest, PoolWalksOnEmptyPoolsDoNothing) {
    // AITraction is cleared so that row 15 switches on and walks the vehicles. With only the
    // fixture's player in the pools, no row logs an effect or a message.
    for (int row : {10, 15, 16, 17, 18, 20}) {
        SCOPED_TRACE(row);
        Start();
        View().settings->AITraction = 0;
        RunRow(kFun, row);
        EXPECT_EQ(Effects(), std::vector<std::string>{});
        EXPECT_TRUE(game->Messages().empty());
    }
}

}  // namespace
