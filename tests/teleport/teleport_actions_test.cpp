// The actions behind the "Teleporting" pages, selected with the keys: which
// command or routine moves whom, and where everyone stands afterwards.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "host/sim/radar_traces.h"
#include "teleport/teleport_fixture.h"

namespace {

using TeleportActionsTest = TeleportFixture;
using MoveList = std::vector<std::uint32_t>;

// Expected destinations of world rows 0 and 1, and a sprite whose traces the waypoint row passes
// over.
constexpr sim::Vec3 kGroveStreet{2494.98f, -1685.97f, 13.51f};
constexpr sim::Vec3 kLsAirport{1691.38f, -2325.95f, 13.55f};
constexpr std::uint8_t kOtherSprite = 40;

// Where the player is when the action runs: on foot, inside a new car, or on foot while a car
// elsewhere is the saved car.
enum class Seat { OnFoot, InCar, SavedCarAway };

struct WorldCase {
    const char* name;
    int row;
    Seat seat;
    std::vector<std::pair<std::uint32_t, std::uint8_t>> traces;  // radar-trace entries and their sprites
    MoveList moves;
    bool playerMoves;
    bool carMoves;
    // Destination expected for every entity that moves; ignored when nothing moves.
    sim::Vec3 to;
};

// Traces are placed at these positions by their order in the case, not by entry number: in the
// first waypoint case, entry 10 comes second and lands at kTracePositions[1].
const sim::Vec3 kTracePositions[] = {{10.0f, 20.0f, 30.0f}, {-40.0f, 50.0f, 6.5f}, {7.0f, 8.0f, 9.0f}};

// Rows 0 and 1 are fixed places and row 2 follows the waypoint; in these cases a move with a car
// uses command 0x00AB and a move on foot uses 0x00A1.
const WorldCase kWorldCases[] = {
    {"Grove St. on foot", 0, Seat::OnFoot, {}, {0x00A1}, true, false, kGroveStreet},
    {"Grove St. in a car", 0, Seat::InCar, {}, {0x00AB}, true, true, kGroveStreet},
    {"LS Airport on foot", 1, Seat::OnFoot, {}, {0x00A1}, true, false, kLsAirport},
    {"LS Airport: the saved car goes, the player stays", 1, Seat::SavedCarAway, {}, {0x00AB}, false, true,
     kLsAirport},
    {"Waypoint: the later waypoint trace wins", 2, Seat::OnFoot, {{3, 41}, {10, 41}, {12, kOtherSprite}}, {0x00A1},
     true, false, kTracePositions[1]},
    {"Waypoint in the table's last entry", 2, Seat::InCar, {{174, 41}}, {0x00AB}, true, true, kTracePositions[0]},
    {"Waypoint: none set", 2, Seat::OnFoot, {{5, kOtherSprite}}, {}, false, false, {}},
};

TEST_F(TeleportActionsTest, WorldTeleportsMoveTheActionVehicleOrElseThePlayer) {
    for (const WorldCase& c : kWorldCases) {
        SCOPED_TRACE(c.name);
        // Start runs afresh for each case, so a car, trace or saved handle from one case never
        // reaches the next.
        Start();
        for (std::size_t i = 0; i < c.traces.size(); ++i)
            sim::PlaceRadarTrace(*game, c.traces[i].first, kTracePositions[i], c.traces[i].second);
        const sim::Vec3 carSpot{300.0f, 400.0f, 5.0f};
        GameAddr car = 0;
        if (c.seat != Seat::OnFoot) {
            car = game->CreateEntity(sim::Pool::Vehicle, 445, carSpot, 0.0f);
            if (c.seat == Seat::InCar) game->PutPedIntoVehicle(Player(), car);
            else {
                *View().savedCar = game->HandleOf(car);
                // With the handle stored and this toggle set, the case expects the saved car to
                // move while the player stays on foot.
                View().toggles->ModAffectsSavedCar = 1;
            }
        }
        const sim::Vec3 playerBefore = PlayerPosition();

        OpenEntry(kWorldTeleports);
        SelectRow(c.row);

        EXPECT_EQ(Moves(), c.moves);
        ExpectAt(PlayerPosition(), c.playerMoves ? c.to : playerBefore);
        // car stays 0 on foot, so only cases with a car check where it stands.
        if (car) ExpectAt(game->Position(car), c.carMoves ? c.to : carSpot);
        EXPECT_TRUE(game->Messages().empty());
    }
}

struct CollectibleCase {
    int entry;
    int row;
    sim::Vec3 to;
};

// Unlike the world rows, the collectibles move the player ped through routine 0x420B80 even in a
// car, so the car stays at carSpot; each case runs once on foot and once in a car.
TEST_F(TeleportActionsTest, CollectiblesPlaceThePlayerPedItselfThroughTheGamesRoutine) {
    const CollectibleCase cases[] = {
        {kHorseshoes, 0, {1224.0f, 2617.0f, 11.0f}},
        {kHorseshoes, 27, {1393.0f, 1832.0f, 12.34f}},
        {kSnapshots, 49, {-1906.66f, 518.58f, 61.71f}},
        {kOysters, 16, {-2505.406f, 1543.724f, -22.5553f}},
        {kOysters, 49, {2179.0f, 235.0f, -5.0f}},
    };
    for (const CollectibleCase& c : cases) {
        SCOPED_TRACE("entry " + std::to_string(c.entry) + " row " + std::to_string(c.row));
        for (const bool inCar : {false, true}) {
            Start();
            const sim::Vec3 carSpot{300.0f, 400.0f, 5.0f};
            const GameAddr car = game->CreateEntity(sim::Pool::Vehicle, 445, carSpot, 0.0f);
            if (inCar) game->PutPedIntoVehicle(Player(), car);

            OpenEntry(c.entry);
            // Up from row 0 wraps to row 49.
            if (c.row == 49) game->PlayKeys("NUMPAD8 NUMPAD5");
            else SelectRow(c.row);

            EXPECT_EQ(Moves(), MoveList{0x420B80});
            EXPECT_EQ(game->RoutineLog().back().args.at(0).i, Player());
            ExpectAt(PlayerPosition(), c.to);
            ExpectAt(game->Position(car), carSpot);
        }
    }
}

TEST_F(TeleportActionsTest, PlayerTeleportsPutThePlayerPedItselfAtTheChosenPed) {
    Start("", true);
    game->CreateEntity(sim::Pool::Ped, 7, {1.0f, 2.0f, 3.0f}, 0.0f);
    // Row 2 selects this ped, and row 1, reached by one step up, selects the ped created before
    // it.
    const GameAddr second = game->CreateEntity(sim::Pool::Ped, 7, {0.0f, 0.0f, 0.0f}, 0.0f);
    // A ped without a matrix keeps its simple placement.
    game->Mem().Set<GameAddr>(second + entity::kMatrixPtr, 0);
    game->SetPosition(second, {4.0f, 5.0f, 6.0f});
    const sim::Vec3 carSpot{300.0f, 400.0f, 5.0f};
    const GameAddr car = game->CreateEntity(sim::Pool::Vehicle, 445, carSpot, 0.0f);
    game->PutPedIntoVehicle(Player(), car);

    OpenEntry(kPlayerTeleports);
    SelectRow(2);
    // The player sits in a car, yet routine 0x4241C0 moves his ped alone and the car stays at
    // carSpot.
    EXPECT_EQ(Moves(), MoveList{0x4241C0});
    EXPECT_EQ(game->RoutineLog().back().args.at(0).i, Player());
    ExpectAt(PlayerPosition(), {4.0f, 5.0f, 6.0f});
    ExpectAt(game->Position(car), carSpot);

    game->ClearLogs();
    game->PlayKeys("NUMPAD8 NUMPAD5");
    ExpectAt(PlayerPosition(), {1.0f, 2.0f, 3.0f});
}

// While the game holds no player ped (loading, respawn), no page and no
// action reaches for him: nothing moves, nothing is saved, nothing faults.
TEST_F(TeleportActionsTest, WithoutAPlayerPedNothingHappens) {
    // One row on each teleport page, including saving coordinates and the waypoint row.
    const std::pair<int, int> selections[] = {
        {kWorldTeleports, 0}, {kWorldTeleports, 2}, {kSetInteriorId, 0}, {kSavedTeleports, 0},
        {kSaveCoordsToSlot, 0}, {kHorseshoes, 0}, {kSnapshots, 3}, {kOysters, 5}, {kPlayerTeleports, 1},
    };
    const std::string settings = "[Teleports]\r\nTP1X=1\r\nTP1Y=2\r\nTP1Z=3\r\n";
    for (const auto& [entry, row] : selections) {
        SCOPED_TRACE("entry " + std::to_string(entry) + " row " + std::to_string(row));
        Start(settings, true);
        // A waypoint, a second ped and a saved slot give each action a target, so only the missing
        // player ped can stop it.
        sim::PlaceWaypoint(*game, {1.0f, 2.0f, 3.0f});
        game->CreateEntity(sim::Pool::Ped, 7, {1.0f, 2.0f, 3.0f}, 0.0f);
        game->RemoveEntity(Player());

        OpenEntry(entry);
        SelectRow(row);
        // An extra frame lets anything the selection left for later run before the checks.
        game->Frame();

        EXPECT_TRUE(Moves().empty());
        EXPECT_TRUE(game->CommandsWithOpcode(0x04BB).empty());
        EXPECT_TRUE(game->Messages().empty());
        // The file must stay byte for byte as written, so the save row wrote nothing.
        EXPECT_EQ(game->ReadFile(kSettingsFile), settings);
    }
}

}  // namespace
