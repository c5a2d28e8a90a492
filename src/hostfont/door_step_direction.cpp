// The game-font build asks the cosine first, then the sine.
#include "menu/door_step_direction.h"

#include "actions/spawners.h"

DoorStepDirection DoorStepDirectionOf(float angle) {
    DoorStepDirection direction;
    direction.cosine = CosDegrees(angle);
    direction.sine = SinDegrees(angle);
    return direction;
}
