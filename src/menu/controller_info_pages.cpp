// The "Controller Info" category: the control words of the local player's
// pad, live, in column 2. Without a player ped, or a pad for him, the rows
// show their labels.
#include <cstdint>
#include <iterator>

#include "host/records/pad.h"
#include "host/routines.h"
#include "menu/category_section.h"
#include "menu/menu_categories.h"
#include "menu/menu_rows.h"
#include "menu/record_fields.h"
#include "state/menu_state.h"

namespace {

// The argument FindPlayerPed is given here to ask for the local player.
constexpr std::int32_t kLocalPlayer = -1;

constexpr RecordField kPadRows[] = {
    {"Circle: %d", pad::kCircle, FieldKind::Int16},
    {"Cross: %d", pad::kCross, FieldKind::Int16},
    {"Square: %d", pad::kSquare, FieldKind::Int16},
    {"Triangle: %d", pad::kTriangle, FieldKind::Int16},
    {"DPad Down: %d", pad::kDPadDown, FieldKind::Int16},
    {"DPad Left: %d", pad::kDPadLeft, FieldKind::Int16},
    {"DPad Right: %d", pad::kDPadRight, FieldKind::Int16},
    {"DPad Up: %d", pad::kDPadUp, FieldKind::Int16},
    {"Left Shoulder 1: %d", pad::kLeftShoulder1, FieldKind::Int16},
    {"Left Shoulder 2: %d", pad::kLeftShoulder2, FieldKind::Int16},
    {"Left Stick X: %d", pad::kLeftStickX, FieldKind::Int16},
    {"Left Stick Y: %d", pad::kLeftStickY, FieldKind::Int16},
    {"Right Shoulder 1: %d", pad::kRightShoulder1, FieldKind::Int16},
    {"Right Shoulder 2: %d", pad::kRightShoulder2, FieldKind::Int16},
    {"Right Stick X: %d", pad::kRightStickX, FieldKind::Int16},
    {"Right Stick Y: %d", pad::kRightStickY, FieldKind::Int16},
    {"Select: %d", pad::kSelect, FieldKind::Int16},
    {"Shock Button L: %d", pad::kShockButtonL, FieldKind::Int16},
    {"Shock Button R: %d", pad::kShockButtonR, FieldKind::Int16},
    {"Start: %d", pad::kStart, FieldKind::Int16},
    {"Chat Indicated: %d", pad::kChatIndicated, FieldKind::Int16},
    {"Ped Walk: %d", pad::kPedWalk, FieldKind::Int16},
    {"Skip Radio Track: %d", pad::kSkipRadioTrack, FieldKind::Int16},
    {"Vehicle Mouse Look: %d", pad::kVehicleMouseLook, FieldKind::Int16},
};
// The index of the last row: 23 for the 24 fields. The cursor wraps over 0 to 23, and the loop
// draws every row.
constexpr auto kLastRow = static_cast<std::int32_t>(std::size(kPadRows)) - 1;

void RunControllerInfo() {
    // The page only shows information, so a press that took the menu to column 3 is taken back to
    // column 2 on each frame.
    if (MenuState.MenuLevel == 2) MenuState.MenuLevel = 1;
    WrapSelSub(kLastRow);
    const GameAddr player = host::FindPlayerPed(kLocalPlayer);
    // The pad is looked up only when there is a ped. A missing ped or pad leaves this 0, and then
    // no pad field is read.
    const GameAddr pad = player ? host::PadOfPed(player) : 0;
    RowText text;
    for (std::int32_t row = 0; row <= kLastRow; ++row) {
        const RecordField& field = kPadRows[static_cast<std::size_t>(row)];
        // Each field is read at its offset in the pad record as a 16-bit value and printed through
        // its format.
        if (pad) FormatField(text, field, pad);
        else FormatLabelOnly(text, field.format);
        // The row index is the field's position in kPadRows, so the rows keep the table's order.
        DrawSubRow(text.text, row);
    }
}

}  // namespace

// Only a run function is given and no table, so column 2 is exactly what RunControllerInfo draws.
constinit const CategorySection ControllerInfoSection{.run = RunControllerInfo};
