#include "actions/car_recorder.h"

RecorderStateRecord RecorderState;

void InitCarRecSlots() {
    for (CarRecSlot& slot : RecorderState.CarRecSlots) {
        slot.modelIndex = kRecDefaultModel;
        slot.recordedFrames = 0;
    }
}
