// "Misc" > "Kill/Explode", "Cheats", "Cutscene Input" and "Cutscene List",
// chosen with the keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "host/sim/cheat_routines.h"
#include "host/sim/effects_world.h"
#include "host/sim/world_state.h"
#include "host/sim/radar_traces.h"
#include "misc/misc_fixture.h"

namespace {

using KillCheatCutsceneTest = MiscFixture;

// Each row kills the peds of its models, boundaries included, and no others.
TEST_F(KillCheatCutsceneTest, KillRowsKillThePedsOfTheirModelsOnly) {
    const struct {
        int row;
        std::vector<int> killed;
        std::vector<int> spared;
    } cases[] = {
        {0, {280, 284, 288}, {279, 289}}, {1, {105, 107}, {104, 108}}, {2, {102, 104}, {101, 105}},
        {3, {108, 110}, {107, 111}},      {4, {111, 113}, {110, 114}}, {5, {28, 29, 30}, {27, 31}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        Start();
        std::vector<GameAddr> killed, spared;
        for (int model : c.killed) killed.push_back(game->CreateEntity(sim::Pool::Ped, model, {}, 0.0f));
        for (int model : c.spared) spared.push_back(game->CreateEntity(sim::Pool::Ped, model, {}, 0.0f));
        RunRow(kKillExplode, c.row);
        std::vector<std::string> expected;
        for (GameAddr ped : killed) expected.push_back("0223 " + std::to_string(game->HandleOf(ped)) + " 0");
        EXPECT_EQ(Effects(), expected);
        for (GameAddr ped : spared) EXPECT_EQ(game->Mem().Get<float>(ped + ped::kHealth), 100.0f);
    }
}

TEST_F(KillCheatCutsceneTest, KillNeverTouchesThePlayerEvenInACopModel) {
    game->Mem().Set<std::uint16_t>(Player() + entity::kModelIndex, 280);
    RunRow(kKillExplode, 0);
    EXPECT_EQ(Effects(), std::vector<std::string>{});
    EXPECT_EQ(game->Mem().Get<float>(Player() + ped::kHealth), 100.0f);
}

TEST_F(KillCheatCutsceneTest, CheatFlagRowFlipsTheGamesFlag) {
    const struct {
        std::uint8_t before, once, twice;
    } cases[] = {{0, 1, 0}, {1, 0, 1}, {5, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.before));
        Start();
        game->Mem().Set<std::uint8_t>(game::kCheatFlag, c.before);
        RunRow(kCheats, 0);
        EXPECT_EQ(game->Mem().Get<std::uint8_t>(game::kCheatFlag), c.once);
        game->PlayKeys("NUMPAD5");
        EXPECT_EQ(game->Mem().Get<std::uint8_t>(game::kCheatFlag), c.twice);
        EXPECT_TRUE(World().cheatsRun.empty());
    }
}

TEST_F(KillCheatCutsceneTest, EachCheatRowRunsItsGameRoutineOnce) {
    const struct {
        int row;
        GameAddr routine;
    } cases[] = {{1, 0x439880}, {2, 0x4394E0}, {24, 0x438D60}, {31, 0x438E40}, {48, 0x43A4E0}, {65, 0x438B30},
                 {66, 0x439940}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        Start();
        RunRow(kCheats, c.row);
        EXPECT_EQ(World().cheatsRun, std::vector<GameAddr>{c.routine});
        EXPECT_EQ(Effects(), std::vector<std::string>{});
        EXPECT_TRUE(game->Messages().empty());
    }
}

// Rows 1 to 66 together call every one of the game's cheat routines once; a
// routine the game does not have would stop the run with a game fault.
TEST_F(KillCheatCutsceneTest, TheCheatRowsCallEachOfTheGamesCheatRoutinesOnce) {
    OpenMisc(kCheats);
    for (int row = 1; row <= 66; ++row) game->PlayKeys("NUMPAD2 NUMPAD5");
    std::vector<GameAddr> called = World().cheatsRun;
    EXPECT_EQ(sim::World().jetpacksGiven, 1);
    called.push_back(sim::kJetpackCheat);
    std::sort(called.begin(), called.end());
    EXPECT_EQ(called, std::vector<GameAddr>(std::begin(sim::kCheatRoutines), std::end(sim::kCheatRoutines)));
}

TEST_F(KillCheatCutsceneTest, CutsceneInputRequestsTheTypedNameEvenWhenEmpty) {
    for (const std::string typed : {"RYDER1A", ""}) {
        SCOPED_TRACE(typed);
        Start();
        OpenMisc(kCutsceneInput);
        std::string keys;
        for (char c : typed) keys += std::string(1, c) + " ";
        game->PlayKeys(keys + "NUMPAD5");
        EXPECT_EQ(View().toggles->CutsceneRequested, 1);
        EXPECT_EQ(Effects(), (std::vector<std::string>{"054C \"" + typed + "\"", "02E4 \"" + typed + "\""}));
        EXPECT_EQ(World().cutsceneLoading, typed);
        EXPECT_EQ(View().cutscene->AreaBeforeRequest, -1);
    }
}

// The player's own area is kept before the cutscene's area replaces it.
TEST_F(KillCheatCutsceneTest, CutsceneListTakesThePlayersAreaThenSelectsTheCutscenesArea) {
    const struct {
        int steps;  // down from the entry the page opened on
        const char* name;
        int area;
    } cases[] = {{1, "PROLOG1", 14}, {2, "PROLOG3", 0}, {7, "SWEET1B", 0}, {0, "DATE6B", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        game->Mem().Set<std::uint8_t>(Player() + ped::kArea, 3);
        OpenMisc(kCutsceneList);
        std::string keys;
        for (int i = 0; i < c.steps; ++i) keys += "NUMPAD2 ";
        game->PlayKeys(keys + ". NUMPAD5");
        EXPECT_EQ(View().toggles->CutsceneRequested, 1);
        EXPECT_EQ(Effects(), (std::vector<std::string>{std::string("054C \"") + c.name + "\"",
                                                       std::string("02E4 \"") + c.name + "\"",
                                                       "04BB " + std::to_string(c.area)}));
        EXPECT_EQ(View().cutscene->AreaBeforeRequest, 3);
        EXPECT_EQ(game->Mem().Get<std::uint8_t>(Player() + ped::kArea), c.area);
        EXPECT_EQ(sim::CurrentInterior(*game), c.area);
    }
}

TEST_F(KillCheatCutsceneTest, ASecondRequestKeepsTheAreaTheFirstOneTook) {
    game->Mem().Set<std::uint8_t>(Player() + ped::kArea, 3);
    OpenMisc(kCutsceneList);
    game->PlayKeys("NUMPAD2 . NUMPAD5 NUMPAD2 . NUMPAD5");  // "Intro 1" (area 14), then "Intro 2"
    EXPECT_EQ(View().cutscene->AreaBeforeRequest, 3);
    EXPECT_EQ(game->Mem().Get<std::uint8_t>(Player() + ped::kArea), 0);
    EXPECT_EQ(World().cutsceneLoading, "PROLOG3");
}

// The whole way: the page takes the player's area, the cutscene plays in its
// own area, and when it ends the player is back where he stood.
TEST_F(KillCheatCutsceneTest, ThePlayersAreaComesBackWhenTheChosenCutsceneEnds) {
    game->Mem().Set<std::uint8_t>(Player() + ped::kArea, 3);
    OpenMisc(kCutsceneList);
    game->PlayKeys("NUMPAD2 . NUMPAD5");  // "Intro 1", area 14
    EXPECT_EQ(game->Mem().Get<std::uint8_t>(Player() + ped::kArea), 14);
    sim::Effects().cutsceneLoaded = true;
    game->PlayKeys(". .");
    EXPECT_EQ(View().cutscene->CutscenePlaying, 1);
    sim::Effects().cutsceneFinished = true;
    game->PlayKeys(".");
    EXPECT_EQ(View().cutscene->CutscenePlaying, 0);
    EXPECT_EQ(game->Mem().Get<std::uint8_t>(Player() + ped::kArea), 3);
    EXPECT_EQ(View().cutscene->AreaBeforeRequest, -1);
}

TEST_F(KillCheatCutsceneTest, CutsceneListWithoutAPlayerDoesNothing) {
    OpenMisc(kCutsceneList);
    RemovePlayer();
    game->PlayKeys("NUMPAD5");
    EXPECT_EQ(View().toggles->CutsceneRequested, 0);
    EXPECT_EQ(Effects(), std::vector<std::string>{});
    EXPECT_EQ(View().cutscene->AreaBeforeRequest, -1);
}

}  // namespace
