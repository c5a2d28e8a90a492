// The "Player Stats" category: one value, shared by the seven stats, edited
// in whole steps and set into the chosen stat by the select key.
#include "actions/menu_indexes.h"
#include "actions/page_codes.h"
#include "menu/category_section.h"
#include "menu/menu_categories.h"
#include "menu/whole_value_step.h"
#include "state/feature_toggles.h"
#include "state/menu_state.h"

namespace {

constexpr float kStatBound = 1000.0f;
constexpr float kRespectBound = 10000.0f;

void StepStatValue(std::int32_t direction) {
    const float bound = MenuState.SelSub == menu_entry::player_stats::kRespect ? kRespectBound : kStatBound;
    StepWholeValue(EditValues.StatValue, bound, direction);
}
void ShowStatValue(RowText& out) { ShowWholeValue(out, EditValues.StatValue); }

constexpr StepEditorPage kStatEditor{.code = kPagePlayerStats, .step = StepStatValue, .show = ShowStatValue};

constexpr MenuEntry kPlayerStatsEntries[] = {
    {"Fat", kStatEditor},        {"Stamina", kStatEditor}, {"Muscle", kStatEditor},        {"Max Health", kStatEditor},
    {"Sex appeal", kStatEditor}, {"Respect", kStatEditor}, {"Driving skill", kStatEditor},
};

static_assert(EntryLabelIs(kPlayerStatsEntries, menu_entry::player_stats::kRespect, "Respect"));

}  // namespace

constinit const CategorySection PlayerStatsSection{.entries = kPlayerStatsEntries};
