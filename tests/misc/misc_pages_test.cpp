// The "Misc" category's column 2, the rows each page draws, the codes its
// rows write, the labels that follow the game, and the three value editors.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "misc/misc_fixture.h"

namespace {

using MiscPagesTest = MiscFixture;

std::vector<std::string> EntryColumn(const sim::Game& game) {
    std::vector<std::string> texts;
    for (const MenuText& text : MenuTexts(game))
        if (text.x == 300) texts.push_back(text.text);
    return texts;
}

const std::vector<std::string> kHelpfulRows = {
    "Special God Mode Off", "Always God Mode Off", "Never Wanted Off", "Cars Never Locked Off", "Save Game",
    "Coordinates Display", "Hotkeys On", "Middle Mouse Fly On", "No Traffic", "Very Low Traffic", "Low Traffic",
    "Normal Traffic", "High Traffic", "Very High Traffic", "Triggerbot Off", "Peds Drop More Money Off",
    "Remove Godmode from Entities Off", "Double Max Health", "Halve Max Health", "Fast Reload Off", "Fireproof Off",
    "Free Healthcare Off", "Free Jail Off", "Adrenaline Off", "Player Visible", "Unlock All Interiors", "Aimbot",
};

const std::vector<std::string> kFunRows = {
    "Free Cutscenes Off", "Free Cutscene Cam Off", "Player Control On", "Spawn Player", "Elasticity 1",
    "Elasticity 10", "Elasticity 100", "Elasticity 1000", "Elasticity 10000", "Remove Speed Limit",
    "Explode all Cars", "Kill all Peds", "Mega Sprint Off", "Super Mega Sprint Off", "Never Tired Off",
    "Traction On", "Delete all Objects (World)", "Move Map by Z +100", "Delete all Static Objects", "Wallhack Off",
    "Bouncing Cars Off", "No Reload Off", "Always Super Sprint Off", "Always Pedal Fast Off", "Auto Lean Bug Off",
    "Freeze Camera", "Unfreeze Camera", "Raise water effects", "Lower water effects", "Object Wallhack Off",
    "Vehicle Wallhack Off", "Enable Hard Mode", "Earrape Jetpack Pickup",
};

TEST_F(MiscPagesTest, TenEntriesThatWrapAtBothEnds) {
    game->PlayKeys("F7 NUMPAD2 NUMPAD2 NUMPAD2 NUMPAD5 .");
    EXPECT_EQ(EntryColumn(*game), (std::vector<std::string>{"Helpful", "Fun", "Money", "Kill/Explode", "HUD Colors",
                                                            "Cutscene List", "Cutscene Input", "Camera FOV", "Cheats",
                                                            "Edit Gravity"}));
    game->PlayKeys("NUMPAD8 .");
    EXPECT_EQ(Menu().SelSub, 9);
    game->PlayKeys("NUMPAD2 .");
    EXPECT_EQ(Menu().SelSub, 0);
}

struct PageCase {
    int entry;
    int code;  // written with the cursor on row 0
    std::vector<std::string> rows;
};

TEST_F(MiscPagesTest, EachFixedPageDrawsItsRowsAndWritesItsCode) {
    const std::vector<std::string> cheatRows = {"Cheat Flag Off", "Adrenaline", "Great Cars", "Bad Cars"};
    const PageCase cases[] = {
        {kHelpful, 10, kHelpfulRows},
        {kFun, 14, kFunRows},
        {kKillExplode, 48, {"Kill all Cops", "Kill all Groves", "Kill all Ballas", "Kill all Vagos", "Kill all Mafia",
                            "Kill all Drug Dealers"}},
        {kHudColors, 57, {"Color ID: 0", "Red: 0", "Green: 0", "Blue: 0", "Alpha: 0", "Save colors to .ini",
                          "Load colors from .ini"}},
        {kCutsceneInput, 63, {"", "Press NUM5 to load"}},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE("entry " + std::to_string(c.entry));
        Start();
        OpenMisc(c.entry);
        EXPECT_EQ(PageTexts(), c.rows);
        EXPECT_EQ(Menu().ActivePage, c.code);
    }
}

TEST_F(MiscPagesTest, CheatsShowTheFlagRowAndTheSixtySixCheatsInThreeSubColumns) {
    OpenMisc(kCheats);
    const std::vector<std::string> rows = PageTexts();
    ASSERT_EQ(rows.size(), 67u);
    EXPECT_EQ(rows[0], "Cheat Flag Off");
    EXPECT_EQ(rows[1], "Adrenaline");
    EXPECT_EQ(rows[31], "Money,Armor,Health");
    EXPECT_EQ(rows[66], "Weapon Skills");
    EXPECT_EQ(Menu().ActivePage, 68);

    game->Mem().Set<std::uint8_t>(game::kCheatFlag, 5);
    game->Frame();
    EXPECT_EQ(PageTexts()[0], "Cheat Flag On");
}

// The code each row of "Helpful" and "Fun" writes, walking down the rows.
TEST_F(MiscPagesTest, EveryRowWritesTheCodeOfItsActionGroup) {
    const struct {
        int entry;
        std::vector<int> codes;
    } pages[] = {
        {kHelpful, {10, 11, 12, 13, 17, 18, 27, 27, 33, 34, 35, 36, 37, 38, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50,
                    50, 50, 50}},
        {kFun, {14, 15, 39, 43, 44, 44, 44, 44, 44, 44, 44, 44, 44, 44, 44, 49, 49, 49, 49, 49, 49, 49, 49, 49, 49,
                58, 59, 59, 59, 59, 59, 59, 59}},
    };
    for (const auto& page : pages) {
        SCOPED_TRACE("entry " + std::to_string(page.entry));
        Start();
        OpenMisc(page.entry);
        for (std::size_t row = 0; row < page.codes.size(); ++row) {
            SCOPED_TRACE("row " + std::to_string(row));
            EXPECT_EQ(Menu().SelItem, static_cast<int>(row));
            EXPECT_EQ(Menu().ActivePage, page.codes[row]);
            game->PlayKeys("NUMPAD2 .");
        }
        // Past the last row the cursor wraps to row 0.
        EXPECT_EQ(Menu().SelItem, 0);
        EXPECT_EQ(Menu().ActivePage, page.codes[0]);
        // Up from row 0: the last row and its code.
        game->PlayKeys("NUMPAD8 .");
        EXPECT_EQ(Menu().SelItem, static_cast<int>(page.codes.size()) - 1);
        EXPECT_EQ(Menu().ActivePage, page.codes.back());
    }
}

// Labels with an "On"/"Off" pair read their flag on every frame, including
// the flags that live in the game's records.
TEST_F(MiscPagesTest, SwitchLabelsFollowTheirFlagsInTheGame) {
    auto playerInfoByte = [this](std::uint32_t offset) {
        return [this, offset](bool on) { game->Mem().Set<std::uint8_t>(game::kPlayerInfo + offset, on ? 2 : 0); };
    };
    struct LabelCase {
        const char* name;
        int entry;
        std::size_t row;
        std::function<void(bool on)> set;
        const char* onText;
        const char* offText;
    };
    const LabelCase cases[] = {
        {"setting", kHelpful, 0, [this](bool on) { View().settings->SpecialGod = on ? 7 : 0; },
         "Special God Mode On", "Special God Mode Off"},
        {"toggle", kFun, 13, [this](bool on) { View().toggles->SuperMegaSprint = on; }, "Super Mega Sprint On",
         "Super Mega Sprint Off"},
        {"fast reload byte", kHelpful, 19, playerInfoByte(0x14D), "Fast Reload On", "Fast Reload Off"},
        {"fireproof byte", kHelpful, 20, playerInfoByte(0x14E), "Fireproof On", "Fireproof Off"},
        {"free healthcare byte", kHelpful, 21, playerInfoByte(0x152), "Free Healthcare On", "Free Healthcare Off"},
        {"free jail byte", kHelpful, 22, playerInfoByte(0x151), "Free Jail On", "Free Jail Off"},
        {"adrenaline bit", kHelpful, 23,
         [this](bool on) { game->Mem().Set<std::uint32_t>(game::kPlayerInfo + 0x38, on ? 0x12 : 0x10); },
         "Adrenaline On", "Adrenaline Off"},
        {"visible bit", kHelpful, 24,
         [this](bool on) { game->Mem().Set<std::uint32_t>(Player() + 0x1C, on ? 0x81 : 0x01); }, "Player Visible",
         "Player Invisible"},
    };
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        OpenMisc(c.entry);
        for (bool on : {true, false}) {
            c.set(on);
            game->Frame();
            EXPECT_EQ(PageTexts().at(c.row), on ? c.onText : c.offText);
        }
    }
}

