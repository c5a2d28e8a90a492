// Where the plug-in's relative file names live: the game's working directory,
// unless the host names another one.
#pragma once
#include <string>

#include "host/game_addr.h"

namespace host {

// The directory, with a trailing separator, or empty for the working directory.
ORVEX_HOST_API std::string DataDirectory();

inline std::string ResolvePath(const char* relativeName) { return DataDirectory() + relativeName; }

}  // namespace host
