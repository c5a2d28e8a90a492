// The direction of the door hotkey's step: the sine and the cosine of an
// angle in degrees, asked of the game. Each deliverable brings its own, as
// each asks the two in its own order.
#pragma once

struct DoorStepDirection {
    float sine = 0.0f;
    float cosine = 0.0f;
};

DoorStepDirection DoorStepDirectionOf(float angle);
