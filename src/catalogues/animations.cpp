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

UnpackedNames<kSize> g_names;

// Unpacked while the library loads, so that no frame pays for it; a name
// asked for before this file's own start-up code ran unpacks them then.
const bool g_unpackedAtLoad = (g_names.Of(kPackedNames), true);

constexpr const char* kFallback = "NOANIM";

}  // namespace

const char* AnimationName(std::int32_t position) {
    return EntryOrFallback(g_names.Of(kPackedNames), kFallback, position);
}

std::span<const char* const> AnimationNames() { return g_names.Of(kPackedNames); }
