/*
 * Records the action vehicle into the current slot and plays other filled slots back. RecorderTick
 * drives both by frame index: it records at RecFrameCounter, plays every slot at that same index,
 * then advances the counter while either mode is on. A recording made during playback therefore
 * stays frame-aligned with the slots being played. Each slot keeps its model and colours once,
 * with position, speeds, health, dirt and quaternion in each frame. Playback creates a car for any
 * slot whose car is gone and keeps its handle in the slot. The menu rows only set the flags and
 * counter that RecorderTick reads.
 */
#include "actions/car_recorder.h"

#include <cstdint>

#include "actions/action_vehicle.h"
#include "actions/entity_position.h"
#include "actions/player_ped.h"
#include "actions/pool_handles.h"
#include "actions/recordings_file.h"
#include "actions/script_commands.h"
#include "actions/spawners.h"
#include "common/messages.h"
#include "files/ini_stream.h"
#include "host/memory.h"
#include "host/records/entity.h"
#include "host/routines.h"
#include "host/script.h"
#include "state/menu_state.h"

namespace {

// Row numbers of the "Car Recording" page, matched against MenuState.SelItem.
enum CarRecordingRow : std::int32_t {
    kStartRecording = 0,
    kStopRecording = 1,
    kStartPlayback = 2,
    kPauseOrUnpause = 3,
    kStopPlayback = 4,
    kClearRecording = 5,
    kClearAllRecordings = 6,
    kNextSlot = 7,
    kSaveRecordings = 8,
    kLoadRecordings = 9,
    kSetPlaybackCar = 10,
};

// Colours are four consecutive bytes at vehicle::kColors, kept per slot rather than per frame.
constexpr std::int32_t kColorCount = 4;

RecorderStateRecord& Rec() { return RecorderState; }

// The kNextSlot row wraps CurrentRecSlot back to 0 after the last slot.
CarRecSlot& CurrentSlot() { return Rec().CarRecSlots[Rec().CurrentRecSlot]; }

// The load says nothing, but when the file made it stop part way.
void LoadRecordingsSayingWhyStopped() {
    switch (LoadRecordings()) {
    case ini::StreamStatus::LineTooLong: ShowMessage("Orvex_CarRec.ini has a line too long, load stopped"); break;
    case ini::StreamStatus::TooManyLines: ShowMessage("Orvex_CarRec.ini is too large, load stopped"); break;
    default: break;
    }
}

// Reads count consecutive 4-byte floats; the move and turn speeds are three each.
void ReadFloats(GameAddr at, float* out, int count) {
    for (int i = 0; i < count; ++i) out[i] = host::Read<float>(at + 4 * static_cast<GameAddr>(i));
}

void WriteFloats(GameAddr at, const float* values, int count) {
    for (int i = 0; i < count; ++i) host::Write<float>(at + 4 * static_cast<GameAddr>(i), values[i]);
}

// The slot's car while the game still holds it, else 0.
GameAddr SlotVehicle(const CarRecSlot& slot) {
    const GameAddr vehicle = VehicleAtHandle(slot.vehicle);
    return vehicle != 0 && VehicleExists(vehicle) ? vehicle : 0;
}

// A vehicle counts as occupied when it has a driver or at least one passenger.
bool HasOccupant(GameAddr vehicle) {
    GameAddr driver = 0;
    std::int32_t passengers = 0;
    host::RunScriptCommand(cmd::kDriverOfVehicle, host::Vehicle(vehicle), host::OutPed(&driver));
    host::RunScriptCommand(cmd::kPassengerCount, host::Vehicle(vehicle), host::OutInt(&passengers));
    return driver != 0 || passengers > 0;
}

// Model index and colours are overwritten in the slot on every sample, so a slot keeps the values
// from its last sampled frame.
void SampleVehicle(GameAddr vehicle, CarRecSlot& slot, CarRecFrame& frame) {
    float* values = frame.values;
    slot.modelIndex = host::Read<std::uint16_t>(vehicle + entity::kModelIndex);
    const WorldPoint at = EntityPosition(vehicle);
    values[kRecPositionX] = at.x;
    values[kRecPositionY] = at.y;
    values[kRecPositionZ] = at.z;
    ReadFloats(vehicle + entity::kMoveSpeed, &values[kRecMoveX], 3);
    ReadFloats(vehicle + entity::kTurnSpeed, &values[kRecTurnX], 3);
    values[kRecHealth] = host::Read<float>(vehicle + vehicle::kHealth);
    values[kRecDirt] = host::Read<float>(vehicle + vehicle::kDirtLevel);
    for (std::int32_t i = 0; i < kColorCount; ++i)
        slot.colors[i] = host::Read<std::uint8_t>(vehicle + vehicle::kColors + static_cast<GameAddr>(i));
    // The rotation is taken as a quaternion through a script command and stored in four
    // consecutive frame values.
    float* q = &values[kRecQuaternionX];
    host::RunScriptCommand(cmd::kVehicleQuaternion, host::Vehicle(vehicle), host::OutFloat(&q[0]),
                           host::OutFloat(&q[1]), host::OutFloat(&q[2]), host::OutFloat(&q[3]));
}

// Speeds, health, dirt and the slot's colours.
void ApplyVehicleState(GameAddr vehicle, const CarRecSlot& slot, const CarRecFrame& frame) {
    // Position and rotation are not written here; PlayFrame sets them around this call.
    WriteFloats(vehicle + entity::kMoveSpeed, &frame.values[kRecMoveX], 3);
    WriteFloats(vehicle + entity::kTurnSpeed, &frame.values[kRecTurnX], 3);
    host::Write<float>(vehicle + vehicle::kHealth, frame.values[kRecHealth]);
    host::Write<float>(vehicle + vehicle::kDirtLevel, frame.values[kRecDirt]);
    for (std::int32_t i = 0; i < kColorCount; ++i)
        host::Write<std::uint8_t>(vehicle + vehicle::kColors + static_cast<GameAddr>(i),
                                  static_cast<std::uint8_t>(slot.colors[i] & 0xFF));
}

// Ends recording only; the playback flag is left as it is.
void StopRecordingWith(const char* message) {
    Rec().RecordingActive = 0;
    ShowMessage(message);
}

// Writes frame frameIndex and sets recordedFrames to that index, so recordedFrames holds the last
// written index. After frames 0 to 9 it is 9, and PlayFrame then plays indices 0 to 7, since it
// needs frameIndex < recordedFrames - 1.
void RecordFrame(std::int32_t frameIndex) {
    const GameAddr vehicle = GetActionVehicle();
    if (!VehicleExists(vehicle)) return;
    CarRecSlot& slot = CurrentSlot();
    // Without frame storage the recording is stopped rather than written.
    CarRecFrame* frames = SlotFrames(slot);
    if (!frames) {
        StopRecordingWith("Not enough memory to record");
        return;
    }
    // A frame missed at the limit lets the index run past it: nothing is ever
    // written at or beyond the slot's capacity.
    if (frameIndex >= 0 && frameIndex < kRecFrameCapacity) {
        SampleVehicle(vehicle, slot, frames[frameIndex]);
        slot.recordedFrames = frameIndex;
    }
    // The stop check runs after the sample, so the frame at the limit is still kept when it lies
    // below the capacity.
    if (frameIndex >= kRecFrameLimit) StopRecordingWith("Recording limit reached, stopping...");
}

// Requests and loads the slot's model before creating the car at frame 0's position. The new
// handle is stored so that later frames reuse this car through SlotVehicle.
GameAddr CreatePlaybackCar(CarRecSlot& slot) {
    const CarRecFrame& first = slot.frames[0];
    host::RunScriptCommand(cmd::kRequestModel, host::Int(slot.modelIndex));
    LoadRequestedModels();
    const float* at = &first.values[kRecPositionX];
    const GameAddr car = CreateVehicleAt(slot.modelIndex, at[0], at[1], at[2]);
    if (!car) return 0;  // the game's vehicle pool is full
    slot.vehicle = VehicleHandleOf(car);
    ApplyVehicleState(car, slot, first);
    return car;
}

// Each slot plays independently, so shorter recordings end while longer ones go on. The slot being
// recorded into is skipped, so playback never moves the car being recorded.
void PlayFrame(std::int32_t frameIndex) {
    for (std::int32_t i = 0; i < kRecSlotCount; ++i) {
        CarRecSlot& slot = Rec().CarRecSlots[i];
        if (i == Rec().CurrentRecSlot && Rec().RecordingActive) continue;
        // A slot is skipped when it has no frames or storage, or when the index is past its last
        // playable frame.
        if (slot.recordedFrames == 0 || !slot.frames || frameIndex < 0 || frameIndex >= slot.recordedFrames - 1)
            continue;
        GameAddr car = SlotVehicle(slot);
        // A slot whose car has gone gets a new one at any frame, not only at the start.
        if (!car) car = CreatePlaybackCar(slot);
        if (!car) continue;
        const CarRecFrame& frame = slot.frames[frameIndex];
        const float* at = &frame.values[kRecPositionX];
        host::SetEntityPosition(car, at[0], at[1], at[2]);
        ApplyVehicleState(car, slot, frame);
        const float* q = &frame.values[kRecQuaternionX];
        host::RunScriptCommand(cmd::kSetVehicleQuaternion, host::Vehicle(car), host::Float(q[0]), host::Float(q[1]),
                               host::Float(q[2]), host::Float(q[3]));
    }
}

// Recording needs the player in a vehicle. It stops playback and rewinds the shared counter to 0,
// so playback and recording restart together.
void StartRecording() {
    if (!host::RunScriptCommand(cmd::kPedInAnyVehicle, host::Ped(PlayerPed()))) {
        ShowMessage("Not in Car");
        return;
    }
    Rec().RecordingActive = 1;
    Rec().PlaybackActive = 0;
    Rec().RecFrameCounter = 0;
    CarRecSlot& slot = CurrentSlot();
    slot.recordedFrames = 0;
    // The old playback car goes; one with somebody inside (the player, as
    // often as not) is only let go, never destroyed under him.
    if (const GameAddr old = SlotVehicle(slot)) {
        if (!HasOccupant(old)) {
            host::RemoveEntityFromWorld(old);
            host::DestroyEntity(old);
        }
    }
    // The cleared handle detaches the slot from its old car whether or not that car was removed.
    slot.vehicle = kNoHandle;
    ShowMessage("Recording Started");
}

// Freezes (or frees) the car of every slot with frames and a car; true when
// there was one.
bool FreezePlaybackCars(std::int32_t frozen) {
    bool any = false;
    for (const CarRecSlot& slot : Rec().CarRecSlots) {
        if (slot.recordedFrames == 0) continue;
        const GameAddr car = SlotVehicle(slot);
        if (!car) continue;
        host::RunScriptCommand(cmd::kFreezeVehiclePosition, host::Vehicle(car), host::Int(frozen));
        any = true;
    }
    return any;
}

// State changes only when some slot has a car to freeze; otherwise the row does nothing. A pause
// clears PlaybackActive and keeps the counter, so when nothing records, playback resumes at the
// same frame.
void PauseOrUnpausePlayback() {
    if (Rec().PlaybackPaused) {
        if (FreezePlaybackCars(0)) {
            Rec().PlaybackActive = 1;
            Rec().PlaybackPaused = 0;
        }
    } else if (FreezePlaybackCars(1)) {
        Rec().PlaybackActive = 0;
        Rec().PlaybackPaused = 1;
    }
}

// Stops both modes and rewinds the counter before a slot is cleared.
void StopAll() {
    Rec().PlaybackActive = 0;
    Rec().RecordingActive = 0;
    Rec().RecFrameCounter = 0;
}

// The chosen vehicle becomes the current slot's playback car, so PlayFrame moves it instead of
// making a new one.
void SetPlaybackCar() {
    const GameAddr vehicle = GetActionVehicle();
    if (!VehicleExists(vehicle)) return;
    CurrentSlot().vehicle = VehicleHandleOf(vehicle);
    ShowMessage("Set");
}

}  // namespace

