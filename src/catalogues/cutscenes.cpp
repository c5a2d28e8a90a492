/*
 * Serves the cutscene page from two parallel 157-entry tables, one of row labels and one of the
 * game's names. Both lookups share one copy range and one fallback, so the label and the name at
 * one position always come from the same row.
 */
#include "catalogues/cutscenes.h"

#include <iterator>

#include "catalogues/catalogue_lookup.h"
#include "state/menu_state.h"

namespace {

constexpr const char* kCutsceneNames[] = {
#include "catalogues/cutscene_names.inc"
};
static_assert(std::size(kCutsceneNames) == kCutsceneListLast + 1);

// The names again, but for the two intro cutscenes, labelled by what they show.
constexpr const char* kCutsceneLabels[] = {
#include "catalogues/cutscene_labels.inc"
};
static_assert(std::size(kCutsceneLabels) == std::size(kCutsceneNames));

// Positions -6 to -1 answer the last six entries and 157 to 162 the first six: -1 gives entry 156,
// 160 gives entry 3.
constexpr std::int32_t kLowestCopy = -6;
constexpr std::int32_t kHighestCopy = 162;
constexpr const char* kFallback = "INTRO1A";

constexpr std::int32_t kIntroCutscenePosition = 0;
constexpr std::int32_t kIntroCutsceneArea = 14;
constexpr std::int32_t kOutsideArea = 0;

}  // namespace

const char* CutsceneLabel(std::int32_t position) {
    return EntryWithCopies<kLowestCopy, kHighestCopy>(kCutsceneLabels, kFallback, position);
}

const char* SelectedCutsceneName() {
    return EntryWithCopies<kLowestCopy, kHighestCopy>(kCutsceneNames, kFallback, ListPositions.CutsceneSel);
}

std::int32_t SelectedCutsceneArea() {
    // Only exactly 0 gets area 14. Position 157 shows the first cutscene as a copy, yet it answers
    // area 0.
    return ListPositions.CutsceneSel == kIntroCutscenePosition ? kIntroCutsceneArea : kOutsideArea;
}
