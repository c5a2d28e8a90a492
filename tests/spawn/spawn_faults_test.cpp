// What the "Spawn" actions do where the game cannot follow: a model name it
// does not know, a model change it refuses, a pool with no free slot; and
// the position-0 rule of the ped lists, kept as it is.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "spawn/spawn_fixture.h"

namespace {

using SpawnFaultsTest = SpawnFixture;
using Lines = std::vector<std::string>;

constexpr const char* kVcs = "[Options]\r\nGame=VCS\r\n";

bool Issued(const sim::Game& game, std::uint16_t opcode) { return !game.CommandsWithOpcode(opcode).empty(); }

struct UnknownNameCase {
    const char* name;
    int entry;
    int position;  // of the list before the page opens, which steps it one up
    Lines messages;
};

// In VCS mode the lists hold names this game does not know ("6ATV" at
// vehicle position 0, "HFYBU" at ped position 4).
TEST_F(SpawnFaultsTest, UnknownModelNamesAreTestedBeforeTheModelIsUsed) {
    const UnknownNameCase cases[] = {
        {"Car Spawning", 0, 1, {"Model not found"}},
        {"Change Car Model", 1, 1, {"Model not found"}},
        {"Player Model", 2, 5, {"Model not found"}},
        {"Ped Spawning", 5, 5, {"Model invalid"}},
    };
    for (const UnknownNameCase& c : cases) {
        SCOPED_TRACE(c.name);
        Start(kVcs);
        const GameAddr own = game->CreateEntity(sim::Pool::Vehicle, 445, kPlayerSpot, 0.0f);
        game->PutPedIntoVehicle(Player(), own);
        View().lists->VehSel = c.position;
        View().lists->CarModelSel = c.position;
        View().lists->PedSel = c.position;

        OpenEntry(c.entry);
        SelectRow(0);
        EXPECT_EQ(MessageTexts(), c.messages);
        for (std::uint16_t opcode : {0x0247, 0x00A5, 0x009A, 0x0792, 0x0A00, 0x09C7}) EXPECT_FALSE(Issued(*game, opcode));
        EXPECT_EQ(game->Model(own), 445);
        EXPECT_EQ(game->Model(Player()), 0);
        EXPECT_EQ(NewEntities(sim::Pool::Vehicle), std::vector<GameAddr>{own});
        EXPECT_TRUE(NewEntities(sim::Pool::Ped).empty());
    }
}

TEST_F(SpawnFaultsTest, PlayerModelAndPedSpawningNeverAskTheGameAboutTheUnknownModel) {
    for (int entry : {2, 5}) {
        SCOPED_TRACE("entry " + std::to_string(entry));
        Start(kVcs);
        View().lists->PedSel = 5;
        OpenEntry(entry);
        SelectRow(0);
        EXPECT_EQ(Effects(), Lines{});
    }
}

struct ChangeModelCase {
    const char* name;
    int ownModel;  // 0: on foot
    int position;  // CarModelSel before the page opens
    int modelAfter;
    Lines messages;
    bool changed;
};

// A car becomes only another car, anything else only another non-car.
TEST_F(SpawnFaultsTest, ChangeCarModelStopsAfterRefusingAnotherVehicleType) {
    const ChangeModelCase cases[] = {
        {"car into car", 445, 2, 602, {"Set car to model alpha"}, true},
        {"car into bicycle", 445, 23, 445, {"Can only use with same vehicle type"}, false},
        {"bicycle into car", 481, 2, 481, {"Can only use with same vehicle type"}, false},
        {"boat into car", 446, 2, 446, {"Can only use with same vehicle type"}, false},
        {"helicopter into car", 487, 2, 487, {"Can only use with same vehicle type"}, false},
        {"bicycle into bicycle", 481, 19, 509, {"Set car to model bike"}, true},
        {"on foot", 0, 2, 0, {}, false},
    };
    for (const ChangeModelCase& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        GameAddr own = 0;
        if (c.ownModel) {
            own = game->CreateEntity(sim::Pool::Vehicle, c.ownModel, kPlayerSpot, 0.0f);
            game->PutPedIntoVehicle(Player(), own);
        }
        View().lists->CarModelSel = c.position;
        OpenEntry(1);
        SelectRow(0);
        EXPECT_EQ(MessageTexts(), c.messages);
        if (own) {
            EXPECT_EQ(game->Model(own), c.modelAfter);
        }
        EXPECT_EQ(game->CommandsWithOpcode(0x0792).size(), c.changed ? 1u : 0u);
        EXPECT_TRUE(NewEntities(sim::Pool::Vehicle).size() == (own ? 1u : 0u));
    }
}

struct FullPoolCase {
    const char* name;
    int entry;
    int rows;
    sim::Pool full;
    Lines effects;
};

// The game creates nothing in a full pool: the action stops at the creation.
TEST_F(SpawnFaultsTest, NothingIsDoneWithAVehicleOrPedTheGameDidNotCreate) {
    const FullPoolCase cases[] = {
        {"Car Spawning", 0, 0, sim::Pool::Vehicle, {"0247 477", "00A5 477 103 200 10 -> -1"}},
        {"Custom Car", 9, 0, sim::Pool::Vehicle, {"0247 445", "00A5 445 103 200 10 -> -1"}},
        {"Populated, no vehicle", 3, 0, sim::Pool::Vehicle, {"0247 596", "0247 280", "00A5 596 103 200 10 -> -1"}},
        {"Populated, no crew", 3, 0, sim::Pool::Ped,
         {"0247 596", "0247 280", "00A5 596 103 200 10 -> 1", "0175 1 0", "009A 6 280 100 200 10 -> -1"}},
        {"Custom Ped", 11, 0, sim::Pool::Ped, {"0247 10", "0248 10", "009A 4 10 103 200 10 -> -1"}},
        {"Story Cars row 0", 8, 0, sim::Pool::Vehicle,
         {"0674 600 \"_SHERM__\"", "0247 600", "00A5 600 103 200 10 -> -1"}},
        {"Story Cars row 2", 8, 2, sim::Pool::Vehicle, {"0247 404", "00A5 404 103 200 10 -> -1"}},
        {"Story Cars row 3", 8, 3, sim::Pool::Vehicle, {"00A5 544 103 200 10 -> -1"}},
        {"Story Cars row 4", 8, 4, sim::Pool::Vehicle, {"0674 533 \"_IMY_AK\"", "00A5 533 103 200 10 -> -1"}},
    };
    for (const FullPoolCase& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        std::strcpy(View().textInputs->CustomModelInput, "ADMIRAL");
        std::strcpy(View().textInputs->CustomPedInput, "BFOST");
        FillPool(c.full);
        OpenEntry(c.entry);
        SelectRow(c.rows);
        EXPECT_EQ(Effects(), c.effects);
        EXPECT_EQ(game->Mem().Get<std::int32_t>(::game::kVehicleSpawnInt), 0);
        EXPECT_EQ(game->VehicleOfPed(Player()), 0u);
    }
}

// One step down past the last SA ped ("PLAYER") shows "BFORI" highlighted for
// a frame: both ped pages act on BFORI then, not on the player's model.
TEST_F(SpawnFaultsTest, PedListOnePastTheEndActsOnTheHighlightedFirstName) {
    struct Case {
        const char* name;
        int entry;
    };
    for (const Case& c : {Case{"Ped Spawning", 5}, Case{"Player Model", 2}}) {
        SCOPED_TRACE(c.name);
        Start();
        View().lists->PedSel = 274;  // "PLAYER", shown one up once the page opens
        OpenEntry(c.entry);
        SelectRow(2);
        EXPECT_EQ(ItemColumn().at(5).text, "BFORI");
        EXPECT_EQ(View().lists->PedSel, 275);
        const auto peds = NewEntities(sim::Pool::Ped);
        const int model = c.entry == 5 ? (peds.size() == 1 ? game->Model(peds[0]) : -1) : game->Model(Player());
        EXPECT_EQ(model, 9);
    }
}

// Position 0 of the ped lists gives model 0 in both game modes, whatever name
// the row shows ("BFORI" in SA, "PLAYER" in VCS).
TEST_F(SpawnFaultsTest, PedListPositionZeroGivesModelZeroInBothModes) {
    for (const char* settings : {"", kVcs}) {
        SCOPED_TRACE(settings);
        Start(settings);
        View().lists->PedSel = 1;
        OpenEntry(5);
        EXPECT_EQ(ItemColumn().at(5).text, settings[0] ? "PLAYER" : "BFORI");
        SelectRow(0);
        const auto peds = NewEntities(sim::Pool::Ped);
        ASSERT_EQ(peds.size(), 1u);
        EXPECT_EQ(game->Model(peds[0]), 0);
    }
}

}  // namespace
