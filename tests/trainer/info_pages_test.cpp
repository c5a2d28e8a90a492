// "Targeted Ped Info" and "Controller Info" through the keys: the rows of the
// ped the player aims at and of the local player's pad, live, and both pages
// without a player ped.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "host/records/entity.h"
#include "host/records/pad.h"
#include "host/routines.h"
#include "host/sim/effects_world.h"
#include "trainer/category_fixture.h"

namespace {

using Texts = std::vector<std::string>;

// Opcode the tests pick out of the command log: the live test expects its first argument to be 0
// on each logged call, and the test without a player ped expects no call at all.
constexpr std::uint16_t kPlayerTargetsPed = 0x0457;

// Adds helpers that write a ped's record straight into simulated memory and make the game report
// that ped as the player's target.
class TargetedPedInfoTest : public CategoryFixture {
protected:
    void GiveWeapon(GameAddr ped, int slot, std::int32_t type, std::int32_t ammo) {
        // Slots are counted from 0 here but shown from 1, so slot 2 lands in the "Slot 3" row;
        // each slot record starts kWeaponSlotSize bytes after the one before it, from kWeaponSlots
        // on.
        const GameAddr record = ped + ped::kWeaponSlots + ped::kWeaponSlotSize * static_cast<std::uint32_t>(slot);
        game->Mem().Set<std::int32_t>(record + ped::kWeaponSlotType, type);
        game->Mem().Set<std::int32_t>(record + ped::kWeaponSlotTotalAmmo, ammo);
    }

