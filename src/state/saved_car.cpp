/*
 * Holds the saved car's handle, starting with no car.
 */
#include "state/saved_car.h"

std::int32_t SavedCar = kNoHandle;
