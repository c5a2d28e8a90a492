#include "actions/frame_effects.h"

#include "actions/car_recorder.h"

void ApplyFrameEffects() { RecorderTick(); }

void ApplyMiddleMouse() {}

void ApplyAirbreak() {}
