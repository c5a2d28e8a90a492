#include "catalogues/object_models.h"

#include <iterator>

namespace {

// The model numbers all fit in 16 bits (a larger one would not compile), which
// halves the table.
constexpr std::uint16_t kObjectModelIds[] = {
#include "catalogues/object_model_ids.inc"
};
static_assert(std::size(kObjectModelIds) == 14535);

// The model of "Admiral", so that a position outside the list spawns the
// object that the name list's fallback names.
constexpr std::int32_t kFallbackModel = 445;

}  // namespace

std::int32_t ObjectModelId(std::int32_t position) {
    if (position < 0 || position >= static_cast<std::int32_t>(std::size(kObjectModelIds))) {
        return kFallbackModel;
    }
    return kObjectModelIds[position];
}