TEST_F(MiscPagesTest, WallhackRowSaysHealthDisplayOnlyWithTheSettingAndTheMultiplayerModule) {
    const struct {
        int setting;
        bool module;
        int wallhack;
        const char* label;
    } cases[] = {
        {1, true, 1, "Health Display On"}, {1, true, 0, "Health Display Off"}, {0, true, 1, "Wallhack On"},
        {1, false, 1, "Wallhack On"},      {1, false, 0, "Wallhack Off"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Start();
        if (c.module) game->LoadModule("samp.DLL");
        View().settings->SuperSecretHaxingSetting = static_cast<std::uint8_t>(c.setting);
        View().settings->Wallhack = static_cast<std::uint8_t>(c.wallhack);
        OpenMisc(kFun);
        EXPECT_EQ(PageTexts().at(19), c.label);
    }
}

TEST_F(MiscPagesTest, HudColorsShowTheChosenEntry) {
    const GameAddr entry3 = game::kHudColorTable + 3 * game::kHudColorSize;
    for (std::uint32_t channel = 0; channel < 4; ++channel)
        game->Mem().Set<std::uint8_t>(entry3 + channel, static_cast<std::uint8_t>(250 + channel));
    View().editValues->HudColorIndex = 3;
    OpenMisc(kHudColors);
    const std::vector<std::string> rows = PageTexts();
    EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + 5),
              (std::vector<std::string>{"Color ID: 3", "Red: 250", "Green: 251", "Blue: 252", "Alpha: 253"}));
    // NUMPAD6 on the red row: 250 becomes 251, shown from the next frame.
    game->PlayKeys("NUMPAD2 . NUMPAD6 .");
    EXPECT_EQ(PageTexts()[1], "Red: 251");
}

