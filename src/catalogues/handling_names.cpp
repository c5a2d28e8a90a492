/*
 * Answers handling identifiers for positions 0 to 203. Positions -7 to -1 repeat the last seven,
 * 204 to 210 the first seven (210 gives entry 6), and any other position gives "ZR350".
 */
#include "catalogues/handling_names.h"

#include <iterator>

#include "catalogues/catalogue_lookup.h"

namespace {

constexpr const char* kHandlingNames[] = {
#include "catalogues/handling_names.inc"
};
static_assert(std::size(kHandlingNames) == kHandlingListLast + 1);

constexpr const char* kFallback = "ZR350";

}  // namespace

const char* HandlingName(std::int32_t position) {
    return EntryWithCopies<-7, 210>(kHandlingNames, kFallback, position);
}
