// The actions of the Weapons pages and of Trainer Settings' weapon list, as
// the game sees them: its commands, the player's weapon slots, the messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/routines.h"
#include "weapons/trainer_pages_fixture.h"

namespace {

using Texts = std::vector<std::string>;
using WeaponActionsTest = TrainerPagesFixture;

TEST_F(WeaponActionsTest, GiveWeaponsLoadsTheModelAndGivesTenThousandRounds) {
    struct Case {
        int row;
        Texts effects;
        int slot;  // where the weapon lands, -1 for none
    };
    // The row is the weapon type. 0781 turns it into a model (24 into 348), 0247 requests that
    // model, and 01B2 gives the player, handle 1, 10000 rounds. Types 0, 47 and 48 have no model
    // (-1), so nothing is requested. Type 0 lands in slot 0, while 47 and 48 land in no slot.
    const Case cases[] = {
        {24, {"0781 24 -> 348", "0247 348", "01B2 1 24 10000"}, 2},
        {1, {"0781 1 -> 331", "0247 331", "01B2 1 1 10000"}, 0},
        {46, {"0781 46 -> 371", "0247 371", "01B2 1 46 10000"}, 11},
        // Types without a model: nothing to request or load.
        {0, {"0781 0 -> -1", "01B2 1 0 10000"}, 0},
        {47, {"0781 47 -> -1", "01B2 1 47 10000"}, -1},
        {48, {"0781 48 -> -1", "01B2 1 48 10000"}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.row));
        Start();
        Open(kWeaponsCategory, kGiveWeaponsEntry);
        SelectRow(c.row);
        EXPECT_EQ(Effects(), c.effects);
        // The model-loading routine runs once exactly when a model was requested, that is in the
        // three-effect cases.
        EXPECT_EQ(RoutineCalls(host::kLoadRequestedModelsRoutine), c.effects.size() == 3 ? 1u : 0u);
        if (c.slot >= 0) {
            EXPECT_EQ(SlotType(Player(), c.slot), c.row);
            EXPECT_EQ(SlotAmmo(Player(), c.slot), 10000);
        }
        EXPECT_TRUE(game->Messages().empty());
    }
}

TEST_F(WeaponActionsTest, GiveWeaponsGivesTheSecondPlayerTheSameWeapon) {
    const GameAddr second = AddSecondPlayer();
    Open(kWeaponsCategory, kGiveWeaponsEntry);
    SelectRow(24);
    const int secondHandle = game->HandleOf(second);
    // The model is looked up and requested once, but 01B2 is sent twice: to the player, then to
    // the second player by its handle, with the same type and ammunition.
    EXPECT_EQ(Effects(), (Texts{"0781 24 -> 348", "0247 348", "01B2 1 24 10000",
                                "01B2 " + std::to_string(secondHandle) + " 24 10000"}));
    EXPECT_EQ(SlotType(second, 2), 24);
    EXPECT_EQ(SlotAmmo(second, 2), 10000);
}

TEST_F(WeaponActionsTest, SetWeaponTypeChangesTheCurrentSlotAndKeepsItsAmmunition) {
    // Slot 2 holds type 22 with 17 rounds and is the current slot. Selecting row 38 rewrites only
    // its type, and no 01B2 is sent.
    HoldWeapon(Player(), 2, 22, 17);
    Open(kWeaponsCategory, kSetWeaponTypeEntry);
    SelectRow(38);
    EXPECT_EQ(Effects(), (Texts{"0781 38 -> 362", "0247 362"}));
    EXPECT_EQ(SlotType(Player(), 2), 38);
    EXPECT_EQ(SlotAmmo(Player(), 2), 17);
    EXPECT_TRUE(game->Messages().empty());
}

