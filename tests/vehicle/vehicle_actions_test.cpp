// The actions of "Car God Mode", the four colours, "Color Options" and
// "Carcols Entries", selected with the keys on the action vehicle.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "host/records/model_info.h"
#include "host/script.h"
#include "vehicle/vehicle_fixture.h"

namespace {

using VehicleActionsTest = VehicleFixture;
using Lines = std::vector<std::string>;
using ColorBytes = std::array<int, 4>;

constexpr ColorBytes kOwnColors = {200, 201, 202, 203};

bool AllProofs(const sim::VehicleProofs& p) { return p.bullet && p.fire && p.explosion && p.collision && p.melee; }
bool NoProofs(const sim::VehicleProofs& p) { return !p.bullet && !p.fire && !p.explosion && !p.collision && !p.melee; }

TEST_F(VehicleActionsTest, GodModeRowsFlipTheirSwitchesAndTheFirstClearsTheProofs) {
    struct Case {
        int row;
        std::uint8_t SettingsRecord::*flag;
        bool inCar;
        Lines effects;
        Lines reapplied;  // the frame's own step while the switch is on
    };
    const Case cases[] = {
        {0, &SettingsRecord::CarGod, true, {"02AC 1 0 0 0 0 0"}, {"02AC 1 1 1 1 1 1"}},
        {0, &SettingsRecord::CarGod, false, {}, {}},
        {1, &SettingsRecord::CarFixLoop, true, {}, {"0A30 1"}},
        {2, &SettingsRecord::NeverDirty, true, {}, {"0878 1 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.row) + (c.inCar ? " in a car" : " on foot"));
        Start();
        const GameAddr car = c.inCar ? PlayerInCar() : 0;
        if (car) {
            const host::ScriptArg allOn[] = {host::Vehicle(car), host::Int(1), host::Int(1), host::Int(1),
                                             host::Int(1), host::Int(1)};
            game->RunScriptCommand(0x02AC, allOn, 6);
            ASSERT_TRUE(AllProofs(Extras(car).proofs));
        }
        OpenVehicleEntry(0);
        SelectRow(c.row);
        EXPECT_EQ(View().settings->*c.flag, 1);
        EXPECT_EQ(Effects(), c.effects);
        if (car) {
            EXPECT_EQ(NoProofs(Extras(car).proofs), c.row == 0);
        }
        // Each switches back on the next press; the first clears the proofs
        // again. The frame re-applies the switch before the key acts.
        game->ClearLogs();
        game->PlayKeys("NUMPAD5");
        EXPECT_EQ(View().settings->*c.flag, 0);
        Lines expected = c.reapplied;
        expected.insert(expected.end(), c.effects.begin(), c.effects.end());
        EXPECT_EQ(Effects(), expected);
        EXPECT_TRUE(game->Messages().empty());
    }
}

TEST_F(VehicleActionsTest, EachColourEntrySetsItsOwnColourByte) {
    struct Case {
        int entry;
        int position;  // CarColorSel before the page opens, which steps it one up
        ColorBytes after;
        Lines messages;
    };
    const Case cases[] = {
        {1, 4, {3, 201, 202, 203}, {"Color 3 set!"}},
        {2, 127, {200, 126, 202, 203}, {"Color 126 set!"}},
        // 256 wraps to 0 and steps to -1 on entry, stands at 255 a frame later, ...
        {3, 256, {200, 201, 254, 203}, {"Color 254 set!"}},
        {4, 1, {200, 201, 202, 0}, {"Color 0 set!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("Color " + std::to_string(c.entry));
        Start();
        const GameAddr car = PlayerInCar();
        SetColors(car, kOwnColors);
        View().lists->CarColorSel = c.position;
        OpenVehicleEntry(c.entry);
        if (c.entry == 3) game->PlayKeys("NUMPAD8 .");  // ... and one up at 254
        game->PlayKeys("NUMPAD5");
        EXPECT_EQ(Colors(car), c.after);
        EXPECT_EQ(MessageTexts(), c.messages);
    }
}

// A select in the frame the window stepped past an end takes the colour the
// window shows from the next frame on.
TEST_F(VehicleActionsTest, ColourOnePastAnEndIsTakenWrapped) {
    const GameAddr car = PlayerInCar();
    View().lists->CarColorSel = 1;
    OpenVehicleEntry(1);
    game->PlayKeys("NUMPAD8 NUMPAD5");
    EXPECT_EQ(Colors(car)[0], 255);
    EXPECT_EQ(MessageTexts(), Lines{"Color 255 set!"});
}

TEST_F(VehicleActionsTest, ColourActionsOnFootShowNotInCarAndChangeNothing) {
    struct Case {
        int entry;
        int row;
    };
    for (const Case& c : {Case{2, 0}, Case{5, 0}, Case{5, 1}, Case{8, 3}}) {
        SCOPED_TRACE("entry " + std::to_string(c.entry) + " row " + std::to_string(c.row));
        Start();
        // A car nobody sits in and nobody saved is no action vehicle.
        const GameAddr parked = NewCar();
        SetColors(parked, kOwnColors);
        OpenVehicleEntry(c.entry);
        SelectRow(c.row);
        EXPECT_EQ(MessageTexts(), Lines{"Not in Car"});
        EXPECT_EQ(Colors(parked), kOwnColors);
        EXPECT_EQ(NewEntities(sim::Pool::Vehicle).size(), 1u);
    }
}

TEST_F(VehicleActionsTest, RandomCarColourTakesFourNumbersOfTheRunTimeGenerator) {
    const GameAddr car = PlayerInCar();
    OpenVehicleEntry(5);
    std::srand(77);
    ColorBytes expected{};
    for (int& colour : expected) colour = std::rand() & 0xFF;
    std::srand(77);
    SelectRow(0);
    EXPECT_EQ(Colors(car), expected);
    EXPECT_TRUE(game->Messages().empty());
}

TEST_F(VehicleActionsTest, RandomNaturalColourBorrowsTheColoursOfANewCarOfTheModel) {
    const GameAddr car = PlayerInCar(596);
    SetColors(car, kOwnColors);
    OpenVehicleEntry(5);
    SelectRow(1);
    // The borrowed car stood in slot 1 and took its slot's colour variation.
    const int variation = sim::VariationOfSlot(1);
    ColorBytes expected{};
    for (int i = 0; i < 4; ++i) expected[i] = sim::NaturalColor(596, i, variation);
    EXPECT_EQ(Colors(car), expected);
    EXPECT_EQ(Effects(), (Lines{"00A5 596 0 0 0 -> 257", "00A6 257"}));
    EXPECT_EQ(NewEntities(sim::Pool::Vehicle), std::vector<GameAddr>{car});
    EXPECT_TRUE(game->Messages().empty());
}

TEST_F(VehicleActionsTest, RandomNaturalColourStopsWhenTheGameCreatesNoCar) {
    const GameAddr car = PlayerInCar();
    SetColors(car, kOwnColors);
    FillPool(sim::Pool::Vehicle);
    OpenVehicleEntry(5);
    ASSERT_NO_THROW(SelectRow(1));
    EXPECT_EQ(Colors(car), kOwnColors);
    EXPECT_EQ(Effects(), Lines{"00A5 445 0 0 0 -> -1"});
}

// Row r gives colour j the byte r of run j; rows past the eighth read on
// into the runs that follow and, for the last colours, past them.
TEST_F(VehicleActionsTest, CarcolsEntriesReadTheModelsColourRuns) {
    constexpr int kModel = 411;
    auto run = [](int colour, int entry) { return static_cast<int>(sim::NaturalColor(kModel, colour, entry)); };
    struct Case {
        int row;
        ColorBytes after;
    };
    const Case cases[] = {
        {0, {run(0, 0), run(1, 0), run(2, 0), run(3, 0)}},
        {7, {run(0, 7), run(1, 7), run(2, 7), run(3, 7)}},
        {8, {run(1, 0), run(2, 0), run(3, 0), sim::kColorVariations}},
        {23, {run(2, 7), run(3, 7), 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.row));
        Start();
        const GameAddr car = PlayerInCar(kModel);
        SetColors(car, kOwnColors);
        OpenVehicleEntry(8);
        SelectRow(c.row);
        EXPECT_EQ(Colors(car), c.after);
        EXPECT_TRUE(game->Messages().empty());
    }
}

TEST_F(VehicleActionsTest, CarcolsEntriesSkipAModelWithoutInformation) {
    const GameAddr car = PlayerInCar();
    SetColors(car, kOwnColors);
    game->Mem().Set<GameAddr>(model_info::kTable + 4 * kCarModel, 0);
    OpenVehicleEntry(8);
    ASSERT_NO_THROW(SelectRow(2));
    EXPECT_EQ(Colors(car), kOwnColors);
    EXPECT_TRUE(game->Messages().empty());
}

}  // namespace
