// The vehicle path recorder's state: the current slot, what runs, the one
// frame index shared by recording and every playing slot, and the 64 slots.
#pragma once
#include <cstdint>

#include "host/game_addr.h"

constexpr int kRecSlotCount = 64;
constexpr std::int32_t kRecDefaultModel = 477;

struct CarRecSlot {
    GameAddr vehicle = 0;
    std::int32_t modelIndex = kRecDefaultModel;
    std::int32_t recordedFrames = 0;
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
