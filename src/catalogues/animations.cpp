#include "catalogues/animations.h"

#include "catalogues/catalogue_lookup.h"
#include "catalogues/packed_names.h"

namespace {

// Stored packed: neighbours share most of their start.
constexpr char kPackedNames[] =
#include "catalogues/animation_names.inc"
    ;
constexpr PackedNamesSize kSize = MeasurePackedNames(kPackedNames);
static_assert(kSize.names == 1741);

char g_nameText[kSize.characters];
const char* g_names[kSize.names];
bool g_unpacked = false;

void Unpack() {
    UnpackNames(kPackedNames, g_nameText, g_names, kSize.names);
    g_unpacked = true;
}

// Unpacked while the library loads, so that no frame pays for it.
const bool g_unpackedAtLoad = (Unpack(), true);

constexpr const char* kFallback = "NOANIM";

}  // namespace

const char* AnimationName(std::int32_t position) {
    // A name asked for before this file's own start-up code ran.
    if (!g_unpacked) Unpack();
    return EntryOrFallback(g_names, kFallback, position);
}
