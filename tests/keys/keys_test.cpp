// The key poller in the loaded plug-in: the open key and the title message,
// moving between and within the three columns, select on the third column,
// the compact shift, and the value keys. Every key test is a query that uses
// up the key's pending press.
#include <gtest/gtest.h>

#include "host/records/game_globals.h"
#include "keys/keys_fixture.h"

namespace {

constexpr const char* kSaTitle = "Velmar2086's SA Trainer 16.0";
constexpr const char* kVcsTitle = "Velmar2086's VCS Trainer 16.0";

using KeysTest = KeysFixture;
using KeysTitleTest = PluginTest;

// The first tap opens the menu and clears ShowTitle, so the title message is queued once, for 1000
// ms; later taps only toggle MenuOpen and the message count stays at 1.
TEST_F(KeysTest, OpenKeyTogglesTheMenuAndShowsTheTitleOnlyAtTheFirstOpening) {
    game.Tap({vk::F7});
    EXPECT_EQ(Menu().MenuOpen, 1);
    EXPECT_EQ(Menu().ShowTitle, 0);
    ASSERT_EQ(game.Messages().size(), 1u);
    EXPECT_EQ(game.Messages()[0].text, kSaTitle);
    EXPECT_EQ(game.Messages()[0].timeMs, 1000u);

    game.Tap({vk::F7});
    EXPECT_EQ(Menu().MenuOpen, 0);
    game.Tap({vk::F7});
    EXPECT_EQ(Menu().MenuOpen, 1);
    EXPECT_EQ(game.Messages().size(), 1u);

    // Held down, the key counts once.
    game.Press(vk::F7);
    game.Frames(3);
    EXPECT_EQ(Menu().MenuOpen, 0);
}

// A bare PluginTest lets the settings file be written before Load; KeysFixture would already have
// run the first frame with the default game mode.
TEST_F(KeysTitleTest, VcsGameModeShowsTheVcsTitle) {
    game.WriteFile("Orvex.ini", "[Options]\r\nGame=VCS\r\n");
    Load();
    game.Tap({vk::F7});  // the first frame reads the settings before the keys are polled
    EXPECT_EQ(View().menu->MenuOpen, 1);
    ASSERT_EQ(game.Messages().size(), 1u);
    EXPECT_EQ(game.Messages()[0].text, kVcsTitle);
}

// OpenKey is changed in memory after the first frame, so F7 no longer opens the menu and queues no
// title message, while F8 does.
TEST_F(KeysTest, OpenKeyIsTheConfiguredKey) {
    View().settings->OpenKey = vk::F8;
    game.Tap({vk::F7});
    EXPECT_EQ(Menu().MenuOpen, 0);
    EXPECT_TRUE(game.Messages().empty());
    game.Tap({vk::F8});
    EXPECT_EQ(Menu().MenuOpen, 1);
}

// With the menu closed, select does nothing. Once open, select goes 0, 1, 2 and stays at 2, while
// back goes 1, 0 and stays at 0.
TEST_F(KeysTest, SelectAndBackMoveBetweenTheColumns) {
    game.Tap({vk::Numpad5});  // closed: nothing
    EXPECT_EQ(Menu().MenuLevel, 0);

    OpenMenuAt(0);
    const int afterSelect[] = {1, 2, 2};
    for (int expected : afterSelect) {
        game.Tap({vk::Numpad5});
        EXPECT_EQ(Menu().MenuLevel, expected);
    }
    const int afterBack[] = {1, 0, 0};
    for (int expected : afterBack) {
        game.Tap({vk::Numpad0});
        EXPECT_EQ(Menu().MenuLevel, expected);
    }
}

// The level picks the cursor that moves: SelTop, SelSub or SelItem. Down adds 1 and each up
// subtracts 1, so level 2 with item 2 gives 3, then 2, then 1. Cursors of the columns left of the
// active one must keep their values.
TEST_F(KeysTest, DownAndUpMoveTheActiveColumnsCursorOnly) {
    struct Case {
        int level, top, sub, item;
    };
    // Spawn has seventeen entries and its "Populated" page six rows, so no
    // move here reaches an end that the menu frame would wrap.
    const Case cases[] = {{0, 5, 0, 0}, {1, 1, 5, 0}, {2, 1, 3, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        OpenMenuAt(c.level, c.top, c.sub, c.item);
        // The pointers are indexed by level and point into the plug-in's menu record, so the reads
        // below see what the key poller wrote.
        int* active[] = {&Menu().SelTop, &Menu().SelSub, &Menu().SelItem};
        const int start = *active[c.level];

        game.Tap({vk::Numpad2});
        EXPECT_EQ(*active[c.level], start + 1);
        game.Tap({vk::Numpad8});
        EXPECT_EQ(*active[c.level], start);
        game.Tap({vk::Numpad8});
        EXPECT_EQ(*active[c.level], start - 1);
        if (c.level >= 1) {
            EXPECT_EQ(Menu().SelTop, c.top);
        }
        if (c.level >= 2) {
            EXPECT_EQ(Menu().SelSub, c.sub);
        }
        EXPECT_EQ(Menu().MenuLevel, c.level);
    }
}

// Keys tapped while closed must not stay pending. One frame after reopening, with no key down,
// must leave the level, SelSub and VehSel as set; VehSel at 100 shows that Numpad4 and Numpad6
// were not applied late.
TEST_F(KeysTest, MenuKeysPressedWhileClosedAreUsedUpWithoutEffect) {
    OpenMenuAt(1, 1, 5, 0);
    Menu().MenuOpen = 0;
    View().lists->VehSel = 100;
    game.Tap({vk::Numpad2, vk::Numpad8, vk::Numpad5, vk::Numpad0, vk::Numpad4, vk::Numpad6});
    EXPECT_EQ(Menu().MenuLevel, 1);
    EXPECT_EQ(Menu().SelSub, 5);

    Menu().MenuOpen = 1;
    game.Frame();
    EXPECT_EQ(Menu().MenuLevel, 1);
    EXPECT_EQ(Menu().SelSub, 5);
    EXPECT_EQ(View().lists->VehSel, 100);
}

// With the poller running twice per frame, one tap must switch SavedCarGod once, not back again.
// Holding the key over three frames and then releasing it switches it once more, and each action
// leaves the third column active.
TEST_F(KeysTest, SelectOnTheItemColumnRunsOneActionPerPress) {
    game.SetAltDraw(true);  // the key poller runs twice per frame
    RunSavedCarRow(2);      // "Fix Loop Godmode" switches SavedCarGod
    EXPECT_EQ(View().settings->SavedCarGod, 1);
    EXPECT_EQ(Menu().MenuLevel, 2);

    game.Press(vk::Numpad5);
    game.Frames(3);
    game.Release(vk::Numpad5);
    EXPECT_EQ(View().settings->SavedCarGod, 0);

    game.Tap({vk::Numpad5});
    EXPECT_EQ(View().settings->SavedCarGod, 1);
    EXPECT_EQ(Menu().MenuLevel, 2);
}

// Each case gives the compact flag, the starting level, a key and the level and shift expected
// after the frame. In compact style the shift is 0 at level 0, -290 at level 1 and -590 at level
// 2; without compact style it is always 0.
TEST_F(KeysTest, CompactShiftMatchesTheLevelAtTheEndOfTheRun) {
    struct Case {
        std::uint8_t compact;
        int level;
        int key;  // 0: none
        int expectLevel, expectShift;
    };
    const Case cases[] = {
        {1, 1, vk::Numpad0, 0, 0},    {1, 0, vk::Numpad5, 1, -290}, {1, 1, vk::Numpad5, 2, -590},
        {1, 2, vk::Numpad0, 1, -290}, {1, 2, 0, 2, -590},           {0, 2, 0, 2, 0},
        {0, 1, vk::Numpad0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "compact " << int{c.compact} << " level " << c.level);
        View().settings->CompactMenu = c.compact;
        OpenMenuAt(c.level);
        // A preset that matches no level, so a shift left unwritten by the frame fails the check.
        Menu().CompactShift = 12345;
        Menu().ActivePage = -1;
        // Key 0 runs a plain frame, checking that the shift follows the level even when no key is
        // pressed.
        if (c.key != 0) game.Tap({c.key});
        else game.Frame();
        EXPECT_EQ(Menu().MenuLevel, c.expectLevel);
        EXPECT_EQ(Menu().CompactShift, c.expectShift);
    }
}

// --- value keys ---

enum class Field { VehSel, CarModelSel, PedSel, ObjectListPos, HudIndex, HudRed, HudAlpha, WeaponState, SoundId, WeaponSlot };

// One tap of key on the page at level, top, sub and item, with the watched field set to before and
// expected at after.
struct ValueCase {
    const char* name;
    int level, top, sub, item;
    int key;
    Field field;
    int before, after;
};

class KeysValueTest : public KeysFixture {
protected:
    // Maps each Field to the plug-in's int32 it edits. HudRed and HudAlpha have no such field and
    // would reach the throw; Set and Get send them to game memory instead.
    std::int32_t& Edit(Field field) {
        switch (field) {
        case Field::VehSel: return View().lists->VehSel;
        case Field::CarModelSel: return View().lists->CarModelSel;
        case Field::PedSel: return View().lists->PedSel;
        case Field::ObjectListPos: return View().lists->ObjectListPos;
        case Field::HudIndex: return View().editValues->HudColorIndex;
        case Field::WeaponState: return View().editValues->WeaponStateChoice;
        case Field::SoundId: return View().editValues->SoundId;
        case Field::WeaponSlot: return View().editValues->WeaponSlotChoice;
        default: break;
        }
        throw std::logic_error("no plug-in field");
    }
    // HUD colour entry 0 (the index stays at 0 for these cases).
    static GameAddr HudByte(Field field) { return game::kHudColorTable + (field == Field::HudRed ? 0 : 3); }
    // Red and alpha live as bytes in the game's HUD colour table rather than in the plug-in's
    // records.
    bool IsHudByte(Field field) const { return field == Field::HudRed || field == Field::HudAlpha; }

    // A HUD byte gets the value cut to uint8, so 255 and 0 are its ends.
    void Set(Field field, int value) {
        if (IsHudByte(field)) game.Mem().Set<std::uint8_t>(HudByte(field), static_cast<std::uint8_t>(value));
        else Edit(field) = value;
    }
    int Get(Field field) {
        return IsHudByte(field) ? game.Mem().Get<std::uint8_t>(HudByte(field)) : Edit(field);
    }
};

// Numpad4 steps the shown page's value down and Numpad6 steps it up. VehSel moves by 10,
// ObjectListPos by 100 and SoundId by 1000. The HUD index wraps within 0 to 14, a HUD byte from
// 255 to 0, the weapon state within 0 to 4 and the weapon slot within -1 to 12. Rows, columns and
// pages outside the listed ones leave the value unchanged.
TEST_F(KeysValueTest, Numpad4And6StepTheValueOfThePageShown) {
    const ValueCase cases[] = {
        {"Car Spawning down", 2, 1, 0, 5, vk::Numpad4, Field::VehSel, 100, 90},
        {"Car Spawning up", 2, 1, 0, 5, vk::Numpad6, Field::VehSel, 100, 110},
        {"Change Car Model steps its own list", 2, 1, 1, 5, vk::Numpad6, Field::CarModelSel, 100, 110},
        {"Change Car Model leaves the ped list", 2, 1, 1, 5, vk::Numpad4, Field::PedSel, 50, 50},
        {"Prop List down", 2, 9, 0, 5, vk::Numpad4, Field::ObjectListPos, 1000, 900},
        {"Prop List up", 2, 9, 0, 5, vk::Numpad6, Field::ObjectListPos, 1000, 1100},
        {"HUD colour index wraps down", 2, 3, 4, 0, vk::Numpad4, Field::HudIndex, 0, 14},
        {"HUD colour index wraps up", 2, 3, 4, 0, vk::Numpad6, Field::HudIndex, 14, 0},
        {"HUD colour index up", 2, 3, 4, 0, vk::Numpad6, Field::HudIndex, 3, 4},
        {"HUD red byte wraps up", 2, 3, 4, 1, vk::Numpad6, Field::HudRed, 255, 0},
        {"HUD alpha byte wraps down", 2, 3, 4, 4, vk::Numpad4, Field::HudAlpha, 0, 255},
        {"HUD save row ignores the keys", 2, 3, 4, 5, vk::Numpad6, Field::HudRed, 7, 7},
        {"weapon state wraps down", 2, 13, 0, 1, vk::Numpad4, Field::WeaponState, 0, 4},
        {"weapon state wraps up", 2, 13, 0, 2, vk::Numpad6, Field::WeaponState, 4, 0},
        {"weapon state row 0 ignores the keys", 2, 13, 0, 0, vk::Numpad6, Field::WeaponState, 2, 2},
        {"weapon state row 3 ignores the keys", 2, 13, 0, 3, vk::Numpad4, Field::WeaponState, 2, 2},
        {"sound id down", 1, 15, 0, 0, vk::Numpad4, Field::SoundId, 0, -1000},
        {"sound id up", 1, 15, 0, 0, vk::Numpad6, Field::SoundId, 0, 1000},
        {"weapon slot wraps up", 1, 13, 9, 0, vk::Numpad6, Field::WeaponSlot, 12, -1},
        {"weapon slot wraps down", 1, 13, 9, 0, vk::Numpad4, Field::WeaponSlot, -1, 12},
        {"weapon slot up", 1, 13, 9, 0, vk::Numpad6, Field::WeaponSlot, 3, 4},
        {"other weapon info entries ignore the keys", 1, 13, 8, 0, vk::Numpad6, Field::WeaponSlot, 3, 3},
        {"Car Spawning in column 2 ignores the keys", 1, 1, 0, 0, vk::Numpad6, Field::VehSel, 100, 100},
        {"other pages ignore the keys", 2, 2, 6, 0, vk::Numpad6, Field::VehSel, 100, 100},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.name);
        OpenMenuAt(c.level, c.top, c.sub, c.item);
        // Clears any page code left by an earlier case, so only this case's cursors choose the
        // page.
        Menu().ActivePage = -1;
        // Keeps the index at entry 0 in every case, so the red and alpha bytes that HudByte reads
        // are the ones the key changes.
        View().editValues->HudColorIndex = 0;
        Set(c.field, c.before);
        game.Tap({c.key});
        EXPECT_EQ(Get(c.field), c.after);
    }
}

// Index 15 is one past the table's fifteen entries. Numpad6 on the red row must leave both the
// byte just past the table and the index unchanged.
TEST_F(KeysValueTest, HudColourBytesAreLeftAloneWhileTheIndexIsOutsideTheTable) {
    OpenMenuAt(2, 3, 4, 1);
    View().editValues->HudColorIndex = 15;
    // Any write past the table's fifteen entries would land outside the record.
    const GameAddr pastTheTable = game::kHudColorTable + game::kHudColorSize * game::kHudColorCount;
    game.Mem().Set<std::uint8_t>(pastTheTable, 9);
    game.Tap({vk::Numpad6});
    EXPECT_EQ(game.Mem().Get<std::uint8_t>(pastTheTable), 9);
    EXPECT_EQ(View().editValues->HudColorIndex, 15);
}

}  // namespace
