/*
 * Reads GameMode on every call: mode 0 uses the 275-entry SA table, any other mode the 258-entry
 * VCS table, both falling back to "PLAYER".
 */
#include "catalogues/ped_models.h"

#include <iterator>

#include "catalogues/catalogue_lookup.h"
#include "state/settings.h"

namespace {

constexpr const char* kSaPedModels[] = {
#include "catalogues/ped_models_sa.inc"
};
static_assert(std::size(kSaPedModels) == 275);

constexpr const char* kVcsPedModels[] = {
#include "catalogues/ped_models_vcs.inc"
};
static_assert(std::size(kVcsPedModels) == 258);

constexpr const char* kFallback = "PLAYER";

}  // namespace

const char* PedModelName(std::int32_t position) {
    if (GameMode == 0) {
        // Positions -9 to -1 copy the last nine names, 275 to 282 the first eight.
        return EntryWithCopies<-9, 282>(kSaPedModels, kFallback, position);
    }
    // Positions -10 to -1 copy the last ten names, 258 to 264 the first seven.
    return EntryWithCopies<-10, 264>(kVcsPedModels, kFallback, position);
}
