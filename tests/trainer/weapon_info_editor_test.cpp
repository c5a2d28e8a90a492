// The "Weapon Info Editor" through the keys: the rows of the edited record,
// the steps of each field kind, the two pages that choose the record, the
// flag page, and the editor without a record.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "trainer/category_fixture.h"

namespace {

using Texts = std::vector<std::string>;

// The simulated game's weapon-information table: 47 standard records, then
// the poor, pro and special records of the skilled weapons 22..32.
constexpr GameAddr kWeaponInfoTable = 0xC8AAB8;
// Each record is 0x70 bytes, so record i starts 0x70 * i after the table.
constexpr std::uint32_t kWeaponInfoSize = 0x70;
GameAddr InfoRecord(int index) { return kWeaponInfoTable + kWeaponInfoSize * static_cast<std::uint32_t>(index); }
// Index 47 is the first record after the 47 standard ones and the editor's record before anything
// is selected.
const GameAddr kPistolPoor = InfoRecord(47);  // weapon 22 at skill 0, the record at load

// Column 2 indices of the two chooser pages and of the flag page.
constexpr int kSelectWeapon = 0;
constexpr int kSelectSkill = 1;
constexpr int kEditFlags = 22;

// Helpers that read and write fields of one record, by default the one open at load.
class WeaponInfoEditorTest : public CategoryFixture {
protected:
    template <class T>
    void Set(std::uint32_t offset, T value, GameAddr record = kPistolPoor) {
        game->Mem().Set<T>(record + offset, value);
    }
    template <class T>
    T Get(std::uint32_t offset, GameAddr record = kPistolPoor) const {
        return game->Mem().Get<T>(record + offset);
    }
    // The weapon-information records the game was asked for, as "type/skill".
    Texts InfoRequests() const {
        Texts requests;
        for (const sim::RoutineLogEntry& e : game->RoutineLog())
            if (e.address == 0x743C60) requests.push_back(std::to_string(e.args.at(0).i) + "/" + std::to_string(e.args.at(1).i));
        return requests;
    }
};

TEST_F(WeaponInfoEditorTest, ColumnTwoShowsEveryFieldOfTheRecordAtLoad) {
    // Each field is written with its own width: the aim offset index is unsigned 16-bit so 65535
    // shows as is, and base combo is a single byte.
    Set<std::int32_t>(0x1C, -3);        // anim group
    Set<float>(0x38, 0.75f);            // accuracy
    Set<std::uint16_t>(0x6C, 65535);    // aim offset index, unsigned
    Set<std::uint8_t>(0x6E, 200);       // base combo
    // Fire type 2 shows in the last row as "Weapon Fire: Projectile".
    Set<std::int32_t>(0x00, 2);         // fire type
    OpenCategory(kWeaponInfoEditor);
    EXPECT_EQ(EntryTexts(),
              (Texts{"Select Weapon", "Select Skill", "Anim Group: -3", "Accuracy: 0.75", "Anim Loop Start: 0",
                     "Anim Loop Fire: 0", "Anim Loop End: 0", "Shot Lifespan: 0", "Move Speed: 0", "Radius: 0",
                     "Projectile Speed: 0", "Spread: 0", "Target Range: 0", "Weapon Range: 0",
                     "Aim Offset Index: 65535", "Ammo in Clip: 0", "Anim Loop 2 Start: 0", "Anim Loop 2 Fire: 0",
                     "Anim Loop 2 End: 0", "Breakout Time: 0", "Base Combo: 200", "Damage: 0", "Edit Flags",
                     "Model ID 1: 0", "Model ID 2: 0", "Num Combos: 0", "Stat Level: 0", "Skill Level: 0",
                     "Slot: 0", "Weapon Fire: Projectile"}));
    game->PlayKeys("NUMPAD8 .");
    // Up from row 0 wraps to the last of 30 entries, index 29.
    EXPECT_EQ(Menu().SelSub, 29);
    game->PlayKeys("NUMPAD2 .");
    EXPECT_EQ(Menu().SelSub, 0);
}

struct FireTypeCase {
    std::int32_t fireType;
    const char* shown;
};

TEST_F(WeaponInfoEditorTest, TheFireTypeIsNamedFromZeroToFiveAndNumberedOtherwise) {
    // Types 0 to 5 have names; 6 and -1 fall back to the number.
    const FireTypeCase cases[] = {
        {0, "Weapon Fire: Melee"},       {1, "Weapon Fire: Instant Hit"}, {2, "Weapon Fire: Projectile"},
        {3, "Weapon Fire: Area Effect"}, {4, "Weapon Fire: Camera"},      {5, "Weapon Fire: Use"},
        {6, "Weapon Fire: 6"},           {-1, "Weapon Fire: -1"},
    };
    OpenCategory(kWeaponInfoEditor);
    for (const FireTypeCase& c : cases) {
        Set<std::int32_t>(0x00, c.fireType);
        // One run redraws row 29 after each write.
        game->Frame();
        EXPECT_EQ(EntryAt(29), c.shown);
    }
}

// The rows are drawn on every run: a value the game changes between runs
// shows on the next one, whichever values it had before (0 and -0 differ
// only in their bits).
TEST_F(WeaponInfoEditorTest, ValuesTheGameChangesShowOnTheNextRun) {
    OpenCategory(kWeaponInfoEditor);
    // -0.0 and 0.0 compare equal as floats but print differently; 1e-7 prints in exponent form.
    const float accuracies[] = {0.75f, -0.0f, 0.0f, 0.75f, 1e-7f};
    const char* accuracyRows[] = {"Accuracy: 0.75", "Accuracy: -0", "Accuracy: 0", "Accuracy: 0.75", "Accuracy: 1e-07"};
    const std::int32_t groups[] = {5, -5, 5, 0, 123456};
    const char* groupRows[] = {"Anim Group: 5", "Anim Group: -5", "Anim Group: 5", "Anim Group: 0", "Anim Group: 123456"};
    for (std::size_t i = 0; i < std::size(accuracies); ++i) {
        Set<float>(0x38, accuracies[i]);
        Set<std::int32_t>(0x1C, groups[i]);
        game->Frame();
        EXPECT_EQ(EntryAt(3), accuracyRows[i]);
        EXPECT_EQ(EntryAt(2), groupRows[i]);
    }

    // Restart so the flag page opens on a fresh record.
    Start();
    OpenEntry(kWeaponInfoEditor, kEditFlags);
    for (const std::uint32_t flags : {0x1u, 0x0u, 0x3u, 0x80000000u}) {
        Set<std::uint32_t>(0x18, flags);
        game->Frame();
        // Row 1 reads bit 0x2 and row 2 bit 0x1; the high bit alone sets neither.
        EXPECT_EQ(ItemTexts().at(1), (flags & 0x2) != 0 ? "Aim with Arm: 1" : "Aim with Arm: 0") << flags;
        EXPECT_EQ(ItemTexts().at(2), (flags & 0x1) != 0 ? "Can Aim: 1" : "Can Aim: 0") << flags;
    }
}

struct StepCase {
    int row;
    const char* keys;
    const char* shown;  // the row after the keys
};

class WeaponInfoStepTest : public WeaponInfoEditorTest {};

TEST_F(WeaponInfoStepTest, EachValueRowStepsItsFieldAndShowsItInTheSameRun) {
    // Ten float additions of 0.01 do not give exactly 0.1, so the expected row is formatted from
    // the same sum the field holds after ten steps.
    float tenHundredths = 0.0f;
    for (int i = 0; i < 10; ++i) tenHundredths += 0.01f;
    char accuracy[64];
    std::snprintf(accuracy, sizeof accuracy, "Accuracy: %g", static_cast<double>(tenHundredths));
    // From the values at load, 0 here: accuracy steps by 0.01, anim loop start by 0.001, move
    // speed by 0.1 and whole-number fields by 1; the unsigned 16-bit and 8-bit fields wrap from 0
    // down to 65535 and 255.
    const StepCase cases[] = {
        {2, "NUMPAD8", "Anim Group: -1"},
        {3, "NUMPAD2 NUMPAD2 NUMPAD2 NUMPAD2 NUMPAD2 NUMPAD2 NUMPAD2 NUMPAD2 NUMPAD2 NUMPAD2", accuracy},
        {4, "NUMPAD2", "Anim Loop Start: 0.001"},
        {8, "NUMPAD2 NUMPAD2", "Move Speed: 0.2"},
        {12, "NUMPAD8", "Target Range: -1"},
        {14, "NUMPAD8", "Aim Offset Index: 65535"},
        {20, "NUMPAD8", "Base Combo: 255"},
        {25, "NUMPAD2", "Num Combos: 1"},
        {21, "NUMPAD2", "Damage: 1"},
        {29, "NUMPAD2 NUMPAD2 NUMPAD2 NUMPAD2 NUMPAD2 NUMPAD2", "Weapon Fire: 6"},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.row) + " " + c.keys);
        Start();
        OpenEntry(kWeaponInfoEditor, c.row);
        // Stepping a value row leaves no item page and the item cursor at 0.
        game->PlayKeys(std::string(c.keys) + " .");
        EXPECT_EQ(EntryAt(c.row), c.shown);
        EXPECT_EQ(Menu().ActivePage, -1);
        EXPECT_EQ(Menu().SelItem, 0);
        EXPECT_TRUE(ItemTexts().empty());
    }
}

