#include "catalogues/object_models.h"

#include "catalogues/catalogue_lookup.h"
#include "catalogues/packed_names.h"

namespace {

// In the catalogue's own order, shared with the model numbers; not the order
// of a plain character comparison, so it must never be re-sorted. Neighbours
// share most of their start, so the list is stored packed.
constexpr char kPackedNames[] =
#include "catalogues/object_model_names.inc"
    ;
constexpr PackedNamesSize kSize = MeasurePackedNames(kPackedNames);
static_assert(kSize.names == 14535);

UnpackedNames<kSize> g_names;

// Unpacked while the library loads, so that no frame pays for it; a name
// asked for before this file's own start-up code ran unpacks them then.
const bool g_unpackedAtLoad = (g_names.Of(kPackedNames), true);

// Not an entry: the list spells it "Admiral".
constexpr const char* kFallback = "ADMIRAL";

}  // namespace

const char* ObjectModelName(std::int32_t position) {
    return EntryWithCopies<-8, 14542>(g_names.Of(kPackedNames), kFallback, position);
}
