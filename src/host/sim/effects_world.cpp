// The simulated world outside the entity records: camera, pads, pickups and
// model information.
#include "host/sim/effects_world.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "host/records/entity.h"
#include "host/records/game_globals.h"
#include "host/records/model_info.h"
#include "host/records/pad.h"
#include "host/sim/game_fault.h"
#include "host/sim/handler_groups.h"
#include "host/sim/spawn_models.h"

namespace sim {

namespace {

// The state that SetUpWorld resets and the functions here share: the camera hold, the pad records,
// held controls, pickup records and the model-information block. Effects() hands it out by
// reference.
EffectsWorld g_effects;

float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }

// The camera's position and its three axes, as read back from the camera matrix.
struct Basis {
    Vec3 eye, right, forward, up;
};

Vec3 ReadVec(const Memory& mem, GameAddr at) { return {mem.Get<float>(at), mem.Get<float>(at + 4), mem.Get<float>(at + 8)}; }

void WriteVec(Memory& mem, GameAddr at, Vec3 v) {
    mem.Set<float>(at, v.x);
    mem.Set<float>(at + 4, v.y);
    mem.Set<float>(at + 8, v.z);
}

float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// The camera record holds a pointer to its matrix, which SetUpWorld allocates before anything
// reads it.
GameAddr CameraMatrix(const Game& game) { return game.Mem().Get<GameAddr>(game::kCamera + entity::kMatrixPtr); }

Basis CameraBasis(const Game& game) {
    const GameAddr m = CameraMatrix(game);
    return {ReadVec(game.Mem(), m + entity::kMatrixPos), ReadVec(game.Mem(), m + entity::kMatrixRight),
            ReadVec(game.Mem(), m + entity::kMatrixForward), ReadVec(game.Mem(), m + entity::kMatrixUp)};
}

// Vehicle classes: bicycles 10, motorbikes 9, the quad 2, other four-wheeled
// road vehicles 0, everything else (boats, aircraft, trains, trailers) 5.
constexpr const char* kBicycles[] = {"bmx", "bike", "mtbike"};
constexpr const char* kMotorbikes[] = {"pizzaboy", "pcj600", "faggio", "freeway", "sanchez",
                                       "fcr900",   "nrg500", "copbike", "bf400", "wayfarer"};

constexpr std::int32_t kClassOther = 5;

// The name tests come first, so a bicycle or motorbike name wins over CarModel: "sanchez" gives
// the motorbike class. A name on no list falls to CarModel, which picks the car class or
// kClassOther.
std::int32_t VehicleClass(int model, const std::string& name) {
    for (const char* bicycle : kBicycles)
        if (name == bicycle) return model_info::kClassBmx;
    for (const char* bike : kMotorbikes)
        if (name == bike) return model_info::kClassBike;
    if (name == "quad") return model_info::kClassTwo;
    return CarModel(model) ? model_info::kClassCar : kClassOther;
}

// Vehicle records have room for the colour runs the vehicle options read.
constexpr std::uint32_t kVehicleRecordSize = 0x308;

// Gives every known model a record with its name (and a vehicle its class),
// keeping a record another handler group made already.
void SetUpModelInfo(Game& game) {
    Memory& mem = game.Mem();
    // The table is one 4-byte record pointer per model number; the block allocated next gives
    // every model number a record of its own, used only when its slot holds none.
    mem.Map(model_info::kTable, 4 * model_info::kTableSize);
    g_effects.modelInfos = mem.Allocate(model_info::kRecordSize * model_info::kTableSize);
    for (const auto& [model, name] : ModelNamesByNumber()) {
        // Model numbers outside the table are skipped, not written past its end.
        if (model < 0 || static_cast<std::uint32_t>(model) >= model_info::kTableSize) continue;
        const GameAddr slot = model_info::kTable + 4 * static_cast<std::uint32_t>(model);
        GameAddr record = mem.Get<GameAddr>(slot);
        if (record == 0) {
            // Vehicles get a separate, larger record instead of their place in the shared block.
            record = VehicleModel(model) ? mem.Allocate(kVehicleRecordSize)
                                         : g_effects.modelInfos + model_info::kRecordSize * static_cast<std::uint32_t>(model);
            mem.Set<GameAddr>(slot, record);
        }
        // At most kNameMax - 1 bytes are copied, so this copy never writes the field's last byte;
        // a longer name is cut short.
        const std::size_t length = std::min<std::size_t>(name.size(), model_info::kNameMax - 1);
        mem.Write(record + model_info::kName, name.data(), static_cast<std::uint32_t>(length));
        // The class is written even into a record another handler group placed.
        if (VehicleModel(model)) mem.Set<std::int32_t>(record + model_info::kVehicleClass, VehicleClass(model, name));
    }
}

// The game's camera mode that keeps the camera behind the player; with mode
// 0 (none) the camera stays where it is.
constexpr std::uint16_t kCameraModeBehindPlayer = 4;
constexpr std::uint16_t kCameraModeNone = 0;
// The camera entries the record holds.
constexpr std::uint8_t kCameraEntryCount = 3;
// Behind the player: this far back along his heading and this far above him.
constexpr float kCameraDistanceBehind = 8.0f;
constexpr float kCameraHeightAbove = 2.0f;

// Builds the axes from heading and pitch in degrees. At heading 0 and pitch 0, forward is (0, 1,
// 0), right is (1, 0, 0), and up, the cross product right × forward, is (0, 0, 1). At heading 90,
// forward turns to (-1, 0, 0) and right to (0, 1, 0). Right never leaves the ground plane, so the
// camera never rolls.
void PlaceCamera(Game& game, Vec3 eye, float headingDegrees, float pitchDegrees) {
    const float h = Radians(headingDegrees), p = Radians(pitchDegrees);
    const Vec3 forward{-std::sin(h) * std::cos(p), std::cos(h) * std::cos(p), std::sin(p)};
    const Vec3 right{std::cos(h), std::sin(h), 0.0f};
    const Vec3 up{right.y * forward.z - right.z * forward.y, right.z * forward.x - right.x * forward.z,
                  right.x * forward.y - right.y * forward.x};
    Memory& mem = game.Mem();
    const GameAddr m = CameraMatrix(game);
    WriteVec(mem, m + entity::kMatrixPos, eye);
    WriteVec(mem, m + entity::kMatrixRight, right);
    WriteVec(mem, m + entity::kMatrixForward, forward);
    WriteVec(mem, m + entity::kMatrixUp, up);
    const auto active = mem.Get<std::uint8_t>(game::kCamera + game::kCameraActiveIndex);
    // An active index of 3 or more names no entry, so then only the matrix and the side vector are
    // written.
    if (active < kCameraEntryCount)
        WriteVec(mem, game::kCamera + game::kCameraEntryFront + game::kCameraEntryStride * active, forward);
    // The side vector points to the camera's left.
    WriteVec(mem, game::kCamera + game::kCameraSideVector, {-right.x, -right.y, -right.z});
}

// The camera behind the player (behind his vehicle while he sits in one),
// looking along his heading.
void PlaceCameraBehindPlayer(Game& game) {
    const GameAddr player = game.PlayerPed();
    const GameAddr vehicle = game.VehicleOfPed(player);
    // Follows the vehicle only while it still exists, else the ped.
    const GameAddr followed = vehicle && game.EntityExists(vehicle) ? vehicle : player;
    const Vec3 at = game.Position(followed);
    const float heading = game.HeadingDegrees(followed);
    // A non-finite position or heading leaves the camera where it was, instead of writing such
    // values into its matrix.
    if (!std::isfinite(at.x) || !std::isfinite(at.y) || !std::isfinite(at.z) || !std::isfinite(heading)) return;
    const float h = Radians(heading);
    // The eye sits 8 units back along the heading and 2 above, looking level. A player at (100,
    // 200, 10) with heading 0 gives an eye at (100, 192, 12).
    PlaceCamera(game,
                {at.x + std::sin(h) * kCameraDistanceBehind, at.y - std::cos(h) * kCameraDistanceBehind,
                 at.z + kCameraHeightAbove},
                heading, 0.0f);
}

// At the start of every frame the camera takes its place behind the player,
// unless it is held (placed elsewhere, or a cutscene's) or its mode is none.
void FollowPlayer(Game& game) {
    // A held camera stays put until RestoreCameraBehindPlayer clears the hold.
    if (g_effects.cameraHeld) return;
    const Memory& mem = game.Mem();
    const auto active = mem.Get<std::uint8_t>(game::kCamera + game::kCameraActiveIndex);
    // An active index past the three entries leaves the camera in place.
    if (active >= kCameraEntryCount) return;
    if (mem.Get<std::uint16_t>(game::kCamera + game::kCameraEntryMode + game::kCameraEntryStride * active) ==
        kCameraModeNone)
        return;
    PlaceCameraBehindPlayer(game);
}

void SetUpWorld(Game& game) {
    // Resets all shared state, so addresses from an earlier setup are dropped.
    g_effects = EffectsWorld{};
    Memory& mem = game.Mem();
    mem.Map(kRoutineScratch, kRoutineScratchSize);
    mem.Map(game::kCamera, game::kCameraRecordSize);
    mem.Map(game::kBullets, game::kBulletSize * game::kBulletCount);
    // The matrix must exist before PlaceCameraBehindPlayer below reads it through CameraMatrix.
    mem.Set<GameAddr>(game::kCamera + entity::kMatrixPtr, mem.Allocate(entity::kMatrixSize));
    for (GameAddr& pad : g_effects.pads) pad = mem.Allocate(pad::kRecordSize);
    // At each frame start, every held control is written into the first pad record again, so a
    // value the game changed is put back. Then the camera moves after the player.
    game.AddFrameStartStep([](Game& g) {
        for (const auto& [offset, value] : g_effects.heldControls)
            g.Mem().Set<std::int16_t>(g_effects.pads[0] + offset, value);
        FollowPlayer(g);
    });
    SetUpModelInfo(game);
    // The first camera follows the player from the start.
    mem.Set<std::uint16_t>(game::kCamera + game::kCameraEntryMode, kCameraModeBehindPlayer);
    PlaceCameraBehindPlayer(game);
}

// Constructed during static initialization, it passes SetUpWorld to HandlerGroupRegistration;
// nothing in this file calls SetUpWorld directly.
const HandlerGroupRegistration kWorld(SetUpWorld);

}  // namespace

