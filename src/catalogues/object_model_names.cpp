#include "catalogues/object_models.h"

#include <iterator>

#include "catalogues/catalogue_lookup.h"

namespace {

// In the catalogue's own order, shared with the model numbers; not the order
// of a plain character comparison, so it must never be re-sorted.
constexpr const char* kObjectModelNames[] = {
#include "catalogues/object_model_names.inc"
};
static_assert(std::size(kObjectModelNames) == 14535);

// Not an entry: the list spells it "Admiral".
constexpr const char* kFallback = "ADMIRAL";

}  // namespace

const char* ObjectModelName(std::int32_t position) {
    return EntryWithCopies<-8, 14542>(kObjectModelNames, kFallback, position);
}
