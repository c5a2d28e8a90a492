#include "actions/frame_effects.h"

void ApplyFrameEffects() {}

void ApplyMiddleMouse() {}

void ApplyAirbreak() {}