// A current-slot byte past the thirteen slots names no slot record: the
// weapon type is written nowhere, neither into the ped's other fields nor
// beyond the ped.
TEST_F(WeaponActionsTest, SetWeaponTypeWritesNothingWhileTheCurrentSlotIsNoSlot) {
    for (const int slot : {13, 255}) {
        SCOPED_TRACE(slot);
        Start();
        HoldWeapon(Player(), 2, 22, 17);
        game->Mem().Set<std::uint8_t>(Player() + ped::kCurrentWeaponSlot, static_cast<std::uint8_t>(slot));
        // The address is computed with the same formula that finds a slot record, which is where a
        // write for this slot would land.
        const GameAddr pastTheSlots = SlotRecord(Player(), slot) + ped::kWeaponSlotType;
        const std::int32_t before = game->Mem().Get<std::int32_t>(pastTheSlots);
        Open(kWeaponsCategory, kSetWeaponTypeEntry);
        SelectRow(38);
        EXPECT_EQ(game->Mem().Get<std::int32_t>(pastTheSlots), before);
        EXPECT_EQ(SlotType(Player(), 2), 22);
        EXPECT_TRUE(game->Messages().empty());
    }
}

TEST_F(WeaponActionsTest, PedWeaponOfTrainerSettingsOnlyStoresTheWeapon) {
    // Trainer Settings > "Ped Weapon" shares the weapon list's page code.
    game->PlayKeys(Down("F7", kTrainerSettingsCategory) + " NUMPAD5 .");
    MenuStateRecord& menu = *View().menu;
    // SelSub 4, MenuLevel 2 and ActivePage 19 are set directly, so the weapon list's page acts for
    // Ped Weapon without walking to it with the keys. SelItem then chooses each row.
    menu.SelSub = 4;
    menu.MenuLevel = 2;
    menu.ActivePage = 19;
    for (int row : {48, 24, 0}) {
        SCOPED_TRACE(row);
        menu.SelItem = row;
        game->ClearLogs();
        game->PlayKeys("NUMPAD5");
        EXPECT_EQ(View().spawnOptions->PedWeapon, row);
        // Each select stores the row as PedWeapon and looks up its model once with 0781, but gives
        // no weapon.
        EXPECT_EQ(game->CommandsWithOpcode(0x01B2).size(), 0u);
        EXPECT_EQ(game->CommandsWithOpcode(0x0781).size(), 1u);
        EXPECT_TRUE(game->Messages().empty());
    }
}

