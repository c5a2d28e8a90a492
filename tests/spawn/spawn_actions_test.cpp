// The actions behind the "Spawn" pages, selected with the keys: the commands
// the game sees, the messages, and what stands in the world afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "host/records/entity.h"
#include "host/sim/vehicle_extras.h"
#include "spawn/spawn_fixture.h"

namespace {

using SpawnActionsTest = SpawnFixture;
using Lines = std::vector<std::string>;

// One row of the action table. entry goes to OpenEntry, rows to SelectRow, and pedSel is written
// to the lists' PedSel before the page opens. typed is copied into all four text buffers. effects
// and messages must equal Effects() and MessageTexts() exactly and in order, so an empty list
// means the action issued no command or showed no message.
struct ActionCase {
    const char* name;
    int entry;
    int rows;             // downs before the select on a fixed list
    // The page steps this value one up when it opens. In the table, 2 gives the model 10 commands
    // and 1 gives model 0.
    int pedSel;           // before the page opens, which steps it one up
    // One text serves every entry because each entry reads only its own buffer: "LAAIR" for
    // entries 6 and 7, a model name for entries 9 to 11, and "ABC" for entries 12 and 15.
    const char* typed;    // put into the four text buffers
    Lines effects;
    Lines messages;
};

// The player stands at (100, 200, 10) facing north: the spawn point is
// (103, 200, 10). Handles: the player 1, the first vehicle 1, new peds 257, 513.
const ActionCase kActionCases[] = {
    {"Player Model", 2, 0, 2, "", {"07DE 10", "0248 10", "0247 10", "09C7 0 10"}, {}},
    {"Player Model on position 0", 2, 0, 1, "", {"07DE 0", "0248 0", "09C7 0 0"}, {}},
    {"Populated: LS Police Car", 3, 0, 0, "",
     {"0247 596", "0247 280", "00A5 596 103 200 10 -> 1", "0175 1 0", "009A 6 280 100 200 10 -> 257",
      "009A 6 280 100 200 10 -> 513", "036A 257 1", "0430 513 1 0", "01B2 257 3 1000", "01B2 257 22 1000",
      "01B2 513 3 1000", "01B2 513 22 1000", "01C2 257", "01C3 1"},
     {}},
    {"Populated: Police Ranger", 3, 3, 0, "",
     {"0247 599", "0247 283", "00A5 599 103 200 10 -> 1", "0175 1 0", "009A 6 283 100 200 10 -> 257",
      "009A 6 283 100 200 10 -> 513", "036A 257 1", "0430 513 1 0", "01B2 257 3 1000", "01B2 257 22 1000",
      "01B2 513 3 1000", "01B2 513 22 1000", "01C2 257", "01C3 1"},
     {}},
    {"Populated: Ambulance", 3, 4, 0, "",
     {"0248 416", "0247 416", "0248 274", "0247 274", "00A5 416 103 200 10 -> 1", "0175 1 0",
      "009A 18 274 100 200 10 -> 257", "009A 18 274 100 200 10 -> 513", "036A 257 1", "0430 513 1 0", "01C2 257",
      "01C3 1"},
     {}},
    {"Populated: Fire Truck", 3, 5, 0, "",
     {"0248 407", "0247 407", "0248 277", "0247 277", "00A5 407 103 200 10 -> 1", "0175 1 0",
      "009A 19 277 100 200 10 -> 257", "009A 19 277 100 200 10 -> 513", "036A 257 1", "0430 513 1 0", "01C2 257",
      "01C3 1"},
     {}},
    {"Walkstyles: Man", 4, 0, 0, "", {"04ED \"MAN\"", "0245 1 \"MAN\""}, {"Walkstyle Set"}},
    {"Walkstyles: SWAT", 4, 10, 0, "", {"04ED \"SWAT\"", "0245 1 \"SWAT\""}, {"Walkstyle Set"}},
    {"Walkstyles: Skate", 4, 20, 0, "", {"04ED \"SKATE\"", "0245 1 \"SKATE\""}, {"Walkstyle Set"}},
    {"Ped Spawning", 5, 0, 2, "",
     {"07DE 10", "0247 10", "0248 10", "0247 10", "009A 4 10 103 200 10 -> 257", "01B2 257 0 10000", "01C2 257"},
     {}},
    {"Load IPL", 6, 0, 0, "LAAIR", {"0776 \"LAAIR\""}, {}},
    {"Remove IPL", 7, 0, 0, "LAAIR", {"0777 \"LAAIR\""}, {}},
    {"Story Cars: Ryder's Picador", 8, 0, 0, "",
     {"0674 600 \"_SHERM__\"", "0247 600", "00A5 600 103 200 10 -> 1", "053F 1 0", "041E 5", "0175 1 0", "036A 1 1"},
     {}},
    {"Story Cars: Sweet's Greenwood", 8, 1, 0, "",
     {"0674 492 \"GROVE4L_\"", "0247 492", "00A5 492 103 200 10 -> 1", "053F 1 0", "041E 3", "0175 1 0", "036A 1 1"},
     {}},
    {"Story Cars: Smoke's Perennial", 8, 2, 0, "", {"0247 404", "00A5 404 103 200 10 -> 1", "053F 1 1", "0175 1 0", "036A 1 1"},
     {}},
    {"Story Cars: Tenpenny's Firetruck", 8, 3, 0, "",
     {"00A5 544 103 200 10 -> 1", "08A4 1 0.7", "02AC 1 1 1 1 1 1", "0852 1 0", "0175 1 0", "036A 1 1"},
     {}},
    {"Story Cars: End of the Line Feltzer", 8, 4, 0, "",
     {"0674 533 \"_IMY_AK\"", "00A5 533 103 200 10 -> 1", "02AC 1 1 1 1 1 1", "0852 1 0", "0175 1 0", "036A 1 1"},
     {}},
    {"Custom Car", 9, 0, 0, "ADMIRAL", {"0247 445", "00A5 445 103 200 10 -> 1", "0175 1 0", "036A 1 1"}, {}},
    {"Custom Car, unknown name", 9, 0, 0, "NOPE", {}, {"Model not found"}},
    {"Custom Car, empty name", 9, 0, 0, "", {}, {"Model not found"}},
    // Names of another kind of model: the game would be asked for a car of a
    // ped's model, or a ped of a vehicle's or an object's.
    {"Custom Car, a ped's name", 9, 0, 0, "BFOST", {}, {"Model not found"}},
    {"Custom Car, an object's name", 9, 0, 0, "Gun_Dildo1", {}, {"Model not found"}},
    {"Custom Player, a vehicle's name", 10, 0, 0, "ADMIRAL", {}, {}},
    {"Custom Player, an object's name", 10, 0, 0, "Gun_Dildo1", {}, {}},
    {"Custom Ped, a vehicle's name", 11, 0, 0, "ADMIRAL", {}, {"Model not found"}},
    {"Custom Player", 10, 0, 0, "BFOST", {"0247 10", "09C7 0 10"}, {}},
    {"Custom Player, unknown name", 10, 0, 0, "NOPE", {}, {}},
    {"Custom Ped", 11, 0, 0, "BFOST",
     {"0247 10", "0248 10", "009A 4 10 103 200 10 -> 257", "01B2 257 0 10000", "01C2 257"},
     {}},
    {"Custom Ped, unknown name", 11, 0, 0, "NOPE", {}, {"Model not found"}},
    {"Special Model 6", 12, 0, 0, "ABC", {"023C 6 \"ABC\""}, {"ABC loaded as SPECIAL06"}},
    {"Special Model 9", 15, 0, 0, "ABC", {"023C 9 \"ABC\""}, {"ABC loaded as SPECIAL09"}},
};

// Each case starts again with Start(), then sets PedSel and the buffers. The order matters because
// the page reads those values only when it opens and selects.
TEST_F(SpawnActionsTest, EachActionIssuesItsCommandsAndMessages) {
    for (const ActionCase& c : kActionCases) {
        SCOPED_TRACE(c.name);
        Start();
        View().lists->PedSel = c.pedSel;
        TextInputsRecord& inputs = *View().textInputs;
        for (char* buffer : {inputs.IplNameInput, inputs.CustomModelInput, inputs.CustomPedInput,
                             inputs.SpecialModelInput})
            std::strcpy(buffer, c.typed);

        // rows counts the downs before the select. For example, entry 4 with 10 rows reaches the
        // "SWAT" walkstyle.
        OpenEntry(c.entry);
        SelectRow(c.rows);
        EXPECT_EQ(Effects(), c.effects);
        EXPECT_EQ(MessageTexts(), c.messages);
    }
}

// The config's Game=VCS makes entry 12, row 0 load special slot 1 instead of slot 6, as in the
// "Special Model 6" case. The keys then go back, step three entries down to 15 and select it,
// which loads slot 4. Entries 12 to 15 therefore map to slots 1 to 4 in this mode and to 6 to 9
// otherwise.
TEST_F(SpawnActionsTest, SpecialModelsOfVcsModeLoadSlotsOneToFour) {
    Start("[Options]\r\nGame=VCS\r\n");
    std::strcpy(View().textInputs->SpecialModelInput, "ABC");
    OpenEntry(12);
    SelectRow(0);
    EXPECT_EQ(Effects(), Lines{"023C 1 \"ABC\""});
    EXPECT_EQ(MessageTexts(), Lines{"ABC loaded as SPECIAL01"});
    game->PlayKeys("NUMPAD0 NUMPAD2 NUMPAD2 NUMPAD2 NUMPAD5 . NUMPAD5");
    EXPECT_EQ(Effects().back(), "023C 4 \"ABC\"");
    EXPECT_EQ(MessageTexts().back(), "ABC loaded as SPECIAL04");
}

// The name is already 63 characters, so cutting "name loaded as SPECIAL06" at 63 leaves the name
// alone: the whole suffix is dropped, and exactly one message is shown.
TEST_F(SpawnActionsTest, SpecialModelMessageIsCutAtSixtyThreeCharacters) {
    const std::string name(63, 'N');
    std::strcpy(View().textInputs->SpecialModelInput, name.c_str());
    OpenEntry(12);
    SelectRow(0);
    ASSERT_EQ(game->Messages().size(), 1u);
    EXPECT_EQ(game->Messages()[0].text, (name + " loaded as SPECIAL06").substr(0, 63));
}

// Entry 3, row 0 is the LS Police Car, model 596 with crew model 280. The car stands at x 103,
// three units to the right of the player at 100. Of the two new peds, the first drives and the
// second is the only passenger. The player is left on foot.
TEST_F(SpawnActionsTest, PopulatedVehicleStandsAtTheRightWithAnArmedCrewAndThePlayerOutside) {
    OpenEntry(3);
    SelectRow(0);
    const auto vehicles = NewEntities(sim::Pool::Vehicle);
    ASSERT_EQ(vehicles.size(), 1u);
    const GameAddr car = vehicles[0];
    EXPECT_EQ(game->Model(car), 596);
    EXPECT_NEAR(game->Position(car).x, 103.0f, 1e-3);
    const auto crew = NewEntities(sim::Pool::Ped);
    ASSERT_EQ(crew.size(), 2u);
    EXPECT_EQ(game->Driver(car), crew[0]);
    EXPECT_EQ(game->Passengers(car), std::vector<GameAddr>{crew[1]});
    for (GameAddr ped : crew) EXPECT_EQ(game->Model(ped), 280);
    EXPECT_EQ(game->VehicleOfPed(Player()), 0u);
}

// row is passed to SelectRow on entry 8. colour1 and colour2 are read as bytes, health as a float,
// and flagBit is bit 0x80 of the car's third flags byte.
TEST_F(SpawnActionsTest, StoryCarsTakeTheirColoursAndThePlayersHeading) {
    struct StoryCase {
        int row;
        int model;
        int colour1, colour2;
        float health;
        bool flagBit;
    };
    // Only row 4, the End of the Line Feltzer, has health 2000 and the flag bit set. The other
    // rows expect 1000 and a clear bit.
    const StoryCase cases[] = {
        {0, 600, 84, 84, 1000.0f, false}, {1, 492, 59, 34, 1000.0f, false}, {2, 404, 0, 0, 1000.0f, false},
        // Row 3 keeps the colours the game gave the new car (its model's
        // variation for the first slot).
        {3, 544, sim::NaturalColor(544, 0, 0), sim::NaturalColor(544, 1, 0), 1000.0f, false},
        {4, 533, 1, 8, 2000.0f, true},
    };
    // The player's heading is set to 90 degrees before each spawn, so a car heading near 90 shows
    // that the car took the player's heading.
    for (const StoryCase& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.row));
        Start();
        game->SetHeadingDegrees(Player(), 90.0f);
        OpenEntry(8);
        SelectRow(c.row);
        const auto vehicles = NewEntities(sim::Pool::Vehicle);
        ASSERT_EQ(vehicles.size(), 1u);
        const GameAddr car = vehicles[0];
        EXPECT_EQ(game->Model(car), c.model);
        EXPECT_EQ(game->Mem().Get<std::uint8_t>(car + vehicle::kColor1), c.colour1);
        EXPECT_EQ(game->Mem().Get<std::uint8_t>(car + vehicle::kColor2), c.colour2);
        EXPECT_EQ(game->Mem().Get<float>(car + vehicle::kHealth), c.health);
        EXPECT_EQ((game->Mem().Get<std::uint8_t>(car + vehicle::kFlags3) & 0x80) != 0, c.flagBit);
        EXPECT_NEAR(game->HeadingDegrees(car), 90.0f, 0.01f);
        // Exactly one 0175 command per case, matching the single "0175 1 0" each story car row
        // lists in the action table.
        EXPECT_EQ(game->CommandsWithOpcode(0x0175).size(), 1u);
        EXPECT_EQ(game->Driver(car), Player());
        // Only "Car Spawning" and the custom car mark the spawn in the game's integer.
        EXPECT_EQ(game->Mem().Get<std::int32_t>(::game::kVehicleSpawnInt), 0);
    }
    // Rows 3 and 4 request their models through the game's request routine.
    EXPECT_TRUE(std::any_of(game->RoutineLog().begin(), game->RoutineLog().end(), [](const sim::RoutineLogEntry& r) {
        // Only model 533 with a second argument of 0 is looked for, which is row 4's model. The
        // matching entry is only checked to exist somewhere in the log.
        return r.address == 0x4087E0 && r.args.at(0).i == 533 && r.args.at(1).i == 0;
    }));
}