    // A ped with a pistol in slot 2 (its current slot), a shotgun in slot 3
    // and a minigun in slot 12 (shown by no row), in debt, that the player
    // aims at.
    GameAddr TargetNewPed() {
        // Model 105 is the value the "Model: 105" row shows.
        const GameAddr ped = game->CreateEntity(sim::Pool::Ped, 105, {10.0f, 20.0f, 3.0f}, 0.0f);
        auto& mem = game->Mem();
        mem.Set<float>(ped + ped::kHealth, 87.5f);
        mem.Set<float>(ped + ped::kArmour, 20.0f);
        GiveWeapon(ped, 2, 22, 17);
        GiveWeapon(ped, 3, 25, 4);
        GiveWeapon(ped, 12, 38, 500);
        // The current slot is an index into the slot array, so slot 2 shows the type stored there
        // (22, named PISTOL), while the delayed weapon below holds a type itself.
        mem.Set<std::uint8_t>(ped + ped::kCurrentWeaponSlot, 2);
        mem.Set<std::int32_t>(ped + ped::kDelayedWeapon, 25);
        // Money is a signed 16-bit field, so -300 is shown with its sign.
        mem.Set<std::int16_t>(ped + ped::kMoney, -300);
        mem.Set<std::uint8_t>(ped + ped::kAccuracy, 200);
        // The simulated game reports this ped as targeted until the field is set back to 0.
        sim::Effects().targetedPed = ped;
        return ped;
    }
};

TEST_F(TargetedPedInfoTest, NothingTargetedShowsOneRowAndSelectFallsBack) {
    OpenCategory(kTargetedPedInfo);
    // With no target the page has a single placeholder row.
    EXPECT_EQ(EntryTexts(), (Texts{"No targeted ped"}));
    game->PlayKeys("NUMPAD8 .");
    EXPECT_EQ(Menu().SelSub, -1);  // left as it is
    // Select on the placeholder returns to column 2 and opens no item page.
    game->PlayKeys("NUMPAD5 .");
    EXPECT_EQ(Menu().MenuLevel, 1);
    EXPECT_EQ(Menu().ActivePage, -1);
    EXPECT_TRUE(ItemTexts().empty());
}

TEST_F(TargetedPedInfoTest, TheTargetedPedsRowsShowItsRecordLive) {
    const GameAddr ped = TargetNewPed();
    OpenCategory(kTargetedPedInfo);
    EXPECT_EQ(EntryTexts(),
              (Texts{"Health: 87.5", "Armor: 20", "Model: 105", "Current Weapon: PISTOL", "Delayed Weapon: SHOTGUN",
                     "Money: -300", "Slot 1: UNARMED Ammo: 0", "Slot 2: UNARMED Ammo: 0", "Slot 3: PISTOL Ammo: 17",
                     "Slot 4: SHOTGUN Ammo: 4", "Slot 5: UNARMED Ammo: 0", "Slot 6: UNARMED Ammo: 0",
                     "Slot 7: UNARMED Ammo: 0", "Slot 8: UNARMED Ammo: 0", "Slot 9: UNARMED Ammo: 0",
                     "Slot 10: UNARMED Ammo: 0", "Slot 11: UNARMED Ammo: 0", "Slot 12: UNARMED Ammo: 0",
                     "Accuracy: 200"}));

    // These writes bypass the keys; the run played next redraws the rows from memory, which is
    // what makes them live.
    game->Mem().Set<std::uint8_t>(ped + ped::kCurrentWeaponSlot, 3);
    game->Mem().Set<float>(ped + ped::kHealth, 12.25f);
    game->PlayKeys("NUMPAD8 .");
    // Up from row 0 wraps to the last of the 19 rows, index 18.
    EXPECT_EQ(Menu().SelSub, 18);
    EXPECT_EQ(HighlightedEntry(), "Accuracy: 200");
    EXPECT_EQ(EntryAt(0), "Health: 12.25");
    EXPECT_EQ(EntryAt(3), "Current Weapon: SHOTGUN");
    // The game is asked about every used ped, for player 0.
    const auto asked = game->CommandsWithOpcode(kPlayerTargetsPed);
    // ASSERT so the loop below cannot pass on an empty log.
    ASSERT_FALSE(asked.empty());
    for (const sim::ScriptLogEntry& call : asked) EXPECT_EQ(call.args.at(0), sim::Value::OfInt(0));
    // Down from row 18 wraps back to row 0.
    game->PlayKeys("NUMPAD2 .");
    EXPECT_EQ(HighlightedEntry(), "Health: 12.25");

    // A ped that stops being targeted goes away.
    sim::Effects().targetedPed = 0;
    // One frame is enough for the placeholder to replace all 19 rows.
    game->Frame();
    EXPECT_EQ(EntryTexts(), (Texts{"No targeted ped"}));
}

// The current-slot byte names a weapon only from 0 to 12.
TEST_F(TargetedPedInfoTest, TheCurrentWeaponRowReadsOnlyTheThirteenSlots) {
    const GameAddr ped = TargetNewPed();
    // Slot 12 is still an index the row reads (MINIGUN, given in slot 12); 13 and 255 leave the
    // row with its label only.
    const struct {
        std::uint8_t slot;
        const char* row;
    } cases[] = {{0, "Current Weapon: UNARMED"}, {12, "Current Weapon: MINIGUN"}, {13, "Current Weapon:"},
                 {255, "Current Weapon:"}};
    OpenCategory(kTargetedPedInfo);
    for (const auto& c : cases) {
        // The cast makes the trace print the slot as a number rather than a character.
        SCOPED_TRACE(static_cast<int>(c.slot));
        game->Mem().Set<std::uint8_t>(ped + ped::kCurrentWeaponSlot, c.slot);
        game->Frame();
        EXPECT_EQ(EntryAt(3), c.row);
    }
}

TEST_F(TargetedPedInfoTest, WithoutAPlayerPedNoPedIsAskedAbout) {
    TargetNewPed();
    // Only the player's ped is removed; the targeted ped still exists, so an empty page shows the
    // missing player alone stops the lookup.
    game->RemoveEntity(Player());
    OpenCategory(kTargetedPedInfo);
    game->Frame();
    EXPECT_EQ(EntryTexts(), (Texts{"No targeted ped"}));
    EXPECT_TRUE(game->CommandsWithOpcode(kPlayerTargetsPed).empty());
}

class ControllerInfoTest : public CategoryFixture {};

// The 24 rows with the offset of the control word each one shows.
const struct PadRow {
    const char* label;
    std::uint32_t offset;
} kPadRows[] = {
    {"Circle", 0x22},           {"Cross", 0x20},           {"Square", 0x1C},           {"Triangle", 0x1E},
    {"DPad Down", 0x12},        {"DPad Left", 0x14},       {"DPad Right", 0x16},       {"DPad Up", 0x10},
    {"Left Shoulder 1", 0x08},  {"Left Shoulder 2", 0x0A}, {"Left Stick X", 0x00},     {"Left Stick Y", 0x02},
    {"Right Shoulder 1", 0x0C}, {"Right Shoulder 2", 0x0E}, {"Right Stick X", 0x04},   {"Right Stick Y", 0x06},
    {"Select", 0x1A},           {"Shock Button L", 0x24},  {"Shock Button R", 0x26},   {"Start", 0x18},
    {"Chat Indicated", 0x28},   {"Ped Walk", 0x2A},        {"Skip Radio Track", 0x2E}, {"Vehicle Mouse Look", 0x2C},
};

// A value of its own for every control word, half of them negative.
std::int16_t WordValue(std::size_t row) {
    // Row 0 gives 1000, row 1 gives -2000, row 23 gives -24000; all stay inside int16 and no two
    // rows share a value, so a row reading another row's offset would show.
    const auto value = static_cast<int>(row + 1) * 1000;
    return static_cast<std::int16_t>(row % 2 == 0 ? value : -value);
}

TEST_F(ControllerInfoTest, EachRowShowsItsControlWordSignedAndLive) {
    // The simulated pad record of player 0, written directly before the page opens.
    const GameAddr pad = sim::Effects().pads[0];
    for (std::size_t i = 0; i < std::size(kPadRows); ++i)
        game->Mem().Set<std::int16_t>(pad + kPadRows[i].offset, WordValue(i));
    OpenCategory(kControllerInfo);
    const Texts rows = EntryTexts();
    // ASSERT stops the test here so the loop below never indexes past kPadRows.
    ASSERT_EQ(rows.size(), std::size(kPadRows));
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i], std::string(kPadRows[i].label) + ": " + std::to_string(WordValue(i)));

    // 255 shows as 255, so the word is read as 16 bits and not as a signed byte.
    game->Mem().Set<std::int16_t>(pad + pad::kCross, 255);
    game->Frame();
    EXPECT_EQ(EntryAt(1), "Cross: 255");
}

