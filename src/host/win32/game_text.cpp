// Prints in the game's own font on Windows. They go through the game's text
// routines at its drawing point, which is not hooked yet: nothing is printed.
#include "host/text.h"

namespace host {

void PrintScreenText(const char*, float, float, float, float, const GameTextStyle&) {}

void PrintCornerText(const char*, float, float, const GameTextStyle&) {}

}  // namespace host
