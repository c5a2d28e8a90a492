// "Current Weapon Info" through the keys: the rows of the player's weapon at
// the resolved slot, its value editors, the state and type pages and their
// actions, the slot choice, and the page without a player ped.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "host/records/entity.h"
#include "trainer/category_fixture.h"

namespace {

using Texts = std::vector<std::string>;

// Rows of column 2: row 0 opens the state page, row 1 the type page, and row 9 chooses the slot.
constexpr int kStateEntry = 0;
constexpr int kTypeEntry = 1;
constexpr int kSlotEntry = 9;
constexpr int kHeldSlot = 3;
// Weapon type 25 is drawn as "SHOTGUN".
constexpr int kShotgun = 25;

class CurrentWeaponInfoTest : public CategoryFixture {
protected:
    // Runs after the fixture's first frame, so each test starts with this weapon in memory before
    // any key.
    void SetUp() override {
        CategoryFixture::SetUp();
        HoldInSlot(kHeldSlot, kShotgun);
    }

    // Slot records sit kWeaponSlotSize apart from ped::kWeaponSlots. Slots run 0..12, so slot 13
    // lands just past them.
    GameAddr SlotRecord(int slot) const { return Player() + ped::kWeaponSlots + ped::kWeaponSlotSize * slot; }

    // The player holds a weapon in a slot, in the state READY with 8 rounds
    // in the clip of 40; the editors work on that slot.
    void HoldInSlot(int slot, std::int32_t type) {
        // Layout the tests rely on: 0x00 type, 0x04 state (0 is READY), 0x08 clip, 0x0C total,
        // 0x10 next shot time, and 0x14–0x17 single signed bytes.
        const GameAddr record = SlotRecord(slot);
        game->Mem().Set<std::int32_t>(record + 0x00, type);
        game->Mem().Set<std::int32_t>(record + 0x04, 0);
        game->Mem().Set<std::int32_t>(record + 0x08, 8);
        game->Mem().Set<std::int32_t>(record + 0x0C, 40);
        game->Mem().Set<std::uint8_t>(Player() + ped::kCurrentWeaponSlot, static_cast<std::uint8_t>(slot));
        // A choice of -1 follows the active slot. The resolved slot is set here so the rows use
        // this slot at once.
        View().editValues->WeaponSlotChoice = -1;
        View().editValues->ResolvedWeaponSlot = slot;
    }

