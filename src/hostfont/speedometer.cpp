// The game-font build shows no speed read-out: its "Speedometer" entry still
// flips the switch, and nothing here reads it.
#include "menu/speedometer.h"

void DrawSpeedometer() {}