TEST_F(MiscPagesTest, CutsceneListShowsElevenRowsAroundTheSelectionAndWrapsOnTheNextFrame) {
    OpenMisc(kCutsceneList);
    // Opening the page stepped the list once up from 0: it stands at -1, shown
    // around position -1, and wraps to 156 on the next run.
    EXPECT_EQ(View().lists->CutsceneSel, -1);
    EXPECT_EQ(PageTexts(), (std::vector<std::string>{"DATE3A", "DATE3B", "DATE4A", "DATE4B", "DATE6A", "DATE6B",
                                                     "Intro 1", "Intro 2", "INTRO1A", "INTRO1B", "INTRO2A"}));
    EXPECT_EQ(Menu().ActivePage, 64);
    game->Frame();
    EXPECT_EQ(View().lists->CutsceneSel, 156);
    EXPECT_EQ(PageTexts()[5], "DATE6B");
}

TEST_F(MiscPagesTest, CutsceneInputShowsTheTypedText) {
    OpenMisc(kCutsceneInput);
    game->PlayKeys("S W E E T 1 A .");
    EXPECT_EQ(PageTexts(), (std::vector<std::string>{"SWEET1A", "Press NUM5 to load"}));
    EXPECT_STREQ(View().textInputs->CutsceneInput, "SWEET1A");
}

// --- value editors ---

