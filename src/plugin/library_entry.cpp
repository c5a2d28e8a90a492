// The loader maps the library into the game; this one static object runs the
// plug-in's load order.
#include "plugin/plugin_callbacks.h"

namespace {

struct LibraryEntry {
    LibraryEntry() { LoadPlugin(); }
};

const LibraryEntry g_libraryEntry;

}  // namespace
