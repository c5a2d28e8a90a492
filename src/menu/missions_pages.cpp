// The "Missions" category: the number of the mission to start, named in the
// title set of the game mode, and the cancel of the mission in progress.
#include "actions/menu_indexes.h"
#include "actions/page_codes.h"
#include "catalogues/mission_titles.h"
#include "menu/category_section.h"
#include "menu/menu_categories.h"
#include "state/feature_toggles.h"
#include "state/settings.h"

namespace {

constexpr std::int32_t kLastMission = 255;

void StepMission(std::int32_t direction) {
    std::int32_t& mission = EditValues.MissionNumber;
    mission += direction;
    if (mission > kLastMission) mission = 0;
    else if (mission < 0) mission = kLastMission;
}

void ShowMission(RowText& out) {
    const std::int32_t mission = EditValues.MissionNumber;
    if (const char* title = MissionTitle(GameMode, mission)) FormatRow(out, "Mission #%d - %s", mission, title);
    else FormatRow(out, "Mission #%d", mission);
}

constexpr MenuEntry kMissionsEntries[] = {
    {"Start Missions", StepEditorPage{.code = kPageMissions, .step = StepMission, .show = ShowMission}},
    {"Cancel Current Mission", ImmediateEntryPage{.code = kPageMissions}},
};

static_assert(EntryLabelIs(kMissionsEntries, menu_entry::missions::kStartMissions, "Start Missions"));
static_assert(EntryLabelIs(kMissionsEntries, menu_entry::missions::kCancelMission, "Cancel Current Mission"));

}  // namespace

constinit const CategorySection MissionsSection{.entries = kMissionsEntries};