// Down from INT32_MAX wraps to INT32_MIN and up comes back.
TEST_F(WeaponInfoStepTest, ThirtyTwoBitFieldsWrapAsTwosComplement) {
    Set<std::int32_t>(0x1C, std::numeric_limits<std::int32_t>::max());
    OpenEntry(kWeaponInfoEditor, 2);
    game->PlayKeys("NUMPAD2 .");
    EXPECT_EQ(Get<std::int32_t>(0x1C), std::numeric_limits<std::int32_t>::min());
    game->PlayKeys("NUMPAD8 .");
    EXPECT_EQ(Get<std::int32_t>(0x1C), std::numeric_limits<std::int32_t>::max());
}

// On a value row select leaves the field at 0x08 unchanged, fetches no record and keeps MenuLevel
// 2.
TEST_F(WeaponInfoStepTest, SelectOnAValueRowDoesNothing) {
    OpenEntry(kWeaponInfoEditor, 13);
    game->PlayKeys("NUMPAD5 .");
    EXPECT_EQ(Get<float>(0x08), 0.0f);
    EXPECT_TRUE(game->Messages().empty());
    EXPECT_TRUE(InfoRequests().empty());
    EXPECT_EQ(Menu().MenuLevel, 2);
}

TEST_F(WeaponInfoEditorTest, SelectingAWeaponAndASkillFetchesTheirRecord) {
    OpenEntry(kWeaponInfoEditor, kSelectWeapon);
    // Page 65 lists 49 weapon rows; 31 downs reach weapon 31.
    EXPECT_EQ(Menu().ActivePage, 65);
    EXPECT_EQ(ItemTexts().size(), 49u);
    Press("NUMPAD2", 31);
    game->PlayKeys("NUMPAD5 .");
    EXPECT_EQ(View().editValues->EditedWeaponType, 31);
    // Skill 0 records of weapons 22 to 32 start at index 47, so weapon 31 gives 47 + (31 - 22) =
    // 56.
    EXPECT_EQ(View().editValues->EditedWeaponInfo, InfoRecord(47 + 9));  // 31 at skill 0
    EXPECT_EQ(MessageTexts(), (Texts{"Selected"}));

    // Back, down to "Select Skill" and select open page 66.
    game->PlayKeys("NUMPAD0 NUMPAD2 NUMPAD5 .");
    EXPECT_EQ(Menu().ActivePage, 66);
    EXPECT_EQ(ItemTexts(), (Texts{"Poor", "Gangster", "Hitman"}));
    game->PlayKeys("NUMPAD2 NUMPAD2 NUMPAD5 .");
    EXPECT_EQ(View().editValues->EditedWeaponSkill, 2);
    // Skill 2 records start at 58 in this table: 58 + (31 - 22) = 67.
    EXPECT_EQ(View().editValues->EditedWeaponInfo, InfoRecord(58 + 9));  // 31 at skill 2

    // Another weapon keeps the skill; a record edited before keeps its edit.
    Set<std::int32_t>(0x1C, 77, InfoRecord(58 + 9));
    game->PlayKeys("NUMPAD0 NUMPAD8 NUMPAD5 .");
    Press("NUMPAD2", 25);
    game->PlayKeys("NUMPAD5 .");
    // Each choice fetches once, and the weapon change reuses skill 2: 58 + (25 - 22) = 61.
    EXPECT_EQ(InfoRequests(), (Texts{"31/0", "31/2", "25/2"}));
    EXPECT_EQ(View().editValues->EditedWeaponInfo, InfoRecord(58 + 3));
    EXPECT_EQ(Get<std::int32_t>(0x1C, InfoRecord(58 + 9)), 77);
}

