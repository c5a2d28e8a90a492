// The "Handling Editor" category: one entry of the game's handling table,
// named by HandlingCarName, edited in place. The entry is looked up by its
// identifier once in each run of the category; an identifier that gives no
// index inside the table shows the labels alone and edits nothing.
#include <cstdint>

#include "actions/menu_indexes.h"
#include "actions/page_codes.h"
#include "catalogues/handling_names.h"
#include "common/messages.h"
#include "host/records/weapon_info.h"
#include "host/routines.h"
#include "host/virtual_keys.h"
#include "menu/asked_once_per_run.h"
#include "menu/category_section.h"
#include "menu/menu_categories.h"
#include "menu/menu_rows.h"
#include "menu/record_fields.h"
#include "state/feature_toggles.h"
#include "state/menu_state.h"

namespace {

using namespace handling;

constexpr std::int32_t kSelectedRow = -1;
constexpr std::int32_t kLastEntry = 14;

// Single-precision whole steps; the fractional steps add as doubles.
constexpr FieldStep kOne{1.0};
constexpr FieldStep kTenth{0.1, FloatSum::Double};
constexpr FieldStep kHundredth{0.01, FloatSum::Double};
constexpr FieldStep kTenThousandth{0.0001, FloatSum::Double};

// A value row: its step per press of the down or up key, and its step per
// run while Num4 or Num6 is held.
struct HandlingRow {
    RecordField field;
    FieldStep held;
};

constexpr HandlingRow kValueRows[] = {
    {{"Vehicle ID: %d", kVehicleId, FieldKind::Int32}, kOne},
    {{"Mass: %g", kMass, FieldKind::Float, kOne}, kOne},
    {{"Unknown 8: %g", kUnknown8, FieldKind::Float, kOne}, kOne},
    {{"Turn Mass: %g", kTurnMass, FieldKind::Float, kTenth}, kOne},
    {{"Drag Mult: %g", kDragMult, FieldKind::Float, kOne}, kOne},
    {{"COM X: %g", kCentreOfMassX, FieldKind::Float, kTenth}, kTenth},
    {{"COM Y: %g", kCentreOfMassY, FieldKind::Float, kTenth}, kTenth},
    {{"COM Z: %g", kCentreOfMassZ, FieldKind::Float, kTenth}, kTenth},
    {{"Percent Submerged: %d", kPercentSubmerged, FieldKind::UInt8}, kOne},
    {{"Bouyancy Constant: %g", kBuoyancyConstant, FieldKind::Float, kTenth}, kTenth},
    {{"Traction Mult: %g", kTractionMult, FieldKind::Float, kTenth}, kTenth},
    {{"Brake Deceleration: %g", kBrakeDeceleration, FieldKind::Float, kTenThousandth}, kHundredth},
    {{"Brake Bias: %g", kBrakeBias, FieldKind::Float, kHundredth}, kTenth},
};

// The entry HandlingCarName names, asked of the game; 0 when the game's
// index lies outside the table.
GameAddr AskEditedEntry() {
    const std::int32_t index = host::HandlingIndex(kHandlingData, EditValues.HandlingCarName);
    if (index < 0 || index >= kEntryCount) return 0;
    return kEntries + kEntrySize * static_cast<std::uint32_t>(index);
}

// The entry, asked once in a run of the category (the name cannot change
// within a run); outside a run, anew.
using RunEntry = AskedOncePerRun<AskEditedEntry>;
GameAddr EditedEntry() { return RunEntry::Get(); }

template <std::size_t Row>
void ShowValue(RowText& out) {
    const RecordField& field = kValueRows[Row].field;
    if (const GameAddr entry = EditedEntry()) return FormatField(out, field, entry);
    FormatLabelOnly(out, field.format);
}

void StepEntry(const RecordField& field, std::int32_t direction, const FieldStep& step) {
    if (direction == 0) return;
    if (const GameAddr entry = EditedEntry()) StepField(field, entry, direction, step);
}

// A press steps once, and each held key steps again; each step finds the
// entry anew.
template <std::size_t Row>
void StepValue(std::int32_t direction) {
    const HandlingRow& row = kValueRows[Row];
    StepEntry(row.field, direction, row.field.step);
    if (IsKeyDown(vk::Numpad4)) StepEntry(row.field, -1, row.held);
    if (IsKeyDown(vk::Numpad6)) StepEntry(row.field, +1, row.held);
}

template <std::size_t Row>
constexpr MenuEntry ValueEntry() {
    return {LiveText(ShowValue<Row>),
            StepEditorPage{.code = kPageHandlingCar, .step = StepValue<Row>, .stepsBeforeEntries = true}};
}

constexpr MenuEntry kHandlingEditorEntries[] = {
    {"Select Car", ListWindowPage{.code = kPageHandlingCar, .position = &ListPositions.VehSel,
                                  .last = &kHandlingListLast, .name = HandlingName}},
    {"Input Car", TextFieldPage{.code = kPageHandlingCar, .buffer = &TextInputs.CustomModelInput,
                                .prompt = "Press NUM5 to spawn"}},
    ValueEntry<0>(),  ValueEntry<1>(), ValueEntry<2>(), ValueEntry<3>(), ValueEntry<4>(),
    ValueEntry<5>(),  ValueEntry<6>(), ValueEntry<7>(), ValueEntry<8>(), ValueEntry<9>(),
    ValueEntry<10>(), ValueEntry<11>(), ValueEntry<12>(),
};

static_assert(EntryLabelIs(kHandlingEditorEntries, menu_entry::handling_editor::kSelectCar, "Select Car"));
static_assert(EntryLabelIs(kHandlingEditorEntries, menu_entry::handling_editor::kInputCar, "Input Car"));
static_assert(std::size(kHandlingEditorEntries) == kLastEntry + 1);

void RunHandlingEditor() {
    const RunEntry::Run run;
    RowText selected;
    FormatRow(selected, "Selected: %s", EditValues.HandlingCarName);
    DrawSubRow(selected.text, kSelectedRow);
    RunEntrySection(kHandlingEditorEntries);
}

}  // namespace

constinit const CategorySection HandlingEditorSection{.entries = kHandlingEditorEntries, .run = RunHandlingEditor};
