// The plug-in's files live in the game's working directory.
#include "host/paths.h"

namespace host {

std::string DataDirectory() { return {}; }

}  // namespace host
