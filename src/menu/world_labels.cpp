// Labels over the world's objects, pickups and vehicles, drawn before the
// menu on every drawing run while their switches are on.
#include <cstring>
#include <type_traits>

#include "actions/pool_walk.h"
#include "common/quick_format.h"
#include "host/memory.h"
#include "host/records/entity.h"
#include "host/records/model_info.h"
#include "host/routines.h"
#include "menu/menu_callbacks.h"
#include "menu/world_print.h"
#include "state/settings.h"

namespace {

// Where the "%d" of a label's form stands.
constexpr std::size_t ConversionAt(const char* format) {
    std::size_t at = 0;
    while (format[at] != '%') ++at;
    return at;
}

struct PickupLabel {
    std::uint16_t model;
    const char* format;  // one "%d"
    std::size_t conversion = ConversionAt(format);
};

// Tested in this order; the first row of the object's model wins when the
// object belongs to a pickup.
constexpr PickupLabel kWeaponPickupLabels[] = {
    {1212, "%d$"},
    {346, "Pistol Ammo: %d"},
    {348, "Deagle Ammo: %d"},
    {347, "Silenced Pistol Ammo: %d"},
    {349, "Shotgun Ammo: %d"},
    {350, "Sawnoff Ammo: %d"},
    {351, "Spas-12 Ammo: %d"},
    {352, "Micro Uzi Ammo: %d"},
    {353, "MP5 Ammo: %d"},
    {355, "AK-47 Ammo: %d"},
    {356, "M4 Ammo: %d"},
    {372, "Tec-9 Ammo: %d"},
    {357, "Country Rifle Ammo: %d"},
    {358, "Rifle Ammo: %d"},
    {359, "Rocket launcher Ammo: %d"},
    {360, "Heatseeking Ammo: %d"},
    {361, "Flamethrower Ammo: %d"},
    {362, "Minigun Ammo: %d"},
    {363, "Satchel Ammo: %d"},
    {365, "Spraycan Ammo: %d"},
    {366, "Extinguisher Ammo: %d"},
    {367, "Camera Ammo: %d"},
};

constexpr int kObjectLabelLines = 6;
constexpr float kLineSpacing = 24.0f;  // 1.6 lines of 15 units
constexpr std::size_t kLineSize = 64;

// Every form has its "%d", with the text before it shorter than a line.
constexpr bool FormsFitTheLine() {
    for (const PickupLabel& label : kWeaponPickupLabels)
        if (label.format[label.conversion + 1] != 'd' || label.conversion >= kLineSize) return false;
    return true;
}
static_assert(FormsFitTheLine());

// The range of models the table holds, to pass over other objects quickly.
constexpr std::uint16_t LowestPickupModel() {
    std::uint16_t lowest = kWeaponPickupLabels[0].model;
    for (const PickupLabel& label : kWeaponPickupLabels) lowest = label.model < lowest ? label.model : lowest;
    return lowest;
}
constexpr std::uint16_t HighestPickupModel() {
    std::uint16_t highest = kWeaponPickupLabels[0].model;
    for (const PickupLabel& label : kWeaponPickupLabels) highest = label.model > highest ? label.model : highest;
    return highest;
}

bool LabelPickup(GameAddr object, std::uint16_t model) {
    if (model < LowestPickupModel() || model > HighestPickupModel()) return false;
    for (const PickupLabel& label : kWeaponPickupLabels) {
        if (label.model != model) continue;
        const GameAddr pickup = host::PickupOfObject(object);
        if (pickup == 0) continue;
        float at[3], screen[3];
        float factor = 0.0f;
        EntityPosition(object, at);
        if (!ProjectLabelPoint(at, screen, factor)) return true;
        // The form's text put together directly: the part before "%d", the
        // amount, the part after.
        char text[kLineSize];
        char* const end = text + kLineSize - 1;
        std::memcpy(text, label.format, label.conversion);
        char* o = AppendInt(text + label.conversion, end, static_cast<int>(host::Read<std::int32_t>(pickup + pickup::kAmount)));
        o = AppendText(o, end, label.format + label.conversion + 2);
        *o = '\0';
        host::PrintScreenText(text, screen[0], screen[1], 0.0f, 0.0f, LabelStyle(factor));
        return true;
    }
    return false;
}

void LabelObject(GameAddr object) {
    const auto model = host::Read<std::uint16_t>(object + entity::kModelIndex);
    if (LabelPickup(object, model)) return;
    float at[3], screen[3];
    float factor = 0.0f;
    EntityPosition(object, at);
    if (!ProjectLabelPoint(at, screen, factor)) return;

    const auto type = static_cast<int>(host::Read<std::uint8_t>(object + entity::kType) & object::kTypeMask);
    const auto flags = host::Read<std::uint32_t>(object + entity::kFlags);
    char lines[kObjectLabelLines][kLineSize];
    // "modelId: %d", "type: %d", "mass: %g", "elasticity: %g", "health: %g",
    // "static: %d", put together directly.
    const auto number = [](char (&line)[kLineSize], const auto& label, auto value) {
        char* const end = line + kLineSize - 1;
        char* o = AppendLiteral(line, end, label);
        if constexpr (std::is_same_v<decltype(value), double>) o = AppendG(o, end, value);
        else o = AppendInt(o, end, value);
        *o = '\0';
    };
    number(lines[0], "modelId: ", static_cast<int>(model));
    number(lines[1], "type: ", type);
    number(lines[2], "mass: ", static_cast<double>(host::Read<float>(object + object::kMass)));
    number(lines[3], "elasticity: ", static_cast<double>(host::Read<float>(object + object::kElasticity)));
    number(lines[4], "health: ", static_cast<double>(host::Read<float>(object + object::kHealth)));
    number(lines[5], "static: ", (flags & object::kStaticFlag) != 0 ? 1 : 0);
    for (int i = 0; i < kObjectLabelLines; ++i)
        host::PrintScreenText(lines[i], screen[0], screen[1], 0.0f, static_cast<float>(i) * kLineSpacing * factor,
                              LabelStyle(factor));
}

void LabelVehicle(GameAddr vehicle) {
    char name[kModelNameSize];
    if (!ModelName(host::Read<std::uint16_t>(vehicle + entity::kModelIndex), name)) return;
    float at[3], screen[3];
    float factor = 0.0f;
    EntityPosition(vehicle, at);
    if (!ProjectLabelPoint(at, screen, factor)) return;
    char text[kLineSize];  // "%s HP: %g"
    char* const end = text + kLineSize - 1;
    char* o = AppendText(text, end, name);
    o = AppendLiteral(o, end, " HP: ");
    o = AppendG(o, end, static_cast<double>(host::Read<float>(vehicle + vehicle::kHealth)));
    *o = '\0';
    host::PrintScreenText(text, screen[0], screen[1], 0.0f, 0.0f, LabelStyle(factor));
}

// The pool walks apart from the callback, so that a run with both switches
// off costs two tests.
__attribute__((noinline)) void LabelObjects() { ForEachObject(LabelObject); }
__attribute__((noinline)) void LabelVehicles() { ForEachVehicle(LabelVehicle); }

}  // namespace

void DrawWorldLabels() {
    if (Settings.ObjectWallhack != 0) LabelObjects();
    if (Settings.VehicleWallhack != 0) LabelVehicles();
}
