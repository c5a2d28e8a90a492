// The vehicle path recorder: recording a vehicle frame by frame into a slot,
// playing every filled slot back with a car of its own, and the rows of the
// "Car Recording" page.
#pragma once
#include "state/recorder_state.h"

// Resets every slot to empty with the default model.
void InitCarRecSlots();

// The recorder's per-frame step (record or play back), run by the per-frame
// effects.
void RecorderTick();

// "Car Recording", the row under the item cursor.
void RunCarRecording();
