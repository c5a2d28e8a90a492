// "Airbreak": while it is on, keys move and turn the frozen player, or the
// vehicle he sits in, by fixed steps on every frame.
#include "actions/action_vehicle.h"
#include "actions/frame_effect_helpers.h"
#include "actions/frame_effects.h"
#include "actions/player_ped.h"
#include "actions/script_commands.h"
#include "actions/spawners.h"
#include "common/messages.h"
#include "host/routines.h"
#include "host/script.h"
#include "host/virtual_keys.h"

namespace {

// Steps applied on each frame a key is held: two units up or down, two units along the heading,
// ten degrees of turn.
constexpr float kRise = 2.0f;
constexpr float kStride = 2.0f;
constexpr float kTurn = 10.0f;
// Vehicle headings are wrapped near 360. Turning left from 355 gives 0 rather than 365. Turning
// right from 5 gives 5 + 350 = 355.
constexpr float kLastStepBeforeWrap = 350.0f;

// The vehicle the player sits in; 0 when the game gives none.
GameAddr PlayerVehicle(GameAddr player) {
    GameAddr vehicle = 0;
    host::RunScriptCommand(cmd::kVehicleOfPed, host::Ped(player), host::OutVehicle(&vehicle));
    return vehicle;
}

bool InVehicle(GameAddr player) { return PedInAnyVehicle(player); }

WorldPoint VehiclePosition(GameAddr vehicle) {
    WorldPoint p;
    host::RunScriptCommand(cmd::kVehiclePosition, host::Vehicle(vehicle), host::OutFloat(&p.x), host::OutFloat(&p.y),
                           host::OutFloat(&p.z));
    return p;
}

// Reads a heading with the given command. The entity is wrapped by kind (host::Vehicle or
// host::Ped), so one helper serves both.
float Heading(std::uint16_t command, GameAddr entity, host::ScriptArg (*kind)(GameAddr)) {
    float h = 0.0f;
    host::RunScriptCommand(command, kind(entity), host::OutFloat(&h));
    return h;
}

// Zeroes the forward speed of the action vehicle. GetActionVehicle chooses it by its own rule,
// which need not give the car the player sits in.
void StopActionVehicle() {
    if (const GameAddr vehicle = GetActionVehicle())
        host::RunScriptCommand(cmd::kSetForwardSpeed, host::Vehicle(vehicle), host::Float(0.0f));
}

// Moves the player's vehicle, or the player on foot, by dz. A moved vehicle is also given zero
// forward speed.
void Rise(GameAddr player, float dz) {
    if (InVehicle(player)) {
        const GameAddr vehicle = PlayerVehicle(player);
        if (vehicle == 0) return;
        const WorldPoint p = VehiclePosition(vehicle);
        host::SetEntityPosition(vehicle, p.x, p.y, p.z + dz);
        StopActionVehicle();
        return;
    }
    const WorldPoint p = GetPedPosition(player);
    host::SetEntityPosition(player, p.x, p.y, p.z + dz);
}

// Moves two units along the heading, forward (+1) or back (-1).
void Walk(GameAddr player, float direction) {
    const bool inVehicle = InVehicle(player);
    const GameAddr entity = inVehicle ? PlayerVehicle(player) : player;
    if (entity == 0) return;
    // The heading is in degrees and is read from whichever entity is being moved.
    const float h = inVehicle ? Heading(cmd::kVehicleHeading, entity, host::Vehicle) : Heading(cmd::kPedHeading, entity, host::Ped);
    const WorldPoint p = inVehicle ? VehiclePosition(entity) : GetPedPosition(entity);
    float s = 0.0f, c = 0.0f;
    // The sine and cosine of the negated heading give the step. At heading 0, s = 0 and c = 1, so
    // forward adds 2 to y. At heading 90, s = -1 and c = 0, so forward adds -2 to x.
    host::RunScriptCommand(cmd::kSineDegrees, host::Float(-h), host::OutFloat(&s));
    host::RunScriptCommand(cmd::kCosineDegrees, host::Float(-h), host::OutFloat(&c));
    host::SetEntityPosition(entity, p.x + direction * kStride * s, p.y + direction * kStride * c, p.z);
    if (inVehicle) StopActionVehicle();
}

// Turns by ten degrees, left (+1) or right (-1); a vehicle's heading wraps.
void Turn(GameAddr player, float direction) {
    if (InVehicle(player)) {
        const GameAddr vehicle = PlayerVehicle(player);
        if (vehicle == 0) return;
        const float h = Heading(cmd::kVehicleHeading, vehicle, host::Vehicle);
        float next = h + direction * kTurn;
        if (direction > 0.0f && h > kLastStepBeforeWrap) next = 0.0f;
        if (direction < 0.0f && h - kTurn < 0.0f) next = h + kLastStepBeforeWrap;
        host::RunScriptCommand(cmd::kSetVehicleHeading, host::Vehicle(vehicle), host::Float(next));
        return;
    }
    const float h = Heading(cmd::kPedHeading, player, host::Ped);
    // A ped's heading is written as h ± 10 with no wrapping.
    host::RunScriptCommand(cmd::kSetPedHeading, host::Ped(player), host::Float(h + direction * kTurn));
}

// In a vehicle, the vehicle is placed anew at its own position and stopped.
void HoldVehicle(GameAddr player) {
    if (!InVehicle(player)) return;
    const GameAddr vehicle = PlayerVehicle(player);
    if (vehicle == 0) return;
    const WorldPoint p = VehiclePosition(vehicle);
    host::SetEntityPosition(vehicle, p.x, p.y, p.z);
    StopActionVehicle();
}

// A frozen value of 1 freezes the ped's position and 0 frees it.
void Freeze(GameAddr player, std::int32_t frozen) {
    host::RunScriptCommand(cmd::kFreezePedPosition, host::Ped(player), host::Int(frozen));
}

}  // namespace

// Runs the airbreak keys once per frame. The player is unfrozen for the moves and frozen again
// after them, which leaves him held still until the next frame.
void ApplyAirbreak() {
    const GameAddr player = PlayerPed();
    if (player == 0) return;
    Freeze(player, 0);
    // vk::KeyA plus a letter's offset from 'A' gives that letter's key: W here and S below. When
    // both are held, only W acts.
    if (IsKeyDown(vk::KeyA + ('W' - 'A'))) Rise(player, kRise);
    else if (IsKeyDown(vk::KeyA + ('S' - 'A'))) Rise(player, -kRise);
    // Opposite numpad keys both act when held together, so their steps cancel.
    if (IsKeyDown(vk::Numpad8)) Walk(player, 1.0f);
    if (IsKeyDown(vk::Numpad2)) Walk(player, -1.0f);
    if (IsKeyDown(vk::Numpad4)) Turn(player, 1.0f);
    if (IsKeyDown(vk::Numpad6)) Turn(player, -1.0f);
    // Runs after the moves, so a vehicle is placed at its final position and stopped.
    HoldVehicle(player);
    Freeze(player, 1);
}