EffectsWorld& Effects() { return g_effects; }

void SetCamera(Game& game, Vec3 eye, float headingDegrees, float pitchDegrees) {
    // The hold keeps FollowPlayer from moving the camera back at the next frame start.
    g_effects.cameraHeld = true;
    PlaceCamera(game, eye, headingDegrees, pitchDegrees);
}

void RestoreCameraBehindPlayer(Game& game) {
    g_effects.cameraHeld = false;
    // Places the camera at once instead of waiting for the next frame start.
    PlaceCameraBehindPlayer(game);
}

bool ProjectPoint(const Game& game, Vec3 point, Vec3& screen) {
    const Basis camera = CameraBasis(game);
    const Vec3 rel{point.x - camera.eye.x, point.y - camera.eye.y, point.z - camera.eye.z};
    const float depth = Dot(rel, camera.forward);
    // A point behind the camera, or nearer than kNearestDepth along its forward axis, has no
    // screen position.
    if (depth < kNearestDepth) return false;
    const auto active = game.Mem().Get<std::uint8_t>(game::kCamera + game::kCameraActiveIndex);
    float fov = game.Mem().Get<float>(game::kCamera + game::kCameraEntryFov + game::kCameraEntryStride * active);
    // A field of view outside (1, 179) degrees falls back to 70.
    if (fov <= 1.0f || fov >= 179.0f) fov = 70.0f;
    const float halfWidth = static_cast<float>(game.ScreenWidth()) / 2.0f;
    // One focal length from the horizontal view serves both axes. With a width of 1920 and 90
    // degrees, focal is 960, and a point 10 ahead and 5 to the right lands at x = 960 + 5 × 960 /
    // 10 = 1440.
    const float focal = halfWidth / std::tan(Radians(fov) / 2.0f);
    screen.x = halfWidth + Dot(rel, camera.right) * focal / depth;
    // Screen y grows downward, so height along the camera's up axis is subtracted.
    screen.y = static_cast<float>(game.ScreenHeight()) / 2.0f - Dot(rel, camera.up) * focal / depth;
    screen.z = depth;
    return true;
}