TEST_F(ControllerInfoTest, TheCursorWrapsAndSelectFallsBack) {
    OpenCategory(kControllerInfo);
    game->PlayKeys("NUMPAD8 .");
    // Up from row 0 wraps to the last of the 24 rows.
    EXPECT_EQ(Menu().SelSub, 23);
    EXPECT_EQ(HighlightedEntry(), "Vehicle Mouse Look: 0");
    game->PlayKeys("NUMPAD2 .");
    EXPECT_EQ(HighlightedEntry(), "Circle: 0");
    game->PlayKeys("NUMPAD5 .");
    // Select falls back to column 2 with no item page.
    EXPECT_EQ(Menu().MenuLevel, 1);
    EXPECT_TRUE(ItemTexts().empty());
}

TEST_F(ControllerInfoTest, WithoutAPlayerPedTheRowsShowTheirLabels) {
    game->RemoveEntity(Player());
    OpenCategory(kControllerInfo);
    Texts labels;
    // Without a ped each row keeps its label and colon with no value.
    for (const PadRow& row : kPadRows) labels.push_back(std::string(row.label) + ":");
    EXPECT_EQ(EntryTexts(), labels);
    // The routine that finds a ped's pad must not be called at all when there is no player ped.
    for (const sim::RoutineLogEntry& call : game->RoutineLog()) EXPECT_NE(call.address, host::kPadOfPedRoutine);
}

}  // namespace
