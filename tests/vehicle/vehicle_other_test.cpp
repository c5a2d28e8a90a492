// The "Other" rows of "Vehicle Options": copies attached to the vehicle, the
// axis they turn about, the passenger seats, buoyancy, the wreck, the bounce
// and the speedometer switch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/records/game_globals.h"
#include "vehicle/vehicle_fixture.h"

namespace {

using VehicleOtherTest = VehicleFixture;
using Lines = std::vector<std::string>;

// Index of the "Cycle Through Passenger Seats" row on the "Other" page, counting rows from 0.
constexpr int kCycleSeats = 2;

// Presses select `times` times on the current row, one frame each.
void PressSelect(sim::Game& game, int times) {
    for (int i = 0; i < times; ++i) game.PlayKeys("NUMPAD5");
}

// Each case presses select on the "Fuck Up Mode" row a number of times before selecting "Fuck Up
// Car", and the mode picks the single rotation axis the copies use.
TEST_F(VehicleOtherTest, FuckUpCarAttachesThirtyFourCopiesTurnedAboutTheModesAxis) {
    struct Case {
        int modePresses;
        Lines messages;
        int axis;
    };
    // The mode steps 1, 2, 3 and back to 1, and the axis index is the mode minus one, so three
    // presses print three messages and wrap to axis 0.
    const Case cases[] = {
        {0, {}, 0},
        {1, {"Mode 2"}, 1},
        {2, {"Mode 2", "Mode 3"}, 2},
        {3, {"Mode 2", "Mode 3", "Mode 1"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.modePresses) + " mode presses");
        Start();
        // Model 411 rather than kCarModel, so the model argument checked on each copy shows that
        // it came from this car.
        const GameAddr car = PlayerInCar(411);
        // Car and player are both moved off kPlayerSpot, so the position checks below tell the
        // player's current position apart from the spawn spot.
        game->SetPosition(car, {50.0f, 60.0f, 7.0f});
        game->SetPosition(Player(), {50.0f, 60.0f, 7.0f});
        OpenVehicleEntry(7);
        // Row 1 is "Fuck Up Mode".
        game->PlayKeys("NUMPAD2");
        PressSelect(*game, c.modePresses);
        EXPECT_EQ(MessageTexts(), c.messages);
        game->ClearLogs();
        // The logs were cleared just before, so the commands, entities and messages checked below
        // come only from "Fuck Up Car": NUMPAD8 goes back up to row 0, "." draws a frame and
        // NUMPAD5 selects it.
        game->PlayKeys("NUMPAD8 . NUMPAD5");
        // Rows 0 and 1 both keep the "Other" page's code 24.
        EXPECT_EQ(View().menu->ActivePage, 24);

        const auto copies = game->CommandsWithOpcode(0x00A5);
        ASSERT_EQ(copies.size(), 34u);
        const auto attached = game->CommandsWithOpcode(0x0683);
        ASSERT_EQ(attached.size(), 34u);
        std::vector<GameAddr> vehicles = NewEntities(sim::Pool::Vehicle);
        // The player's car comes first, followed by the 34 copies.
        ASSERT_EQ(vehicles.size(), 35u);
        EXPECT_EQ(vehicles[0], car);
        for (std::size_t k = 0; k < 34; ++k) {
            // Ten-degree steps starting at 20: copy 0 is turned 20, copy 33 is turned 20 + 330 =
            // 350.
            const float angle = 20.0f + 10.0f * static_cast<float>(k);
            SCOPED_TRACE(angle);
            // Each copy of the model is made at the player's position ...
            EXPECT_EQ(copies[k].args.at(0).i, 411);
            EXPECT_EQ(copies[k].args.at(1).f, 50.0f);
            EXPECT_EQ(copies[k].args.at(2).f, 60.0f);
            EXPECT_EQ(copies[k].args.at(3).f, 7.0f);
            // ... and attached at the car's centre, turned about one axis.
            const GameAddr copy = vehicles[k + 1];
            const sim::VehicleExtras extras = Extras(copy);
            EXPECT_EQ(extras.attachment.target, car);
            const float rotation[3] = {extras.attachment.rotation.x, extras.attachment.rotation.y,
                                       extras.attachment.rotation.z};
            for (int axis = 0; axis < 3; ++axis) EXPECT_EQ(rotation[axis], axis == c.axis ? angle : 0.0f);
            EXPECT_EQ(extras.attachment.offset.x, 0.0f);
            // Of the five proofs, only collision is set on each copy.
            EXPECT_TRUE(extras.proofs.collision);
            EXPECT_FALSE(extras.proofs.bullet || extras.proofs.fire || extras.proofs.explosion || extras.proofs.melee);
        }
        // The three commands for each copy, in order.
        const auto& log = game->ScriptLog();
        // Only the three per-copy opcodes are kept, so other commands in the log cannot break up
        // the triples.
        std::vector<std::uint16_t> perCopy;
        for (const sim::ScriptLogEntry& entry : log)
            if (entry.opcode == 0x0683 || entry.opcode == 0x099A || entry.opcode == 0x02AC) perCopy.push_back(entry.opcode);
        // 34 copies times 3 commands gives 102 entries, checked below as repeating 0x0683, 0x099A,
        // 0x02AC triples.
        ASSERT_EQ(perCopy.size(), 3u * 34u);
        for (std::size_t k = 0; k < perCopy.size(); k += 3)
            EXPECT_EQ(std::vector<std::uint16_t>(perCopy.begin() + static_cast<long>(k), perCopy.begin() + static_cast<long>(k) + 3),
                      (std::vector<std::uint16_t>{0x0683, 0x099A, 0x02AC}));
        EXPECT_EQ(game->CommandsWithOpcode(0x099A).front().args.at(1).i, 0);
        EXPECT_EQ(game->Mem().Get<std::int32_t>(::game::kVehicleSpawnInt), 10);
        // The mode messages were cleared before the select, so an empty list means the copying
        // itself printed nothing.
        EXPECT_TRUE(game->Messages().empty());
    }
}

// The pool leaves room for five copies, so five creations succeed, the sixth fails, and no copy is
// tried after that.
TEST_F(VehicleOtherTest, FuckUpCarStopsAtTheFirstCopyTheGameDoesNotCreate) {
    const GameAddr car = PlayerInCar();
    FillPool(sim::Pool::Vehicle);
    // Five free slots.
    std::vector<GameAddr> filler = NewEntities(sim::Pool::Vehicle);
    // Removing the last five fillers leaves exactly five free vehicle slots.
    for (std::size_t i = filler.size() - 5; i < filler.size(); ++i) game->RemoveEntity(filler[i]);
    OpenVehicleEntry(7);
    ASSERT_NO_THROW(game->PlayKeys("NUMPAD5"));
    // Six create commands: five that succeeded and the failed sixth.
    EXPECT_EQ(game->CommandsWithOpcode(0x00A5).size(), 6u);
    EXPECT_EQ(game->CommandsWithOpcode(0x0683).size(), 5u);
    int attached = 0;
    // The new entities include the fillers, so only vehicles attached to the player's car are
    // counted.
    for (GameAddr vehicle : NewEntities(sim::Pool::Vehicle))
        if (Extras(vehicle).attachment.target == car) ++attached;
    EXPECT_EQ(attached, 5);
}

// On row 0 without a car, no copy is made and, unlike rows 2 to 8, no "Not in Car" message is
// shown.
TEST_F(VehicleOtherTest, FuckUpCarOnFootDoesNothing) {
    OpenVehicleEntry(7);
    game->PlayKeys("NUMPAD5");
    EXPECT_TRUE(NewEntities(sim::Pool::Vehicle).empty());
    EXPECT_TRUE(game->Messages().empty());
}

// Starting from the driver's seat, each press moves the player to the next seat, and the message
// names that seat: press p lands on seat (p + 1) % 9, so the ninth press brings him back to seat
// 0.
TEST_F(VehicleOtherTest, SeatCyclingWalksTheNineSeatsBackToTheDriversSeat) {
    const GameAddr car = PlayerInCar();
    OpenVehicleEntry(7);
    // Two rows down from row 0 is the seat row, whose page code is 40.
    game->PlayKeys("NUMPAD2 NUMPAD2 .");
    EXPECT_EQ(View().menu->ActivePage, 40);
    const Lines names = {"Passenger 0", "Passenger 1", "Passenger 2", "Passenger 3", "Passenger 4",
                         "Passenger 5", "Passenger 6", "Passenger 7", "Driver seat"};
    for (std::uint32_t press = 0; press < 9; ++press) {
        SCOPED_TRACE(names[press]);
        game->ClearLogs();
        game->PlayKeys("NUMPAD5");
        EXPECT_EQ(MessageTexts(), Lines{names[press]});
        const std::uint32_t seat = (press + 1) % 9;
        // After every move exactly one seat holds the player, and every other seat is 0.
        for (std::uint32_t s = 0; s < 9; ++s) EXPECT_EQ(Seat(car, s), s == seat ? Player() : 0u) << "seat " << s;
    }
    EXPECT_EQ(game->VehicleOfPed(Player()), car);
}

// Seat n holds passenger n - 1, so moving from seat 1 past the taken seat 2 lands on seat 3,
// "Passenger 2"; when every other seat is taken, the player stays on seat 4 and the message still
// names it.
TEST_F(VehicleOtherTest, SeatCyclingPassesOverSeatsOtherPedsHold) {
    struct Case {
        const char* name;
        std::vector<std::uint32_t> taken;  // seats other peds hold
        std::uint32_t from;                // the player's seat
        std::uint32_t to;
        const char* message;
    };
    const Case cases[] = {
        {"next seat taken", {2}, 1, 3, "Passenger 2"},
        {"the rest up to the driver taken", {5, 6, 7, 8}, 4, 0, "Driver seat"},
        {"driver's seat taken", {0}, 8, 1, "Passenger 0"},
        {"every other seat taken", {0, 1, 2, 3, 5, 6, 7, 8}, 4, 4, "Passenger 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        const GameAddr car = NewCar();
        // The ped's vehicle field and the seat slot are written directly instead of calling
        // PutPedIntoVehicle, so the player can start on any seat.
        game->Mem().Set<GameAddr>(Player() + ped::kVehicle, car);
        SetSeat(car, c.from, Player());
        std::vector<GameAddr> others;
        for (std::uint32_t seat : c.taken) {
            // The other peds are marked as inside the car the same way, so their seats count as
            // held.
            const GameAddr ped = game->CreateEntity(sim::Pool::Ped, 7, kPlayerSpot, 0.0f);
            game->Mem().Set<GameAddr>(ped + ped::kVehicle, car);
            SetSeat(car, seat, ped);
            others.push_back(ped);
        }
        OpenVehicleEntry(7);
        SelectRow(kCycleSeats);
        EXPECT_EQ(MessageTexts(), Lines{c.message});
        EXPECT_EQ(Seat(car, c.to), Player());
        // The old seat is checked for emptiness only when the player actually moved.
        if (c.to != c.from) {
            EXPECT_EQ(Seat(car, c.from), 0u);
        }
        // No other ped is moved or cleared by the cycling.
        for (std::size_t i = 0; i < others.size(); ++i) EXPECT_EQ(Seat(car, c.taken[i]), others[i]);
    }
}

// "Mod affects: Saved Car" points the rows at a saved car the player is not sitting in, and such a
// car counts as no car.
TEST_F(VehicleOtherTest, SeatCyclingInASavedCarThePlayerDoesNotSitInShowsNotInCar) {
    const GameAddr saved = NewCar();
    View().toggles->ModAffectsSavedCar = 1;
    *View().savedCar = game->HandleOf(saved);
    OpenVehicleEntry(7);
    SelectRow(kCycleSeats);
    EXPECT_EQ(MessageTexts(), Lines{"Not in Car"});
    for (std::uint32_t s = 0; s < 9; ++s) EXPECT_EQ(Seat(saved, s), 0u);
}

// With no player ped the game gives none: an empty seat must not pass for
// his, and no copy is made beside him.
TEST_F(VehicleOtherTest, WithoutAPlayerPedTheSeatsAndCopiesAreLeftAlone) {
    const GameAddr car = NewCar();
    // The car is still recorded as the player's vehicle in the player info, so only the missing
    // ped keeps the seat row from acting.
    game->Mem().Set<GameAddr>(::game::kPlayerInfo + ::game::kPlayerInfoVehicle, car);
    game->RemoveEntity(Player());
    OpenVehicleEntry(7);
    ASSERT_NO_THROW(SelectRow(kCycleSeats));
    EXPECT_EQ(MessageTexts(), Lines{"Not in Car"});
    for (std::uint32_t s = 0; s < 9; ++s) EXPECT_EQ(Seat(car, s), 0u);

    // Two rows up from the seat row is row 0, "Fuck Up Car".
    ASSERT_NO_THROW(game->PlayKeys("NUMPAD8 NUMPAD8 . NUMPAD5"));
    EXPECT_EQ(View().menu->ActivePage, 24);
    EXPECT_TRUE(game->CommandsWithOpcode(0x00A5).empty());
    // Only the car made by this test exists, so no copy was made.
    EXPECT_EQ(NewEntities(sim::Pool::Vehicle), std::vector<GameAddr>{car});
}

// Rows 3 to 6 each write one float at kBuoyancy, and row 8 writes 1000 into five consecutive
// floats at kBounce.
TEST_F(VehicleOtherTest, RowsThreeToEightChangeTheVehicleRecord) {
    struct Case {
        int row;
        std::uint32_t offset;
        int floats;
        float value;
    };
    const Case cases[] = {
        {3, vehicle::kBuoyancy, 1, 1.0f},    {4, vehicle::kBuoyancy, 1, 10.0f},
        {5, vehicle::kBuoyancy, 1, 100.0f},  {6, vehicle::kBuoyancy, 1, 1000.0f},
        {8, vehicle::kBounce, 5, 1000.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.row));
        Start();
        const GameAddr car = PlayerInCar();
        OpenVehicleEntry(7);
        SelectRow(c.row);
        for (int i = 0; i < c.floats; ++i)
            EXPECT_EQ(game->Mem().Get<float>(car + c.offset + 4 * static_cast<std::uint32_t>(i)), c.value);
        // The float just past the last one written stays 0, so each row writes exactly its own
        // count.
        EXPECT_EQ(game->Mem().Get<float>(car + c.offset + 4 * static_cast<std::uint32_t>(c.floats)), 0.0f);
        EXPECT_TRUE(game->Messages().empty());
    }
}

TEST_F(VehicleOtherTest, FuckCarCompletelyWrecksTheDamageRecord) {
    const GameAddr car = PlayerInCar();
    OpenVehicleEntry(7);
    SelectRow(7);
    std::vector<sim::RoutineLogEntry> wrecks;
    for (const sim::RoutineLogEntry& call : game->RoutineLog())
        if (call.address == 0x6C25D0u) wrecks.push_back(call);
    ASSERT_EQ(wrecks.size(), 1u);
    // The routine is given the car's address plus 0x5A0, with 0 as its second argument.
    EXPECT_EQ(wrecks[0].args.at(0).i, car + 0x5A0);
    EXPECT_EQ(wrecks[0].args.at(1).i, 0);
    EXPECT_TRUE(Extras(car).wrecked);
    EXPECT_TRUE(game->Messages().empty());
}

TEST_F(VehicleOtherTest, OnFootTheVehicleRowsShowNotInCarAndTheSpeedometerStillSwitches) {
    // Rows 2 to 8 all need a car and neither write nor call anything on foot; rows 0 and 1 are
    // covered by other tests.
    for (int row = kCycleSeats; row <= 8; ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        Start();
        OpenVehicleEntry(7);
        SelectRow(row);
        EXPECT_EQ(MessageTexts(), Lines{"Not in Car"});
        for (const sim::RoutineLogEntry& call : game->RoutineLog()) EXPECT_NE(call.address, 0x6C25D0u);
    }
    Start();
    OpenVehicleEntry(7);
    SelectRow(9);
    // Row 9 needs no car: after the select it reads 1, and one more press turns it back to 0.
    EXPECT_EQ(View().toggles->SpeedometerOn, 1);
    game->PlayKeys("NUMPAD5");
    EXPECT_EQ(View().toggles->SpeedometerOn, 0);
    EXPECT_TRUE(game->Messages().empty());
}

}  // namespace