TEST_F(WeaponInfoEditorTest, TheRowsOfNoRealWeaponTakeTheRecordTheGameGives) {
    OpenEntry(kWeaponInfoEditor, kSelectWeapon);
    // Up from row 0 wraps to the last row, 48.
    Press("NUMPAD8", 1);
    game->PlayKeys("NUMPAD5 .");
    EXPECT_EQ(View().editValues->EditedWeaponType, 48);
    // The editor keeps the record the game gives for type 48, which in the simulated table is
    // index 48.
    EXPECT_EQ(View().editValues->EditedWeaponInfo, InfoRecord(48));
}

TEST_F(WeaponInfoEditorTest, EachFlagRowTogglesItsBitAndTwiceRestoresIt) {
    // Masks in the page's row order, one per row.
    const std::uint32_t masks[] = {0x4,    0x2,   0x1,   0x400,   0x2000, 0x40000, 0x200, 0x8000, 0x10, 0x20,
                                   0x8,    0x20000, 0x1000, 0x4000, 0x10000, 0x100, 0x800, 0x40,   0x80};
    OpenEntry(kWeaponInfoEditor, kEditFlags);
    EXPECT_EQ(Menu().ActivePage, 67);
    EXPECT_EQ(ItemTexts().size(), 19u);
    EXPECT_EQ(ItemTexts().at(2), "Can Aim: 0");
    // Written after the page opens so each toggle can be checked to leave the unnamed high bit in
    // place.
    Set<std::uint32_t>(0x18, 0x80000000u);  // a bit no row names stays
    for (std::size_t row = 0; row < std::size(masks); ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        // Each select flips that row's bit and ends the row with 1; the second select restores the
        // word.
        game->PlayKeys("NUMPAD5 .");
        EXPECT_EQ(Get<std::uint32_t>(0x18), 0x80000000u | masks[row]);
        EXPECT_EQ(HighlightedItem().back(), '1');
        game->PlayKeys("NUMPAD5 .");
        EXPECT_EQ(Get<std::uint32_t>(0x18), 0x80000000u);
        game->PlayKeys("NUMPAD2");
    }
    EXPECT_TRUE(game->Messages().empty());
}

