// The vehicle path recorder's state: the current slot, what runs, the one
// frame index shared by recording and every playing slot, and the 64 slots.
#pragma once
#include <cstdint>
#include <memory>

#include "state/game_handle.h"

constexpr int kRecSlotCount = 64;
constexpr std::int32_t kRecDefaultModel = 477;
// Frames a slot holds, and the frame index at which recording stops.
constexpr std::int32_t kRecFrameCapacity = 65535;
constexpr std::int32_t kRecFrameLimit = 65530;

// One frame of a recording: the vehicle's state sampled once, one float per
// field.
enum CarRecField : int {
    kRecQuaternionX, kRecQuaternionY, kRecQuaternionZ, kRecQuaternionW,
    kRecPositionX, kRecPositionY, kRecPositionZ,
    kRecMoveX, kRecMoveY, kRecMoveZ,
    kRecTurnX, kRecTurnY, kRecTurnZ,
    kRecHealth, kRecDirt,
    kRecFieldCount,
};

struct CarRecFrame {
    float values[kRecFieldCount];
};

struct CarRecSlot {
    // The playback car, as the game's handle.
    std::int32_t vehicle = kNoHandle;
    std::int32_t modelIndex = kRecDefaultModel;
    // 0: empty; else the frame index last recorded, or the frame count loaded.
    std::int32_t recordedFrames = 0;
    std::int32_t colors[4] = {};
    // kRecFrameCapacity frames, allocated when the slot is first recorded or
    // loaded; null before.
    std::unique_ptr<CarRecFrame[]> frames;
};

struct RecorderStateRecord {
    std::int32_t CurrentRecSlot = 0;
    std::uint8_t RecordingActive = 0;
    std::uint8_t PlaybackActive = 0;
    std::uint8_t PlaybackPaused = 0;
    std::int32_t RecFrameCounter = 0;
    CarRecSlot CarRecSlots[kRecSlotCount];
};

extern RecorderStateRecord RecorderState;

// Allocates one slot's frames, zeroed; null when memory runs out.
using RecFrameAllocator = CarRecFrame* (*)();
extern RecFrameAllocator AllocateRecFrames;

// The slot's frames, allocated on first use; null when memory runs out.
CarRecFrame* SlotFrames(CarRecSlot& slot);
