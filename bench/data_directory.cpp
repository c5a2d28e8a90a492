// Stand-in for the host's data directory: one temporary directory for the
// benchmark run, removed at exit.
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "host/paths.h"

namespace {

std::string MakeDirectory() {
    char dir[] = "/tmp/orvex-ini-bench-XXXXXX";
    if (!mkdtemp(dir)) throw std::runtime_error("cannot create a directory for the benchmark");
    static std::string made = dir;
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(made, ignored);
    });
    return made + "/";
}

}  // namespace

namespace host {

std::string DataDirectory() {
    static const std::string dir = MakeDirectory();
    return dir;
}

}  // namespace host