    // Reads 32 bits, so the byte fields at 0x14–0x17 are read with Get<std::int8_t> instead.
    std::int32_t Field(std::uint32_t offset, int slot = kHeldSlot) const {
        return game->Mem().Get<std::int32_t>(SlotRecord(slot) + offset);
    }
};

TEST_F(CurrentWeaponInfoTest, ColumnTwoShowsThePlayersWeaponAtTheResolvedSlot) {
    // "Unknown 15" reads the signed byte at 0x15, so -7 shows as -7.
    game->Mem().Set<std::int8_t>(SlotRecord(kHeldSlot) + 0x15, -7);
    OpenCategory(kCurrentWeaponInfo);
    EXPECT_EQ(EntryTexts(), (Texts{"State: READY", "Type: SHOTGUN", "Ammo in Clip: 8", "Total Ammo: 40",
                                   "Next Shot Time: 0", "Unknown 14: 0", "Unknown 15: -7", "Unknown 16: 0",
                                   "Unknown 17: 0", "< Active Slot >"}));
    // From row 0, NUMPAD8 wraps to the last row 9, and NUMPAD2 wraps back to 0.
    game->PlayKeys("NUMPAD8 .");
    EXPECT_EQ(Menu().SelSub, 9);
    game->PlayKeys("NUMPAD2 .");
    EXPECT_EQ(Menu().SelSub, 0);
}

struct EditorCase {
    int entry;
    std::uint32_t offset;
    std::int32_t start;
    const char* key;
    std::int32_t after;
};

TEST_F(CurrentWeaponInfoTest, ValueEditorsShowTheValueBeforeTheStepAndWrapInTheirWidth) {
    // NUMPAD2 adds one and NUMPAD8 subtracts one. Each field wraps at its own width: 2147483647+1
    // becomes INT32_MIN, byte 127+1 becomes -128, and -128-1 becomes 127.
    const EditorCase cases[] = {
        {2, 0x08, 8, "NUMPAD2", 9},
        {3, 0x0C, 40, "NUMPAD8", 39},
        {4, 0x10, 2147483647, "NUMPAD2", -2147483647 - 1},
        {5, 0x14, 127, "NUMPAD2", -128},
        {8, 0x17, -128, "NUMPAD8", 127},
    };
    for (const EditorCase& c : cases) {
        SCOPED_TRACE("entry " + std::to_string(c.entry) + " " + c.key);
        Start();
        HoldInSlot(kHeldSlot, kShotgun);
        // Entries 5 and above are single bytes, so writing 32 bits would clobber the neighbouring
        // fields.
        if (c.entry >= 5) game->Mem().Set<std::int8_t>(SlotRecord(kHeldSlot) + c.offset, static_cast<std::int8_t>(c.start));
        else game->Mem().Set<std::int32_t>(SlotRecord(kHeldSlot) + c.offset, c.start);
        OpenEntry(kCurrentWeaponInfo, c.entry);
        // Value rows open no page (-1). Their value is drawn in column 3 instead.
        EXPECT_EQ(Menu().ActivePage, -1);
        EXPECT_EQ(ItemTexts(), (Texts{std::to_string(c.start)}));
        game->PlayKeys(std::string(c.key) + " .");
        // The run that applies the step draws before it, so only the extra Frame below shows the
        // new value.
        EXPECT_EQ(ItemTexts(), (Texts{std::to_string(c.start)}));  // the value before this run's step
        const std::int32_t now = c.entry >= 5 ? game->Mem().Get<std::int8_t>(SlotRecord(kHeldSlot) + c.offset)
                                              : Field(c.offset);
        EXPECT_EQ(now, c.after);
        game->Frame();
        EXPECT_EQ(ItemTexts(), (Texts{std::to_string(c.after)}));
    }
}

TEST_F(CurrentWeaponInfoTest, TheChosenSlotIsEditedWhileAnotherWeaponIsHeld) {
    // Slot 5 gets 100 total rounds while slot 3 stays held with 40.
    game->Mem().Set<std::int32_t>(SlotRecord(5) + 0x0C, 100);
    View().editValues->WeaponSlotChoice = 5;
    View().editValues->ResolvedWeaponSlot = 5;
    OpenEntry(kCurrentWeaponInfo, 3);
    game->PlayKeys("NUMPAD2 .");
    // The step lands on the chosen slot, 100→101, and leaves the held slot at 40.
    EXPECT_EQ(Field(0x0C, 5), 101);
    EXPECT_EQ(Field(0x0C), 40);
}

TEST_F(CurrentWeaponInfoTest, TheSlotRowStepsTheChoiceThroughActiveAndTheThirteenSlots) {
    OpenCategory(kCurrentWeaponInfo);
    // NUMPAD8 wraps to the slot row, and NUMPAD6 moves the choice from Active (-1) to 0. Two
    // NUMPAD4 go back through Active to 12, and NUMPAD6 from 12 wraps to Active.
    game->PlayKeys("NUMPAD8 . NUMPAD6 .");
    EXPECT_EQ(EntryAt(kSlotEntry), "< Slot 0 >");
    game->PlayKeys("NUMPAD4 . NUMPAD4 .");
    EXPECT_EQ(EntryAt(kSlotEntry), "< Slot 12 >");
    game->PlayKeys("NUMPAD6 .");
    EXPECT_EQ(EntryAt(kSlotEntry), "< Active Slot >");
}

TEST_F(CurrentWeaponInfoTest, TheStatePageFreezesSetsAndUnfreezesTheHeldWeaponsState) {
    // State 2 is drawn as RELOADING.
    game->Mem().Set<std::int32_t>(SlotRecord(kHeldSlot) + 0x04, 2);  // RELOADING
    OpenEntry(kCurrentWeaponInfo, kStateEntry);
    // The state row opens page 60 and the type row page 61, unlike the value rows.
    EXPECT_EQ(Menu().ActivePage, 60);
    EXPECT_EQ(ItemTexts(), (Texts{"Freeze", "Freeze To READY", "Set To READY", "Unfreeze"}));

    game->PlayKeys("NUMPAD5 .");  // Freeze: takes the held weapon's state
    EXPECT_EQ(View().toggles->WeaponStateFrozen, 1);
    EXPECT_EQ(View().editValues->WeaponStateChoice, 2);
    EXPECT_EQ(ItemTexts().at(1), "Freeze To RELOADING");

    // The two NUMPAD6 step the choice 2→3→4, and 4 is drawn as MELEE_MADECONTACT.
    game->PlayKeys("NUMPAD2 . NUMPAD2 . NUMPAD6 . NUMPAD6 .");  // "Set To", the choice 4
    EXPECT_EQ(ItemTexts().at(2), "Set To MELEE_MADECONTACT");
    game->PlayKeys("NUMPAD6 .");  // wraps to 0
    EXPECT_EQ(View().editValues->WeaponStateChoice, 0);
    // NUMPAD4 goes back from 0 to 4, and "Set To" writes 4 into the state at 0x04.
    game->PlayKeys("NUMPAD4 . NUMPAD5 .");
    EXPECT_EQ(Field(0x04), 4);

    game->PlayKeys("NUMPAD2 . NUMPAD5 .");  // Unfreeze
    EXPECT_EQ(View().toggles->WeaponStateFrozen, 0);
    // Two ups from "Unfreeze" reach "Freeze To". Pressing it sets the flag and leaves the choice
    // at 4.
    game->PlayKeys("NUMPAD8 . NUMPAD8 . NUMPAD5 .");  // Freeze To: the flag alone
    EXPECT_EQ(View().toggles->WeaponStateFrozen, 1);
    EXPECT_EQ(View().editValues->WeaponStateChoice, 4);
    EXPECT_TRUE(game->Messages().empty());
}

TEST_F(CurrentWeaponInfoTest, TheTypePageChangesTheHeldWeaponAndKeepsItsAmmunition) {
    OpenEntry(kCurrentWeaponInfo, kTypeEntry);
    EXPECT_EQ(Menu().ActivePage, 61);
    // The type page has 49 items, and item 0 is "Unarmed", type 0. Changing the type leaves the
    // ammunition fields as they were.
    EXPECT_EQ(ItemTexts().size(), 49u);
    game->PlayKeys("NUMPAD5 .");  // "Unarmed"
    EXPECT_EQ(Field(0x00), 0);
    EXPECT_EQ(Field(0x0C), 40);
    // Twenty-four downs from item 0 select type 24, and the clip keeps its 8.
    Press("NUMPAD2", 24);
    game->PlayKeys("NUMPAD5 .");
    EXPECT_EQ(Field(0x00), 24);
    EXPECT_EQ(Field(0x08), 8);
    ASSERT_FALSE(game->CommandsWithOpcode(0x0247).empty());
    EXPECT_EQ(game->CommandsWithOpcode(0x0247).back().args.at(0).i, 348);  // the model of weapon 24
    EXPECT_TRUE(game->Messages().empty());
}

TEST_F(CurrentWeaponInfoTest, AHeldSlotNumberPastTheThirteenSlotsIsNeitherReadNorWritten) {
    // Slot number 13 is one past the last slot, so the rows show labels with no values.
    game->Mem().Set<std::uint8_t>(Player() + ped::kCurrentWeaponSlot, 13);
    View().editValues->ResolvedWeaponSlot = 13;
    OpenEntry(kCurrentWeaponInfo, kStateEntry);
    EXPECT_EQ(EntryAt(kStateEntry), "State:");
    EXPECT_EQ(EntryAt(2), "Ammo in Clip:");
    const GameAddr past = SlotRecord(13);
    // Saves what lies past the slots, to see that the actions leave it unchanged.
    const std::int32_t beyond = game->Mem().Get<std::int32_t>(past + 0x04);
    // Presses Freeze and "Set To" on the state page, then goes back and picks "Unarmed" on the
    // type page.
    game->PlayKeys("NUMPAD5 . NUMPAD2 . NUMPAD2 . NUMPAD5 . NUMPAD0 NUMPAD2 NUMPAD5 . NUMPAD5 .");
    EXPECT_EQ(game->Mem().Get<std::int32_t>(past + 0x04), beyond);
    EXPECT_EQ(game->Mem().Get<std::int32_t>(past + 0x00), 0);
    EXPECT_EQ(View().toggles->WeaponStateFrozen, 0);
}

TEST_F(CurrentWeaponInfoTest, WithoutAPlayerPedTheRowsShowTheirLabelsAndTheActionsReadNothing) {
    // With the player ped gone, the rows keep their labels but show no values.
    game->RemoveEntity(Player());
    OpenCategory(kCurrentWeaponInfo);
    EXPECT_EQ(EntryTexts(), (Texts{"State:", "Type:", "Ammo in Clip:", "Total Ammo:", "Next Shot Time:",
                                   "Unknown 14:", "Unknown 15:", "Unknown 16:", "Unknown 17:", "< Active Slot >"}));
    // Opens "Ammo in Clip" and steps it, yet nothing is drawn in column 3.
    game->PlayKeys("NUMPAD2 NUMPAD2 NUMPAD5 . NUMPAD2 .");
    EXPECT_TRUE(ItemTexts().empty());
    // Tries Freeze, then "Unarmed". Neither sets the flag nor issues the type change's 0x0247
    // command.
    game->PlayKeys("NUMPAD0 NUMPAD8 NUMPAD8 NUMPAD5 . NUMPAD5 . NUMPAD0 NUMPAD2 NUMPAD5 . NUMPAD5 .");
    EXPECT_EQ(View().toggles->WeaponStateFrozen, 0);
    EXPECT_TRUE(game->CommandsWithOpcode(0x0247).empty());
}

}  // namespace

namespace {

// The rows and the page of one drawing run share one question for the
// player's ped; the frame callback asks its own.
TEST_F(CurrentWeaponInfoTest, ARunOfTheCategoryAsksForThePlayersPedOnce) {
    // Checks the state page, a value row and the slot row.
    for (int entry : {kStateEntry, 2, kSlotEntry}) {
        Start();
        HoldInSlot(kHeldSlot, kShotgun);
        OpenEntry(kCurrentWeaponInfo, entry);
        game->PlayKeys(".");
        int asked = 0;
        // Counts only 0x01F5 commands logged in this frame during the Draw event. This leaves out
        // the query that the frame callback makes itself.
        for (const sim::ScriptLogEntry& command : game->ScriptLog())
            if (command.opcode == 0x01F5 && command.frame == game->FrameNumber() &&
                command.event == static_cast<int>(host::GameEvent::Draw))
                ++asked;
        EXPECT_EQ(asked, 1) << "entry " << entry;
    }
}

}  // namespace