void AttachPickup(Game& game, GameAddr object, std::int32_t amount) {
    if (!game.EntityExists(object)) throw GameFault("a pickup needs an object: " + Hex(object));
    // One record per object: a second call for the same object keeps its record and only sets the
    // amount.
    GameAddr& record = g_effects.pickups[object];
    if (record == 0) record = game.Mem().Allocate(pickup::kRecordSize);
    game.Mem().Set<std::int32_t>(record + pickup::kAmount, amount);
}

void SetSecondPlayer(Game& game, GameAddr ped) {
    // The second player-information record follows the first at kPlayerInfoSize.
    game.Mem().Set<GameAddr>(game::kPlayerInfo + game::kPlayerInfoSize + game::kPlayerInfoPed, ped);
}

GameAddr ModelInfoRecord(const Game& game, std::int32_t model) {
    if (model < 0 || static_cast<std::uint32_t>(model) >= model_info::kTableSize) return 0;
    // Gives 0 both for a model that never got a record and for one RemoveModelInfo cleared.
    return game.Mem().Get<GameAddr>(model_info::kTable + 4 * static_cast<std::uint32_t>(model));
}

void RemoveModelInfo(Game& game, std::int32_t model) {
    if (model < 0 || static_cast<std::uint32_t>(model) >= model_info::kTableSize) return;
    // Only the table slot is cleared; the record's memory stays as it was.
    game.Mem().Set<GameAddr>(model_info::kTable + 4 * static_cast<std::uint32_t>(model), 0);
}

}  // namespace sim
