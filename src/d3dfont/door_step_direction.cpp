// The Direct3D-font build asks the sine first, then the cosine.
#include "menu/door_step_direction.h"

#include "actions/spawners.h"

DoorStepDirection DoorStepDirectionOf(float angle) {
    DoorStepDirection direction;
    direction.sine = SinDegrees(angle);
    direction.cosine = CosDegrees(angle);
    return direction;
}
