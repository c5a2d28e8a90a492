// The per-frame effects the frame callback drives.
#pragma once

// Re-applies every active toggle, the rainbow menu colours and the recorder's step.
void ApplyFrameEffects();
// The middle-mouse push of the player or his vehicle along the camera.
void ApplyMiddleMouse();
// One "Airbreak" step: keys move or turn the frozen player or his vehicle.
void ApplyAirbreak();
