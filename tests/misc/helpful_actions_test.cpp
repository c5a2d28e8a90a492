// The actions of "Misc" > "Helpful", chosen with the keys: switches of the
// trainer, god modes, the save screen, traffic, the player's record and
// visibility, and the interiors.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "misc/misc_fixture.h"

namespace {

using HelpfulActionsTest = MiscFixture;

// Rows that only flip a flag byte of the trainer: once flips it, twice
// restores it, and nothing reaches the game.
TEST_F(HelpfulActionsTest, PlainSwitchesFlipTheirFlagOnly) {
    // The flag is fetched again through View() on every call. Each case therefore reads the
    // trainer of the fixture that Start() just made, not one held from an earlier case.
    struct FlagCase {
        int entry;
        int row;
        std::function<std::uint8_t&()> flag;
    };
    const FlagCase cases[] = {
        {kHelpful, 2, [this]() -> std::uint8_t& { return View().settings->NeverWanted; }},
        {kHelpful, 3, [this]() -> std::uint8_t& { return View().settings->CarsNeverLocked; }},
        {kHelpful, 5, [this]() -> std::uint8_t& { return View().settings->CoordsDisplay; }},
        {kHelpful, 6, [this]() -> std::uint8_t& { return View().settings->Hotkeys; }},
        {kHelpful, 7, [this]() -> std::uint8_t& { return View().settings->MiddleMouse; }},
        {kHelpful, 14, [this]() -> std::uint8_t& { return View().settings->Triggerbot; }},
        {kHelpful, 15, [this]() -> std::uint8_t& { return View().toggles->PedsDropMoreMoney; }},
        {kHelpful, 16, [this]() -> std::uint8_t& { return View().toggles->RemoveEntityGodmode; }},
        {kHelpful, 26, [this]() -> std::uint8_t& { return View().toggles->Aimbot; }},
        {kFun, 0, [this]() -> std::uint8_t& { return View().settings->FreeCutscenes; }},
        {kFun, 1, [this]() -> std::uint8_t& { return View().settings->FreeCutsceneCam; }},
        {kFun, 14, [this]() -> std::uint8_t& { return View().settings->NeverTired; }},
        {kFun, 19, [this]() -> std::uint8_t& { return View().settings->Wallhack; }},
        {kFun, 21, [this]() -> std::uint8_t& { return View().toggles->NoReload; }},
        {kFun, 22, [this]() -> std::uint8_t& { return View().settings->SuperSprint; }},
        {kFun, 23, [this]() -> std::uint8_t& { return View().settings->FastBMX; }},
        {kFun, 24, [this]() -> std::uint8_t& { return View().settings->AutoLean; }},
        {kFun, 29, [this]() -> std::uint8_t& { return View().settings->ObjectWallhack; }},
        {kFun, 30, [this]() -> std::uint8_t& { return View().settings->VehicleWallhack; }},
    };
    // Seeding 5 and expecting 0 shows the toggle treats any non-zero value as on. The second press
    // writes exactly 1.
    for (const FlagCase& c : cases) {
        SCOPED_TRACE("entry " + std::to_string(c.entry) + " row " + std::to_string(c.row));
        Start();
        c.flag() = 5;  // any value but 0 counts as on
        RunRow(c.entry, c.row);
        EXPECT_EQ(c.flag(), 0);
        game->PlayKeys("NUMPAD5");
        EXPECT_EQ(c.flag(), 1);
        EXPECT_EQ(Effects(), std::vector<std::string>{});
        EXPECT_TRUE(game->Messages().empty());
    }
}

// Switching on sends the 055E and 02AB effects with a final 1; switching off sends 0223 and 02AB
// with a final 0. ClearLogs in between keeps the second check to the off effects alone.
TEST_F(HelpfulActionsTest, SpecialGodModeSwitchesHealthAndProofs) {
    RunRow(kHelpful, 0);
    EXPECT_EQ(View().settings->SpecialGod, 1);
    EXPECT_EQ(Effects(), (std::vector<std::string>{"055E 0 300", "02AB 1 0 0 0 1 0"}));
    game->ClearLogs();
    game->PlayKeys("NUMPAD5");
    EXPECT_EQ(View().settings->SpecialGod, 0);
    EXPECT_EQ(Effects(), (std::vector<std::string>{"0223 1 200", "02AB 1 0 0 0 0 0"}));
    EXPECT_TRUE(game->Messages().empty());
}

// The flags start at 0x13. Switching on clears bit 0x10 (0x13 becomes 0x03) and sends no effect.
// Switching off sets the bit again and sends two effects.
TEST_F(HelpfulActionsTest, AlwaysGodModeClearsAndSetsTheRecordBit) {
    const GameAddr flags = game::kPlayerInfo + game::kPlayerInfoFlags;
    game->Mem().Set<std::uint32_t>(flags, 0x13);
    RunRow(kHelpful, 1);
    EXPECT_EQ(View().settings->AlwaysGod, 1);
    EXPECT_EQ(game->Mem().Get<std::uint32_t>(flags), 0x03u);
    EXPECT_EQ(Effects(), std::vector<std::string>{});
    game->PlayKeys("NUMPAD5");
    EXPECT_EQ(View().settings->AlwaysGod, 0);
    EXPECT_EQ(game->Mem().Get<std::uint32_t>(flags), 0x13u);
    EXPECT_EQ(Effects(), (std::vector<std::string>{"02AB 1 0 0 0 0 0", "012C 1 0"}));
    EXPECT_TRUE(game->Messages().empty());
}

// The row sends one "03D8" effect, and the simulated world counts one save screen.
TEST_F(HelpfulActionsTest, SaveGameOpensTheGamesSaveScreen) {
    RunRow(kHelpful, 4);
    EXPECT_EQ(Effects(), std::vector<std::string>{"03D8"});
    EXPECT_EQ(World().saveScreens, 1);
}

// Each row sends the same density to both effects, vehicle first. After the loop, World() belongs
// to the last Start(), row 13, so both densities read 1000.
TEST_F(HelpfulActionsTest, TrafficRowsSetVehicleThenPedDensity) {
    const struct {
        int row;
        const char* density;
    } cases[] = {{8, "0"}, {9, "0.1"}, {10, "0.5"}, {11, "1"}, {12, "2"}, {13, "1000"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        Start();
        RunRow(kHelpful, c.row);
        EXPECT_EQ(Effects(), (std::vector<std::string>{std::string("01EB ") + c.density,
                                                       std::string("03DE ") + c.density}));
    }
    EXPECT_FLOAT_EQ(World().vehicleDensity, 1000.0f);
    EXPECT_FLOAT_EQ(World().pedDensity, 1000.0f);
}

// The maximum health byte doubled keeps at 255 instead of wrapping past 256.
TEST_F(HelpfulActionsTest, DoubleAndHalveMaxHealthStayWithinTheByte) {
    // Doubling saturates instead of wrapping: 128 gives 256, which is kept at 255, and 0 stays 0.
    // Halving rounds down: 255 gives 127 and 1 gives 0. Every run shows "Set".
    const struct {
        int row;
        std::uint8_t before, after;
    } cases[] = {
        {17, 100, 200}, {17, 127, 254}, {17, 128, 255}, {17, 200, 255}, {17, 0, 0},
        {18, 255, 127}, {18, 1, 0},     {18, 100, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + ": " + std::to_string(c.before));
        Start();
        game->Mem().Set<std::uint8_t>(game::kPlayerInfo + game::kPlayerInfoMaxHealth, c.before);
        RunRow(kHelpful, c.row);
        EXPECT_EQ(PlayerInfoByte(game::kPlayerInfoMaxHealth), c.after);
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Set"});
    }
}

// Byte offsets into the player record. The seeded 9 counts as on, so the first press writes 0 and
// the second writes 1, with no message either way.
TEST_F(HelpfulActionsTest, RecordSwitchesFlipTheirByte) {
    const struct {
        int row;
        std::uint32_t offset;
    } cases[] = {{19, 0x14D}, {20, 0x14E}, {21, 0x152}, {22, 0x151}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        Start();
        game->Mem().Set<std::uint8_t>(game::kPlayerInfo + c.offset, 9);
        RunRow(kHelpful, c.row);
        EXPECT_EQ(PlayerInfoByte(c.offset), 0);
        game->PlayKeys("NUMPAD5");
        EXPECT_EQ(PlayerInfoByte(c.offset), 1);
        EXPECT_TRUE(game->Messages().empty());
    }
}

// Switching on adds bit 0x02 (0x11 becomes 0x13) and switching off removes it. Both directions set
// the time to -1; the time is reseeded to 5000 before the second press to show this.
TEST_F(HelpfulActionsTest, AdrenalineFlipsItsBitAndResetsItsTimeBothWays) {
    const GameAddr flags = game::kPlayerInfo + game::kPlayerInfoFlags;
    const GameAddr time = game::kPlayerInfo + game::kPlayerInfoAdrenalineTime;
    game->Mem().Set<std::uint32_t>(flags, 0x11);
    game->Mem().Set<std::int32_t>(time, 5000);
    RunRow(kHelpful, 23);
    EXPECT_EQ(game->Mem().Get<std::uint32_t>(flags), 0x13u);
    EXPECT_EQ(game->Mem().Get<std::int32_t>(time), -1);
    game->Mem().Set<std::int32_t>(time, 5000);
    game->PlayKeys("NUMPAD5");
    EXPECT_EQ(game->Mem().Get<std::uint32_t>(flags), 0x11u);
    EXPECT_EQ(game->Mem().Get<std::int32_t>(time), -1);
}

// The effect is sent at once, but row 24's label changes only after a frame. The trailing "." in
// the key script is a keyless step that gives the label that frame.
TEST_F(HelpfulActionsTest, PlayerVisibilityFollowsTheBitAndTheLabelTheNextFrame) {
    RunRow(kHelpful, 24);  // the player starts visible
    EXPECT_EQ(Effects(), std::vector<std::string>{"0337 1 0"});
    game->Frame();
    EXPECT_EQ(PageTexts().at(24), "Player Invisible");
    game->ClearLogs();
    game->PlayKeys("NUMPAD5 .");
    EXPECT_EQ(Effects(), std::vector<std::string>{"0337 1 1"});
    EXPECT_EQ(PageTexts().at(24), "Player Visible");
}

// 134 effects: one "09E6 1", then one "07FB" per entry-exit name, 133 in all, from ABATOIR to
// X7_11B.
TEST_F(HelpfulActionsTest, UnlockAllInteriorsTellsFirstThenOpensEveryEntryExit) {
    RunRow(kHelpful, 25);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Unlocked"});
    const std::vector<std::string> effects = Effects();
    ASSERT_EQ(effects.size(), 134u);
    EXPECT_EQ(effects[0], "09E6 1");
    EXPECT_EQ(effects[1], "07FB \"ABATOIR\" 1");
    EXPECT_EQ(effects[133], "07FB \"X7_11B\" 1");
    EXPECT_TRUE(World().interiorsOpen);
    EXPECT_EQ(World().openEntryExits.size(), 133u);
}

// Without a player ped (or the record that names it) the actions that need
// one leave the game and the trainer's flags alone.
TEST_F(HelpfulActionsTest, WithoutAPlayerTheActionsOnHimDoNothing) {
    // Each case moves to its row with NUMPAD2 before RemovePlayer, so only the final NUMPAD5 runs
    // without a player. ClearLogs drops whatever the navigation logged. The record bytes are
    // seeded so that any write by the action would show.
    const struct {
        int entry;
        int row;
    } cases[] = {{kHelpful, 0},  {kHelpful, 1},  {kHelpful, 17}, {kHelpful, 18}, {kHelpful, 19},
                 {kHelpful, 23}, {kHelpful, 24}, {kFun, 3},      {kFun, 4},      {kFun, 32}};
    for (const auto& c : cases) {
        SCOPED_TRACE("entry " + std::to_string(c.entry) + " row " + std::to_string(c.row));
        Start();
        game->Mem().Set<std::uint8_t>(game::kPlayerInfo + game::kPlayerInfoMaxHealth, 100);
        game->Mem().Set<std::uint8_t>(game::kPlayerInfo + game::kPlayerInfoFastReload, 0);
        OpenMisc(c.entry);
        for (int i = 0; i < c.row; ++i) game->PlayKeys("NUMPAD2");
        RemovePlayer();
        game->ClearLogs();
        game->PlayKeys("NUMPAD5");
        EXPECT_EQ(Effects(), std::vector<std::string>{});
        EXPECT_TRUE(game->Messages().empty());
        EXPECT_TRUE(game->RoutineLog().empty());
        EXPECT_EQ(View().settings->SpecialGod, 0);
        EXPECT_EQ(View().settings->AlwaysGod, 0);
        EXPECT_EQ(PlayerInfoByte(game::kPlayerInfoMaxHealth), 100);
        EXPECT_EQ(PlayerInfoByte(game::kPlayerInfoFastReload), 0);
        EXPECT_EQ(game->Mem().Get<std::uint32_t>(game::kPlayerInfo + game::kPlayerInfoFlags), 0u);
    }
}

}  // namespace
