// The "Current Weapon Info" category: the player's weapon slot record at the
// slot the per-frame effects resolved (the chosen slot, or the one in his
// hand), its state and type with their pages, and value editors on its
// counters. Without a player ped, or while the resolved slot names no slot,
// the rows show their labels and nothing is read or edited.
#include <cstdint>

#include "actions/held_weapon.h"
#include "actions/menu_indexes.h"
#include "actions/page_codes.h"
#include "actions/player_ped.h"
#include "catalogues/weapon_names.h"
#include "host/memory.h"
#include "host/records/entity.h"
#include "menu/asked_once_per_run.h"
#include "menu/category_section.h"
#include "menu/menu_categories.h"
#include "menu/record_fields.h"
#include "menu/weapon_menu_rows.h"
#include "state/feature_toggles.h"

namespace {

constexpr std::int32_t kActiveSlot = -1;

// The player's ped, asked once in a run of the category.
using RunPlayer = AskedOncePerRun<PlayerPed>;

GameAddr EditedWeapon() { return WeaponSlotRecord(RunPlayer::Get(), EditValues.ResolvedWeaponSlot); }

void ShowState(RowText& out) {
    const GameAddr weapon = EditedWeapon();
    if (!weapon) return FormatLabelOnly(out, "State: %s");
    FormatRow(out, "State: %s", WeaponStateName(host::Read<std::int32_t>(weapon + ped::kWeaponSlotState)));
}

void ShowType(RowText& out) {
    const GameAddr weapon = EditedWeapon();
    if (!weapon) return FormatLabelOnly(out, "Type: %s");
    FormatRow(out, "Type: %s", WeaponTypeName(host::Read<std::int32_t>(weapon + ped::kWeaponSlotType)));
}

void ShowSlotChoice(RowText& out) {
    if (EditValues.WeaponSlotChoice == kActiveSlot) return FormatRow(out, "< Active Slot >");
    FormatRow(out, "< Slot %d >", EditValues.WeaponSlotChoice);
}

void ShowFreezeTo(RowText& out) { FormatRow(out, "Freeze To %s", WeaponStateName(EditValues.WeaponStateChoice)); }
void ShowSetTo(RowText& out) { FormatRow(out, "Set To %s", WeaponStateName(EditValues.WeaponStateChoice)); }

constexpr ListRow kStateRows[] = {"Freeze", LiveText(ShowFreezeTo), LiveText(ShowSetTo), "Unfreeze"};

// The counters of the slot record that rows 2 to 8 edit.
constexpr RecordField kCounterFields[] = {
    {"Ammo in Clip: %d", ped::kWeaponSlotClipAmmo, FieldKind::Int32},
    {"Total Ammo: %d", ped::kWeaponSlotTotalAmmo, FieldKind::Int32},
    {"Next Shot Time: %d", ped::kWeaponSlotNextShotTime, FieldKind::Int32},
    {"Unknown 14: %d", ped::kWeaponSlotUnknownBytes + 0, FieldKind::Int8},
    {"Unknown 15: %d", ped::kWeaponSlotUnknownBytes + 1, FieldKind::Int8},
    {"Unknown 16: %d", ped::kWeaponSlotUnknownBytes + 2, FieldKind::Int8},
    {"Unknown 17: %d", ped::kWeaponSlotUnknownBytes + 3, FieldKind::Int8},
};

template <std::size_t Field>
void ShowCounter(RowText& out) {
    const GameAddr weapon = EditedWeapon();
    if (!weapon) return FormatLabelOnly(out, kCounterFields[Field].format);
    FormatField(out, kCounterFields[Field], weapon);
}

// Column 3 shows the bare value, from before this run's step.
template <std::size_t Field>
void ShowCounterValue(RowText& out) {
    RecordField bare = kCounterFields[Field];
    bare.format = "%d";
    FormatField(out, bare, EditedWeapon());
}

template <std::size_t Field>
void StepCounter(std::int32_t direction) {
    StepField(kCounterFields[Field], EditedWeapon(), direction);
}

template <std::size_t Field>
constexpr StepEditorPage kCounterEditor{.code = kNoPage, .step = StepCounter<Field>, .show = ShowCounterValue<Field>,
                                        .order = StepOrder::ShowThenStep};

// Without a record to edit the page shows nothing and takes no step.
template <std::size_t Field>
void RunCounterPage() {
    if (EditedWeapon()) return RunStepEditor(kCounterEditor<Field>);
    MenuState.ActivePage = kNoPage;
    MenuState.SelItem = 0;
}

template <std::size_t Field>
constexpr MenuEntry CounterEntry() {
    return {LiveText(ShowCounter<Field>), CustomPage{.run = RunCounterPage<Field>}};
}

constexpr MenuEntry kCurrentWeaponInfoEntries[] = {
    {LiveText(ShowState), FixedListPage{.code = kPageWeaponState, .rows = kStateRows}},
    {LiveText(ShowType), FixedListPage{.code = kPageHeldWeaponType, .rows = WeaponMenuRows}},
    CounterEntry<0>(), CounterEntry<1>(), CounterEntry<2>(), CounterEntry<3>(),
    CounterEntry<4>(), CounterEntry<5>(), CounterEntry<6>(),
    {LiveText(ShowSlotChoice)},
};

// The value keys step the state and the slot choice on these rows.
static_assert(kCurrentWeaponInfoEntries[menu_entry::current_weapon_info::kWeaponState].label.format == ShowState);
static_assert(kCurrentWeaponInfoEntries[menu_entry::current_weapon_info::kWeaponSlot].label.format == ShowSlotChoice);

void RunCurrentWeaponInfo() {
    const RunPlayer::Run run;
    RunEntrySection(kCurrentWeaponInfoEntries);
}

}  // namespace

constinit const CategorySection CurrentWeaponInfoSection{.run = RunCurrentWeaponInfo};