void InitCarRecSlots() {
    for (CarRecSlot& slot : RecorderState.CarRecSlots) {
        slot.modelIndex = kRecDefaultModel;
        slot.recordedFrames = 0;
    }
}

// The order holds frames in step. The current frame is recorded before playback reads that index,
// and the counter moves only afterwards. From counter 0, the first tick records frame 0, plays
// frame 0 of the other slots, and sets the counter to 1.
void RecorderTick() {
    const std::int32_t frameIndex = Rec().RecFrameCounter;
    if (Rec().RecordingActive) RecordFrame(frameIndex);
    if (Rec().PlaybackActive || Rec().RecordingActive) PlayFrame(frameIndex);
    if (Rec().RecordingActive || Rec().PlaybackActive) Rec().RecFrameCounter = frameIndex + 1;
}

void RunCarRecording() {
    switch (MenuState.SelItem) {
    case kStartRecording: StartRecording(); break;
    case kStopRecording: StopRecordingWith("Recording Stopped"); break;
    // Starting playback ends any recording and rewinds to frame 0.
    case kStartPlayback:
        Rec().RecordingActive = 0;
        Rec().PlaybackActive = 1;
        Rec().RecFrameCounter = 0;
        break;
    case kPauseOrUnpause: PauseOrUnpausePlayback(); break;
    // Stopping playback rewinds the counter but leaves a running recording on.
    case kStopPlayback:
        Rec().PlaybackActive = 0;
        Rec().RecFrameCounter = 0;
        break;
    case kClearRecording:
        StopAll();
        // Only the count is reset, which is enough for PlayFrame to skip the slot.
        CurrentSlot().recordedFrames = 0;
        break;
    case kClearAllRecordings:
        StopAll();
        for (CarRecSlot& slot : Rec().CarRecSlots) slot.recordedFrames = 0;
        break;
    // After the last slot, the index wraps to 0.
    case kNextSlot: Rec().CurrentRecSlot = Rec().CurrentRecSlot >= kRecSlotCount - 1 ? 0 : Rec().CurrentRecSlot + 1; break;
    case kSaveRecordings: SaveRecordings(); break;
    case kLoadRecordings: LoadRecordingsSayingWhyStopped(); break;
    case kSetPlaybackCar: SetPlaybackCar(); break;
    default: break;
    }
}