// With warp off, row 2 (Smoke's Perennial) still makes its one car. The "036A 1 1" that ends that
// row's effects in the table is not issued, and the player stays on foot.
TEST_F(SpawnActionsTest, StoryCarsLeaveThePlayerOutsideWhileWarpIsOff) {
    View().spawnOptions->WarpIntoSpawnedCar = 0;
    OpenEntry(8);
    SelectRow(2);
    ASSERT_EQ(NewEntities(sim::Pool::Vehicle).size(), 1u);
    EXPECT_EQ(game->VehicleOfPed(Player()), 0u);
    EXPECT_TRUE(game->CommandsWithOpcode(0x036A).empty());
}

// PedSel 2 becomes model 10 once the page steps it. The keys then go back, step eight entries down
// from 2 to 10 (Custom Player) and select it. SelSub 10 confirms that the right entry was reached
// before WMYMECH's model 50 is checked.
TEST_F(SpawnActionsTest, PlayerModelAndCustomPlayerChangeThePlayersModel) {
    View().lists->PedSel = 2;  // BFOST once the page has stepped it
    OpenEntry(2);
    SelectRow(0);
    EXPECT_EQ(game->Model(Player()), 10);
    std::strcpy(View().textInputs->CustomModelInput, "WMYMECH");
    game->PlayKeys("NUMPAD0 NUMPAD2 NUMPAD2 NUMPAD2 NUMPAD2 NUMPAD2 NUMPAD2 NUMPAD2 NUMPAD2 NUMPAD5 . NUMPAD5");
    EXPECT_EQ(View().menu->SelSub, 10);
    EXPECT_EQ(game->Model(Player()), 50);
}

