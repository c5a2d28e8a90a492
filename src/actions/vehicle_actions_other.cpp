// "Vehicle Options" > "Other": copies of the vehicle attached to itself, the
// passenger seats, buoyancy, damage, bounce and the speedometer switch.
#include <cstdint>
#include <iterator>

#include "actions/action_vehicle.h"
#include "actions/player_ped.h"
#include "actions/script_commands.h"
#include "actions/spawners.h"
#include "actions/vehicle_actions.h"
#include "common/messages.h"
#include "host/memory.h"
#include "host/records/entity.h"
#include "host/records/game_globals.h"
#include "host/routines.h"
#include "host/script.h"
#include "state/feature_toggles.h"
#include "state/menu_state.h"

namespace {

enum OtherRow : std::int32_t {
    kFuckUpCar = 0,
    kFuckUpMode = 1,
    kCycleSeats = 2,
    kBuoyancy1 = 3,
    kBuoyancy1000 = 6,
    kFuckCarCompletely = 7,
    kBouncyCar = 8,
    kSpeedometer = 9,
};

// "Fuck Up Car" turns its copies about one axis, 20 to 350 degrees in steps
// of 10; "Fuck Up Mode" picks the axis.
constexpr float kFirstCopyAngle = 20.0f;
constexpr float kLastCopyAngle = 350.0f;
constexpr float kCopyAngleStep = 10.0f;
constexpr std::int32_t kVehicleSpawnValue = 10;
constexpr const char* kModeMessages[] = {"Mode 1", "Mode 2", "Mode 3"};
constexpr std::int32_t kModeCount = static_cast<std::int32_t>(std::size(kModeMessages));

constexpr float kBuoyancies[] = {1.0f, 10.0f, 100.0f, 1000.0f};
constexpr float kBounce = 1000.0f;

// The seats in the order the player cycles through them, each with its name.
constexpr const char* kSeatNames[vehicle::kSeatCount] = {
    "Driver seat", "Passenger 0", "Passenger 1", "Passenger 2", "Passenger 3",
    "Passenger 4", "Passenger 5", "Passenger 6", "Passenger 7",
};

std::int32_t g_fuckUpMode = 0;

GameAddr SeatAt(GameAddr vehicle, std::uint32_t seat) { return vehicle + vehicle::kDriver + seat * sizeof(GameAddr); }

void FuckUpCar() {
    const GameAddr target = ExistingActionVehicle();
    if (!target) return;
    const std::int32_t model = host::Read<std::uint16_t>(target + entity::kModelIndex);
    for (float angle = kFirstCopyAngle; angle <= kLastCopyAngle; angle += kCopyAngleStep) {
        const GameAddr copy = CreateVehicleAtPlayer(model);
        if (!copy) return;  // the game's vehicle pool is full: the copies made so far stay
        host::Write<std::int32_t>(game::kVehicleSpawnInt, kVehicleSpawnValue);
        const float rotation[3] = {g_fuckUpMode == 0 ? angle : 0.0f, g_fuckUpMode == 1 ? angle : 0.0f,
                                   g_fuckUpMode == 2 ? angle : 0.0f};
        AttachVehicleCopy(copy, target, rotation[0], rotation[1], rotation[2]);
    }
}

void NextFuckUpMode() {
    g_fuckUpMode = (g_fuckUpMode + 1) % kModeCount;
    ShowMessage(kModeMessages[g_fuckUpMode]);
}

// Moves the player to the next free seat after his own, the driver's seat
// following passenger 7. A seat another ped holds is passed over: taking it
// would drop that ped from the vehicle while he still sits in it.
void CycleSeats(GameAddr vehicle) {
    const GameAddr player = PlayerPed();
    std::uint32_t own = vehicle::kSeatCount;
    for (std::uint32_t seat = 0; player && seat < vehicle::kSeatCount; ++seat) {
        if (host::Read<GameAddr>(SeatAt(vehicle, seat)) == player) {
            own = seat;
            break;
        }
    }
    if (own == vehicle::kSeatCount) {
        ShowNotInCar();
        return;
    }
    std::uint32_t next = own;
    for (std::uint32_t step = 1; step < vehicle::kSeatCount; ++step) {
        const std::uint32_t seat = (own + step) % vehicle::kSeatCount;
        if (host::Read<GameAddr>(SeatAt(vehicle, seat)) == 0) {
            next = seat;
            break;
        }
    }
    if (next != own) {
        host::Write<GameAddr>(SeatAt(vehicle, next), player);
        host::Write<GameAddr>(SeatAt(vehicle, own), 0);
    }
    ShowMessage(kSeatNames[next]);
}

}  // namespace

void AttachVehicleCopy(GameAddr copy, GameAddr target, float x, float y, float z) {
    host::RunScriptCommand(cmd::kAttachVehicle, host::Vehicle(copy), host::Vehicle(target), host::Float(0.0f),
                           host::Float(0.0f), host::Float(0.0f), host::Float(x), host::Float(y), host::Float(z));
    host::RunScriptCommand(cmd::kAttachedVehicleSetting, host::Vehicle(copy), host::Int(0));
    host::RunScriptCommand(cmd::kVehicleProofs, host::Vehicle(copy), host::Int(0), host::Int(0), host::Int(0),
                           host::Int(1), host::Int(0));
}

void RunFuckUpRows() {
    if (MenuState.SelItem == kFuckUpCar) FuckUpCar();
    else if (MenuState.SelItem == kFuckUpMode) NextFuckUpMode();
}

void RunOtherVehicleRows() {
    const std::int32_t row = MenuState.SelItem;
    if (row == kSpeedometer) {
        FeatureToggles.SpeedometerOn = FeatureToggles.SpeedometerOn == 0 ? 1 : 0;
        return;
    }
    if (row < kCycleSeats || row > kBouncyCar) return;
    const GameAddr vehicle = ExistingActionVehicle();
    if (!vehicle) {
        ShowNotInCar();
        return;
    }
    if (row == kCycleSeats) {
        CycleSeats(vehicle);
    } else if (row <= kBuoyancy1000) {
        host::Write<float>(vehicle + vehicle::kBuoyancy, kBuoyancies[row - kBuoyancy1]);
    } else if (row == kFuckCarCompletely) {
        host::WreckDamageRecord(vehicle + vehicle::kDamage, false);
    } else {
        for (std::uint32_t i = 0; i < vehicle::kBounceCount; ++i)
            host::Write<float>(vehicle + vehicle::kBounce + i * sizeof(float), kBounce);
    }
}