TEST_F(WeaponInfoEditorTest, WithoutARecordTheRowsShowLabelsAndNothingIsEdited) {
    // With no record the editor must show labels only and write nowhere.
    View().editValues->EditedWeaponInfo = 0;
    OpenCategory(kWeaponInfoEditor);
    const Texts entries = EntryTexts();
    ASSERT_EQ(entries.size(), 30u);
    EXPECT_EQ(entries[2], "Anim Group:");
    EXPECT_EQ(entries[3], "Accuracy:");
    EXPECT_EQ(entries[22], "Edit Flags");
    EXPECT_EQ(entries[29], "Weapon Fire:");

    // Steps on "Anim Group", then select on a flag row.
    game->PlayKeys("NUMPAD2 NUMPAD2 NUMPAD5 . NUMPAD2 . NUMPAD8 . NUMPAD0 .");
    // From row 2, twenty downs reach Edit Flags at 22; then select, two downs to Can Aim, and
    // select.
    Press("NUMPAD2", 20);
    game->PlayKeys("NUMPAD5 . NUMPAD2 NUMPAD2 NUMPAD5 .");
    EXPECT_EQ(Menu().SelSub, kEditFlags);
    EXPECT_EQ(Menu().ActivePage, 67);
    EXPECT_EQ(ItemTexts().at(2), "Can Aim:");
    // All 80 records stay zero word by word, so no step or toggle wrote into the table.
    for (int index = 0; index < 80; ++index)
        for (std::uint32_t offset = 0; offset < kWeaponInfoSize; offset += 4)
            ASSERT_EQ(game->Mem().Get<std::uint32_t>(InfoRecord(index) + offset), 0u);
}

}  // namespace