TEST_F(WeaponActionsTest, WeaponSkillsSetTheSkillStats) {
    struct Case {
        int entry;
        int weaponInHand;
        float skillValue;
        Texts stats;  // 062A arguments
        Texts messages;
    };
    Texts allZero, allMax;
    for (int stat = 69; stat <= 79; ++stat) {
        allZero.push_back("062A " + std::to_string(stat) + " 0");
        allMax.push_back("062A " + std::to_string(stat) + " 10000");
    }
    // Min and Max set each of the stats 69 to 79 to 0 or 10000. Set Skill sets one stat chosen by
    // the weapon in hand to SkillValue: 22 gives 69, 28 and 32 give 75, 29 gives 76, and 33 and 34
    // give 79.
    const Case cases[] = {
        {kMinSkillEntry, 0, 0.0f, allZero, {"Minimum weapon skill applied"}},
        {kMaxSkillEntry, 0, 0.0f, allMax, {"Maximum weapon skill applied"}},
        {kSetSkillEntry, 29, 500.0f, {"062A 76 500"}, {"Set"}},
        {kSetSkillEntry, 28, 12.0f, {"062A 75 12"}, {"Set"}},
        {kSetSkillEntry, 32, 13.0f, {"062A 75 13"}, {"Set"}},
        {kSetSkillEntry, 33, 14.0f, {"062A 79 14"}, {"Set"}},
        {kSetSkillEntry, 34, 15.0f, {"062A 79 15"}, {"Set"}},
        {kSetSkillEntry, 22, 16.0f, {"062A 69 16"}, {"Set"}},
        // No skill for the weapon in hand: nothing set, nothing reported.
        {kSetSkillEntry, 0, 500.0f, {}, {}},
        {kSetSkillEntry, 38, 500.0f, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("entry " + std::to_string(c.entry) + " weapon " + std::to_string(c.weaponInHand));
        Start();
        // Slot 4 becomes the current slot, so its type is the weapon in hand that Set Skill reads.
        // The 100 rounds play no part.
        HoldWeapon(Player(), 4, c.weaponInHand, 100);
        View().editValues->SkillValue = c.skillValue;
        if (c.entry == kSetSkillEntry) {
            Open(kWeaponsCategory, c.entry);
            game->PlayKeys("NUMPAD5");
        } else {
            // The immediate entries run the action once, when opened, and go back to column 2.
            OpenImmediate(kWeaponsCategory, c.entry);
            EXPECT_EQ(View().menu->MenuLevel, 1);
            game->PlayKeys(". .");
        }
        Texts stats;
        for (const std::string& effect : Effects())
            if (effect.rfind("0470", 0) != 0) stats.push_back(effect);
        EXPECT_EQ(stats, c.stats);
        EXPECT_EQ(MessageTexts(), c.messages);
    }
}

TEST_F(WeaponActionsTest, RemoveAllAndGiveJetpackActOnceWhenOpened) {
    HoldWeapon(Player(), 2, 24, 50);
    OpenImmediate(kWeaponsCategory, kRemoveAllEntry);
    game->PlayKeys(". .");
    // The single "048F 1" command empties the player's slots, so slot 2's type reads 0, and the
    // menu returns to column 2.
    EXPECT_EQ(Effects(), Texts{"048F 1"});
    EXPECT_EQ(SlotType(Player(), 2), 0);
    EXPECT_EQ(View().menu->MenuLevel, 1);

    // Five NUMPAD2 presses move from Remove All to Give Jetpack. NUMPAD5 opens it, and after three
    // frames exactly one jetpack has been given.
    game->PlayKeys(Down("", kJetpackEntry - kRemoveAllEntry) + " NUMPAD5 . . .");
    EXPECT_EQ(World().jetpacksGiven, 1);
    EXPECT_EQ(View().menu->MenuLevel, 1);
    EXPECT_TRUE(game->Messages().empty());
}

TEST_F(WeaponActionsTest, WithoutAPlayerPedTheWeaponActionsDoNothing) {
    struct Case {
        int entry;
        const char* keys;
    };
    const Case cases[] = {
        {kGiveWeaponsEntry, "NUMPAD2 NUMPAD5"},
        {kSetWeaponTypeEntry, "NUMPAD2 NUMPAD5"},
        {kSetSkillEntry, "NUMPAD5"},
        {kRemoveAllEntry, "."},
        {kJetpackEntry, "."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("entry " + std::to_string(c.entry));
        Start();
        HoldWeapon(Player(), 2, 29, 50);
        Reach(kWeaponsCategory, c.entry);
        game->RemoveEntity(Player());
        game->ClearLogs();
        // The player's ped is removed after the entry is reached but before it opens. NUMPAD5
        // opens it, and a frame follows. The case keys then select row 1 of a list, select on Set
        // Skill, or run one more frame for the immediate entries. PlayKeys must return normally
        // throughout.
        ASSERT_NO_THROW(game->PlayKeys(std::string("NUMPAD5 . ") + c.keys + " ."));
        EXPECT_TRUE(Effects().empty());
        EXPECT_EQ(RoutineCalls(host::kLoadRequestedModelsRoutine), 0u);
        EXPECT_EQ(RoutineCalls(host::kJetpackCheatRoutine), 0u);
        EXPECT_TRUE(game->Messages().empty());
        // No command, model load, jetpack routine call or message may follow, and no jetpack is
        // counted.
        EXPECT_EQ(World().jetpacksGiven, 0);
    }
}

}  // namespace
