// "Vehicle Options": the god-mode switches, the four colours, the random
// colours and the model's own colour variations ("Carcols Entries").
#include "actions/vehicle_actions.h"

#include <cstdlib>

#include "actions/action_vehicle.h"
#include "actions/menu_indexes.h"
#include "actions/script_commands.h"
#include "actions/spawners.h"
#include "common/messages.h"
#include "host/memory.h"
#include "host/records/entity.h"
#include "host/records/model_info.h"
#include "host/script.h"
#include "state/menu_state.h"
#include "state/settings.h"

namespace {

constexpr std::int32_t kCarcolsRows = 24;

void Flip(std::uint8_t& flag) { flag = flag == 0 ? 1 : 0; }

GameAddr ColorByte(GameAddr vehicle, std::uint32_t index) { return vehicle + vehicle::kColors + index; }

std::int32_t ModelOf(GameAddr vehicle) { return host::Read<std::uint16_t>(vehicle + entity::kModelIndex); }

}  // namespace

void ShowNotInCar() { ShowMessage("Not in Car"); }

void RunCarGodMode() {
    Flip(Settings.CarGod);
    // The proofs go off either way; while the switch is on, the per-frame
    // effects put them back on every frame.
    if (const GameAddr vehicle = ExistingActionVehicle())
        host::RunScriptCommand(cmd::kVehicleProofs, host::Vehicle(vehicle), host::Int(0), host::Int(0), host::Int(0),
                               host::Int(0), host::Int(0));
}

void RunCarFixLoop() { Flip(Settings.CarFixLoop); }

void RunNeverDirty() { Flip(Settings.NeverDirty); }

void RunCarColor() {
    const std::int32_t entry = MenuState.SelSub;
    if (entry < menu_entry::vehicle_options::kFirstColor || entry > menu_entry::vehicle_options::kLastColor) return;
    const GameAddr vehicle = ExistingActionVehicle();
    if (!vehicle) {
        ShowNotInCar();
        return;
    }
    const std::int32_t colour = ListPositions.CarColorSel;
    host::Write<std::uint8_t>(ColorByte(vehicle, static_cast<std::uint32_t>(entry - menu_entry::vehicle_options::kFirstColor)),
                              static_cast<std::uint8_t>(colour));
    ShowFormattedMessage("Color %d set!", colour);
}

void RunRandomCarColor() {
    const GameAddr vehicle = ExistingActionVehicle();
    if (!vehicle) {
        ShowNotInCar();
        return;
    }
    for (std::uint32_t i = 0; i < vehicle::kColorCount; ++i)
        host::Write<std::uint8_t>(ColorByte(vehicle, i), static_cast<std::uint8_t>(std::rand() & 0xFF));
}

void RunRandomNaturalColor() {
    const GameAddr vehicle = ExistingActionVehicle();
    if (!vehicle) {
        ShowNotInCar();
        return;
    }
    // A new vehicle of the model takes one of the model's own colour
    // variations; it lends its colours and goes again.
    const GameAddr donor = CreateVehicleAt(ModelOf(vehicle), 0.0f, 0.0f, 0.0f);
    if (!donor) return;  // the game's vehicle pool is full
    for (std::uint32_t i = 0; i < vehicle::kColorCount; ++i)
        host::Write<std::uint8_t>(ColorByte(vehicle, i), host::Read<std::uint8_t>(ColorByte(donor, i)));
    host::RunScriptCommand(cmd::kDeleteVehicle, host::Vehicle(donor));
}

void RunCarcolsEntry() {
    const std::int32_t row = MenuState.SelItem;
    if (row < 0 || row >= kCarcolsRows) return;
    const GameAddr vehicle = ExistingActionVehicle();
    if (!vehicle) {
        ShowNotInCar();
        return;
    }
    const auto model = static_cast<std::uint32_t>(ModelOf(vehicle));
    const auto info = host::Read<GameAddr>(model_info::kTable + model * sizeof(GameAddr));
    if (!info) return;  // a model number without a model
    // Each colour reads its own run at the row; rows past the eighth read on
    // into the runs that follow.
    for (std::uint32_t i = 0; i < vehicle::kColorCount; ++i) {
        const GameAddr at = info + model_info::kColorRuns + model_info::kColorRunStride * i +
                            static_cast<std::uint32_t>(row);
        host::Write<std::uint8_t>(ColorByte(vehicle, i), host::Read<std::uint8_t>(at));
    }
}
