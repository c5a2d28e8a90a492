#include "catalogues/animations.h"

#include <iterator>

#include "catalogues/catalogue_lookup.h"

namespace {

constexpr const char* kAnimationNames[] = {
#include "catalogues/animation_names.inc"
};
static_assert(std::size(kAnimationNames) == 1741);

constexpr const char* kFallback = "NOANIM";

}  // namespace

const char* AnimationName(std::int32_t position) {
    return EntryOrFallback(kAnimationNames, kFallback, position);
}