TEST_F(MiscPagesTest, MoneyStepsByAThousandWithoutBoundsAndShowsTheNewValueAFrameLater) {
    game->Mem().Set<std::int32_t>(game::kPlayerInfo + game::kPlayerInfoMoney, 500);
    OpenMisc(kMoney);
    EXPECT_EQ(PageTexts(), std::vector<std::string>{"Money: 500"});
    EXPECT_EQ(Menu().ActivePage, -1);

    game->PlayKeys("NUMPAD8");  // the frame draws 500, then the poller leaves -1 in SelItem
    game->Frame();              // draws 500, then steps
    EXPECT_EQ(PageTexts(), std::vector<std::string>{"Money: 500"});
    EXPECT_EQ(Money(), -500);
    EXPECT_EQ(Menu().SelItem, 0);
    game->Frame();
    EXPECT_EQ(PageTexts(), std::vector<std::string>{"Money: -500"});

    game->PlayKeys("NUMPAD2 . NUMPAD2 .");
    EXPECT_EQ(Money(), 1500);
}

TEST_F(MiscPagesTest, MoneyWrapsAsA32BitNumber) {
    game->Mem().Set<std::int32_t>(game::kPlayerInfo + game::kPlayerInfoMoney, 2147483000);
    OpenMisc(kMoney);
    game->PlayKeys("NUMPAD2 .");
    EXPECT_EQ(Money(), -2147483296);
    game->PlayKeys("NUMPAD8 .");
    EXPECT_EQ(Money(), 2147483000);
}

TEST_F(MiscPagesTest, MoneyWithoutAPlayerIsShownButNotStepped) {
    game->Mem().Set<std::int32_t>(game::kPlayerInfo + game::kPlayerInfoMoney, 70);
    OpenMisc(kMoney);
    RemovePlayer();
    game->PlayKeys("NUMPAD2 . .");
    EXPECT_EQ(Money(), 70);
    EXPECT_EQ(PageTexts(), std::vector<std::string>{"Money: 70"});
}

TEST_F(MiscPagesTest, CameraFovLocksOnceShownAndStepsByOne) {
    OpenMisc(kCameraFov - 1);
    EXPECT_EQ(View().toggles->CameraFovLocked, 0);
    game->PlayKeys("NUMPAD0 NUMPAD2 NUMPAD5 .");  // on to "Camera FOV", no step key
    EXPECT_EQ(View().toggles->CameraFovLocked, 1);
    // The first frame took the active camera's field of view.
    EXPECT_EQ(PageTexts(), std::vector<std::string>{"70"});

    game->PlayKeys("NUMPAD2 . NUMPAD2 . NUMPAD8 . .");
    EXPECT_FLOAT_EQ(View().toggles->CameraFov, 71.0f);
    EXPECT_EQ(PageTexts(), std::vector<std::string>{"71"});
    EXPECT_EQ(Menu().ActivePage, -1);
}

TEST_F(MiscPagesTest, GravityStepsByAThousandthInDoublePrecision) {
    OpenMisc(kEditGravity);
    EXPECT_EQ(PageTexts(), std::vector<std::string>{"0.008"});
    EXPECT_EQ(Menu().ActivePage, -1);
    game->PlayKeys("NUMPAD2 . .");
    EXPECT_EQ(game->Mem().Get<float>(game::kGravity), static_cast<float>(static_cast<double>(0.008f) + 0.001));
    EXPECT_EQ(PageTexts(), std::vector<std::string>{"0.009"});
    game->PlayKeys("NUMPAD8 . NUMPAD8 . .");
    EXPECT_EQ(PageTexts(), std::vector<std::string>{"0.007"});
}

TEST_F(MiscPagesTest, SelectOnTheValueEditorsRunsNoAction) {
    for (int entry : {kMoney, kCameraFov, kEditGravity}) {
        SCOPED_TRACE("entry " + std::to_string(entry));
        Start();
        OpenMisc(entry);
        const std::int32_t money = Money();
        const float gravity = game->Mem().Get<float>(game::kGravity);
        game->PlayKeys("NUMPAD5 .");
        EXPECT_EQ(Money(), money);
        EXPECT_EQ(game->Mem().Get<float>(game::kGravity), gravity);
        EXPECT_TRUE(game->Messages().empty());
        EXPECT_EQ(Menu().ActivePage, -1);
    }
}

}  // namespace