// The saved car is made with no driver, and ModAffectsSavedCar is on. Compared with the "Custom
// Ped" row, the ped is created at 0 0 0 instead of the spawn point and is then put into the
// driver's seat. It gets weapon 24 instead of 0, and two commands on the saved car come first.
TEST_F(SpawnActionsTest, SpawnedPedTakesTheEmptyDriversSeatOfTheSavedCar) {
    const GameAddr saved = game->CreateEntity(sim::Pool::Vehicle, 445, {50.0f, 50.0f, 10.0f}, 0.0f);
    *View().savedCar = game->HandleOf(saved);
    View().toggles->ModAffectsSavedCar = 1;
    View().spawnOptions->PedWeapon = 24;
    std::strcpy(View().textInputs->CustomPedInput, "BFOST");
    OpenEntry(11);
    SelectRow(0);
    const auto peds = NewEntities(sim::Pool::Ped);
    ASSERT_EQ(peds.size(), 1u);
    EXPECT_EQ(game->Driver(saved), peds[0]);
    EXPECT_EQ(Effects(), (Lines{"0247 10", "0248 10", "046C 1 -> -1", "056D -1", "009A 4 10 0 0 0 -> 257",
                                "036A 257 1", "01B2 257 24 10000", "01C2 257"}));
}

