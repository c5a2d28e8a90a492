// Opening a file for reading on a POSIX machine, where a directory opens as
// well: a directory is refused as a file that cannot be opened.
#pragma once
#include <cstdio>
#include <string>

namespace sim {

std::FILE* OpenFileForReading(const std::string& path);

}  // namespace sim
