// The data directory of a standalone program (the ini fuzzer and benchmark),
// which runs without a game: one temporary directory per process, removed at
// exit. Files are read as they are; a directory is no file.
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "host/files.h"
#include "host/paths.h"
#include "host/sim/open_for_reading.h"

namespace {

std::string MakeDirectory() {
    char dir[] = "/tmp/orvex-standalone-XXXXXX";
    if (!mkdtemp(dir)) throw std::runtime_error("cannot create a temporary data directory");
    static std::string made = dir;
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(made, ignored);
    });
    return made + "/";
}

}  // namespace

namespace host {

std::FILE* OpenForReading(const std::string& path) { return sim::OpenFileForReading(path); }

std::string DataDirectory() {
    static const std::string dir = MakeDirectory();
    return dir;
}

}  // namespace host
