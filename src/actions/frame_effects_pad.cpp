// The pad pulses of the frame: fast BMX and super sprint press Cross, auto
// lean pushes the left stick forward, every other frame in which one writes.
#include "actions/action_vehicle.h"
#include "actions/frame_effect_helpers.h"
#include "actions/frame_effect_steps.h"
#include "actions/player_ped.h"
#include "host/memory.h"
#include "host/records/entity.h"
#include "host/records/model_info.h"
#include "host/records/pad.h"
#include "host/routines.h"
#include "state/settings.h"

namespace {

// One flag shared by the three pulses.
std::uint8_t PadPulse = 0;

void Pulse(GameAddr word, std::int16_t onValue) {
    if (PadPulse != 0) {
        host::Write(word, onValue);
        PadPulse = 0;
    } else {
        host::Write(word, std::int16_t{0});
        PadPulse = 1;
    }
}

// While Cross is pressed, it alternates with released.
void PulseHeldCross() {
    const GameAddr pad = LocalPad();
    if (pad == 0 || host::Read<std::int16_t>(pad + pad::kCross) == 0) return;
    Pulse(pad + pad::kCross, pad::kCrossOn);
}

bool ActionVehicleClass(std::int32_t& vehicleClass) {
    const GameAddr vehicle = GetActionVehicle();
    return vehicle != 0 && VehicleClassOf(vehicle, vehicleClass);
}

bool LeansOnItsOwn() {
    const GameAddr vehicle = GetActionVehicle();
    std::int32_t vehicleClass = 0;
    if (vehicle == 0 || !VehicleClassOf(vehicle, vehicleClass)) return false;
    if (vehicleClass == model_info::kClassBike) return host::Read<std::uint8_t>(vehicle + vehicle::kBikeLeanByte) != 0;
    return vehicleClass == model_info::kClassTwo && !host::VehicleLeanTest(vehicle);
}

}  // namespace

void ApplyFastBmx() {
    if (Settings.FastBMX == 0) return;
    const GameAddr player = PlayerPed();
    std::int32_t vehicleClass = 0;
    if (player == 0 || !PedInAnyVehicle(player) || !ActionVehicleClass(vehicleClass)) return;
    if (vehicleClass == model_info::kClassBmx) PulseHeldCross();
}

void ApplySuperSprint() {
    if (Settings.SuperSprint == 0) return;
    const GameAddr player = PlayerPed();
    if (player == 0 || PedInAnyVehicle(player)) return;
    PulseHeldCross();
}

void ApplyAutoLean() {
    if (Settings.AutoLean == 0) return;
    const GameAddr player = PlayerPed();
    if (player == 0 || !PedInAnyVehicle(player) || !LeansOnItsOwn()) return;
    if (const GameAddr pad = LocalPad()) Pulse(pad + pad::kLeftStickY, pad::kLeanForward);
}
