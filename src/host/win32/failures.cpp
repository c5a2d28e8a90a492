// In the game a caught failure has been reported to the player already; the
// game goes on.
#include "host/failures.h"

namespace host {

void CaughtFailure(std::exception_ptr) {}

}  // namespace host
