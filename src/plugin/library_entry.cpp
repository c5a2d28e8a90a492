// The loader maps the library into the game; this one static object runs the
// plug-in's load order. Nothing thrown may leave it: the loader is the game's
// code. The game does not run yet, so no message can be shown; the host gets
// the failure, as from every other guarded entry.
#include <exception>

#include "host/failures.h"
#include "plugin/plugin_callbacks.h"

namespace {

struct LibraryEntry {
    LibraryEntry() {
        try {
            LoadPlugin();
        } catch (...) {
            host::CaughtFailure(std::current_exception());
        }
    }
};

const LibraryEntry g_libraryEntry;

}  // namespace
