/*
 * Names car colours 0 to 126 from a fixed table; every other number, including the menu's
 * positions 127 to 255, answers "unknown".
 */
#include "catalogues/car_color_names.h"

#include <iterator>

#include "catalogues/catalogue_lookup.h"

namespace {

constexpr const char* kCarColorNames[] = {
#include "catalogues/car_color_names.inc"
};
static_assert(std::size(kCarColorNames) == 127);

constexpr const char* kFallback = "unknown";

}  // namespace

const char* CarColorName(std::int32_t colour) {
    return EntryOrFallback(kCarColorNames, kFallback, colour);
}