// Here the player's own car is not the saved car. The ped is not seated in it but stands at the
// spawn point's x of 103, and the player keeps the driver's seat.
TEST_F(SpawnActionsTest, SpawnedPedStandsBesideThePlayerWhoDrivesHisOwnCar) {
    const GameAddr own = game->CreateEntity(sim::Pool::Vehicle, 445, kPlayerSpot, 0.0f);
    game->PutPedIntoVehicle(Player(), own);
    std::strcpy(View().textInputs->CustomPedInput, "BFOST");
    OpenEntry(11);
    SelectRow(0);
    const auto peds = NewEntities(sim::Pool::Ped);
    ASSERT_EQ(peds.size(), 1u);
    EXPECT_EQ(game->VehicleOfPed(peds[0]), 0u);
    EXPECT_NEAR(game->Position(peds[0]).x, 103.0f, 1e-3);
    EXPECT_EQ(game->Driver(own), Player());
}

// Unlike the "Custom Ped" row, the ped is created with 8 as the first argument instead of 4. The
// 01C2 release is missing, and the three group commands come after the weapon command.
TEST_F(SpawnActionsTest, RecruitablePedsJoinThePlayersGroupAndAreNotReleased) {
    Start("[Options]\r\nPedsRecruitable=1\r\n");
    std::strcpy(View().textInputs->CustomPedInput, "BFOST");
    OpenEntry(11);
    SelectRow(0);
    // The ped first, then the group.
    EXPECT_EQ(Effects(), (Lines{"0247 10", "0248 10", "009A 8 10 103 200 10 -> 257", "01B2 257 0 10000",
                                "07AF 0 -> 0", "0631 257 0", "0A20 0 1"}));
}

}  // namespace
