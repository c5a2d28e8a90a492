// What the host does with a failure that a callback of the plug-in caught
// before it could reach the game.
#pragma once
#include <exception>

#include "host/game_addr.h"

namespace host {

// Called from inside the catch of a guarded callback, with the failure. The
// game goes on; a simulated game rethrows the faults it raised itself, so
// that a test sees them.
ORVEX_HOST_API void CaughtFailure(std::exception_ptr failure);

}  // namespace host
