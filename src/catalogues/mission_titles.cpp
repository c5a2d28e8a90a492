/*
 * Picks the title table by game mode: 135 titles for mode 0 and 27 for any other mode. The
 * fallback is nullptr, so a number past the chosen table, such as mission 30 outside mode 0,
 * answers null.
 */
#include "catalogues/mission_titles.h"

#include <iterator>

#include "catalogues/catalogue_lookup.h"

namespace {

constexpr const char* kSaTitles[] = {
#include "catalogues/mission_titles_sa.inc"
};
static_assert(std::size(kSaTitles) == 135);

constexpr const char* kVcsTitles[] = {
#include "catalogues/mission_titles_vcs.inc"
};
static_assert(std::size(kVcsTitles) == 27);

constexpr std::int32_t kSaMode = 0;

}  // namespace

const char* MissionTitle(std::int32_t gameMode, std::int32_t mission) {
    return gameMode == kSaMode ? EntryOrFallback(kSaTitles, nullptr, mission)
                               : EntryOrFallback(kVcsTitles, nullptr, mission);
}
