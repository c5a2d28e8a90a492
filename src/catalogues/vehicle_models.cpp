/*
 * Reads GameMode on every call, so a mode change takes effect on the next lookup. Mode 0 uses the
 * 212-entry SA table, any other mode the 207-entry VCS table.
 */
#include "catalogues/vehicle_models.h"

#include <iterator>

#include "catalogues/catalogue_lookup.h"
#include "state/settings.h"

namespace {

constexpr const char* kSaVehicleModels[] = {
#include "catalogues/vehicle_models_sa.inc"
};
static_assert(std::size(kSaVehicleModels) == 212);

constexpr const char* kVcsVehicleModels[] = {
#include "catalogues/vehicle_models_vcs.inc"
};
static_assert(std::size(kVcsVehicleModels) == 207);

// Also in game mode 1, where the list spells it "ADMIRAL".
constexpr const char* kFallback = "admiral";

}  // namespace

const char* VehicleModelName(std::int32_t position) {
    if (GameMode == 0) {
        // Positions -8 to -1 copy the last eight names, 212 to 218 the first seven.
        return EntryWithCopies<-8, 218>(kSaVehicleModels, kFallback, position);
    }
    // Positions -8 to -1 copy the last eight names, 207 to 214 the first eight.
    return EntryWithCopies<-8, 214>(kVcsVehicleModels, kFallback, position);
}
