#include "actions/car_recorder.h"

void InitCarRecSlots() {
    for (CarRecSlot& slot : RecorderState.CarRecSlots) {
        slot.modelIndex = kRecDefaultModel;
        slot.recordedFrames = 0;
    }
}

void RecorderTick() {}
