// The "Weapon Info Editor" category: the game's weapon-information record of
// one weapon type at one skill, edited in place. Two pages choose the record,
// one toggles its flags; the value rows are stepped in column 2 itself and
// show their new value in the same run. Without a record (a game build the
// plug-in does not know) the rows show their labels and nothing is edited.
#include <array>
#include <cstdint>
#include <iterator>
#include <utility>

#include "actions/page_codes.h"
#include "catalogues/weapon_flag_rows.h"
#include "host/memory.h"
#include "host/records/weapon_info.h"
#include "menu/category_section.h"
#include "menu/menu_categories.h"
#include "menu/record_fields.h"
#include "menu/weapon_menu_rows.h"
#include "state/feature_toggles.h"

namespace {

using namespace weapon_info;

constexpr FieldStep kTenth{0.1};
constexpr FieldStep kHundredth{0.01};
constexpr FieldStep kThousandth{0.001};

// The value rows of column 2, in row order, without the three page rows.
constexpr RecordField kValueFields[] = {
    {"Anim Group: %d", kAnimGroup, FieldKind::Int32},            // row 2
    {"Accuracy: %g", kAccuracy, FieldKind::Float, kHundredth},
    {"Anim Loop Start: %g", kAnimLoopStart, FieldKind::Float, kThousandth},
    {"Anim Loop Fire: %d", kAnimLoopFire, FieldKind::Int32},
    {"Anim Loop End: %g", kAnimLoopEnd, FieldKind::Float, kThousandth},
    {"Shot Lifespan: %g", kShotLifespan, FieldKind::Float, kTenth},
    {"Move Speed: %g", kMoveSpeed, FieldKind::Float, kTenth},
    {"Radius: %g", kRadius, FieldKind::Float, kTenth},
    {"Projectile Speed: %g", kProjectileSpeed, FieldKind::Float, kTenth},
    {"Spread: %g", kSpread, FieldKind::Float, kTenth},
    {"Target Range: %g", kTargetRange, FieldKind::Float},
    {"Weapon Range: %g", kWeaponRange, FieldKind::Float},
    {"Aim Offset Index: %d", kAimOffsetIndex, FieldKind::UInt16},
    {"Ammo in Clip: %d", kAmmoInClip, FieldKind::UInt16},
    {"Anim Loop 2 Start: %d", kAnimLoop2Start, FieldKind::Int32},
    {"Anim Loop 2 Fire: %d", kAnimLoop2Fire, FieldKind::Int32},
    {"Anim Loop 2 End: %d", kAnimLoop2End, FieldKind::Int32},
    {"Breakout Time: %g", kBreakoutTime, FieldKind::Float, kTenth},
    {"Base Combo: %d", kBaseCombo, FieldKind::UInt8},
    {"Damage: %d", kDamage, FieldKind::UInt16},                   // row 21
    {"Model ID 1: %d", kModelId1, FieldKind::Int32},              // row 23
    {"Model ID 2: %d", kModelId2, FieldKind::Int32},
    {"Num Combos: %d", kNumCombos, FieldKind::UInt8},
    {"Stat Level: %d", kStatLevel, FieldKind::Int32},
    {"Skill Level: %d", kSkillLevel, FieldKind::Int32},
    {"Slot: %d", kSlot, FieldKind::Int32},
    {"Weapon Fire: %d", kFireType, FieldKind::Int32},             // row 29, named below
};
constexpr std::size_t kFireTypeField = std::size(kValueFields) - 1;

constexpr const char* kFireTypeNames[] = {
    "Weapon Fire: Melee",       "Weapon Fire: Instant Hit", "Weapon Fire: Projectile",
    "Weapon Fire: Area Effect", "Weapon Fire: Camera",      "Weapon Fire: Use",
};

GameAddr EditedRecord() { return EditValues.EditedWeaponInfo; }

// The value and flag rows are drawn on every run and change rarely: each
// keeps its text until its value changes.
KeptRowText g_keptValues[std::size(kValueFields)];
KeptRowText g_keptFlags[kWeaponFlagRowCount];

template <std::size_t Field>
void ShowValue(RowText& out) {
    const RecordField& field = kValueFields[Field];
    const GameAddr record = EditedRecord();
    if (!record) return FormatLabelOnly(out, field.format);
    if constexpr (Field == kFireTypeField) {
        const std::int32_t fireType = host::Read<std::int32_t>(record + field.offset);
        if (fireType >= 0 && fireType < static_cast<std::int32_t>(std::size(kFireTypeNames)))
            return FormatRow(out, "%s", kFireTypeNames[fireType]);
    }
    FormatField(out, field, record, g_keptValues[Field]);
}

template <std::size_t Field>
void StepValue(std::int32_t direction) {
    if (const GameAddr record = EditedRecord()) StepField(kValueFields[Field], record, direction);
}

// A value row: its label shows the value, and at MenuLevel 2 the step runs
// before column 2 is drawn; column 3 stays empty and ActivePage keeps -1.
template <std::size_t Field>
constexpr MenuEntry ValueEntry() {
    return {LiveText(ShowValue<Field>), StepEditorPage{.step = StepValue<Field>, .stepsBeforeEntries = true}};
}

template <std::size_t Row>
void ShowFlag(RowText& out) {
    const WeaponFlagRow& flag = WeaponFlagRows[Row];
    const GameAddr record = EditedRecord();
    if (!record) return FormatLabelOnly(out, flag.format);
    FormatKeptRow(out, g_keptFlags[Row], flag.format, (host::Read<std::uint32_t>(record + kFlags) & flag.mask) != 0 ? 1 : 0);
}

template <std::size_t... Rows>
constexpr auto FlagRows(std::index_sequence<Rows...>) {
    return std::array<ListRow, sizeof...(Rows)>{ListRow(LiveText(ShowFlag<Rows>))...};
}
constexpr auto kFlagRows = FlagRows(std::make_index_sequence<kWeaponFlagRowCount>());

constexpr ListRow kSkillRows[] = {"Poor", "Gangster", "Hitman"};

template <std::size_t... Fields>
constexpr auto Entries(std::index_sequence<Fields...>) {
    constexpr std::size_t kFlagsRow = 22;
    // Rows 0 and 1 choose the record, row 22 opens the flags; the value
    // fields fill the rest in order.
    std::array<MenuEntry, 3 + sizeof...(Fields)> entries{};
    entries[0] = {"Select Weapon", FixedListPage{.code = kPageSelectEditedWeapon, .rows = WeaponMenuRows}};
    entries[1] = {"Select Skill", FixedListPage{.code = kPageSelectEditedSkill, .rows = kSkillRows}};
    entries[kFlagsRow] = {"Edit Flags", FixedListPage{.code = kPageWeaponFlags, .rows = kFlagRows}};
    std::size_t row = 2;
    ((row == kFlagsRow ? ++row : row, entries[row++] = ValueEntry<Fields>()), ...);
    return entries;
}
constexpr auto kWeaponInfoEditorEntries = Entries(std::make_index_sequence<std::size(kValueFields)>());
static_assert(kWeaponInfoEditorEntries.size() == 30);

}  // namespace

constinit const CategorySection WeaponInfoEditorSection{.entries = kWeaponInfoEditorEntries};
