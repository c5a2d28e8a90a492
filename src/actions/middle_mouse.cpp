// The middle-mouse push: while the middle button is held, keys push the
// player, or the action vehicle he sits in, along the camera's directions.
#include "actions/action_vehicle.h"
#include "actions/frame_effect_helpers.h"
#include "actions/frame_effects.h"
#include "actions/player_ped.h"
#include "common/messages.h"
#include "host/memory.h"
#include "host/records/entity.h"
#include "host/records/game_globals.h"
#include "host/virtual_keys.h"

namespace {

constexpr float kStep = 0.1f;
constexpr float kShiftStep = 0.2f;
constexpr float kControlStep = 0.05f;
constexpr float kVehicleLift = 0.05f;
constexpr float kPedLift = 0.5f;
constexpr double kPushScale = 0.1;

constexpr int Letter(char c) { return vk::KeyA + (c - 'A'); }

// Adds a vector scaled by a factor to the three floats at an address.
void AddScaled(GameAddr at, const float v[3], double factor) {
    for (std::uint32_t k = 0; k < 3; ++k) {
        const GameAddr field = at + 4 * k;
        host::Write(field, static_cast<float>(static_cast<double>(host::Read<float>(field)) + factor * v[k]));
    }
}

// Adds a tenth of (dx, dy, dz) to the entity's move speed and to its second
// vector.
void MoveEntityBy(GameAddr entity, float dx, float dy, float dz) {
    const float d[3] = {dx, dy, dz};
    AddScaled(entity + entity::kMoveSpeed, d, kPushScale);
    AddScaled(entity + entity::kMoveSpeedSecond, d, kPushScale);
}

void ReadVector(GameAddr at, float v[3]) {
    for (std::uint32_t k = 0; k < 3; ++k) v[k] = host::Read<float>(at + 4 * k);
}

void CameraFront(float v[3]) {
    const auto index = host::Read<std::uint8_t>(game::kCamera + game::kCameraActiveIndex);
    ReadVector(game::kCamera + game::kCameraEntryFront + game::kCameraEntryStride * index, v);
}

void CameraSide(float v[3]) { ReadVector(game::kCamera + game::kCameraSideVector, v); }

void Lift(GameAddr player, GameAddr target, bool inVehicle, float sign) {
    if (inVehicle) {
        const float up[3] = {0.0f, 0.0f, 1.0f};
        AddScaled(target + entity::kMoveSpeed, up, sign * kVehicleLift);
    } else {
        MoveEntityBy(player, 0.0f, 0.0f, sign * kPedLift);
    }
}

// The push itself, apart from the held-button test, so that a frame without
// the button costs that test alone.
__attribute__((noinline)) void PushAlongCamera() {
    float step = kStep;
    if (IsKeyDown(vk::LShift)) step = kShiftStep;
    if (IsKeyDown(vk::LControl)) step = kControlStep;
    const GameAddr player = PlayerPed();
    if (player == 0) return;

    struct Push {
        int key;
        void (*direction)(float v[3]);
        float sign;
    };
    const Push pushes[] = {
        {Letter('W'), CameraFront, 1.0f},
        {Letter('A'), CameraSide, 1.0f},
        {Letter('D'), CameraSide, -1.0f},
        {Letter('S'), CameraFront, -1.0f},
    };
    const auto target = [player](bool& inVehicle) {
        inVehicle = PedInAnyVehicle(player);
        return inVehicle ? GetActionVehicle() : player;
    };
    bool inVehicle = false;
    if (IsKeyDown(Letter('Q'))) {
        if (const GameAddr t = target(inVehicle)) Lift(player, t, inVehicle, 1.0f);
    }
    if (IsKeyDown(Letter('E'))) {
        if (const GameAddr t = target(inVehicle)) Lift(player, t, inVehicle, -1.0f);
    }
    for (const Push& push : pushes) {
        if (!IsKeyDown(push.key)) continue;
        const GameAddr t = target(inVehicle);
        if (t == 0) continue;
        float v[3];
        push.direction(v);
        AddScaled(t + entity::kMoveSpeed, v, static_cast<double>(push.sign * step));
    }
}

}  // namespace

void ApplyMiddleMouse() {
    if (IsKeyDown(vk::MButton)) PushAlongCamera();
}
