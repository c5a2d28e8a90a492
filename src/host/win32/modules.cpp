// Modules loaded in the game process; the system compares names without case.
#include <windows.h>

#include "host/modules.h"

namespace host {

bool IsModuleLoaded(const char* name) { return GetModuleHandleA(name) != nullptr; }

}  // namespace host
