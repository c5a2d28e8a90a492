// The vehicle path recorder: recording, playback and the slots' reset.
#pragma once
#include "state/recorder_state.h"

// Resets every slot to empty with the default model.
void InitCarRecSlots();

// The recorder's per-frame step (record or play back), run by the per-frame
// effects.
void RecorderTick();
