// The "Weapons" category: the weapon lists, the weapon skills, and the
// entries that remove all weapons and give a jetpack when opened.
#include "actions/menu_indexes.h"
#include "actions/page_codes.h"
#include "actions/weapon_actions.h"
#include "menu/category_section.h"
#include "menu/menu_categories.h"
#include "menu/weapon_menu_rows.h"
#include "menu/whole_value_step.h"
#include "state/feature_toggles.h"

namespace {

// This is the upper end of the Set Weapon Skill value; stepping wraps, so 1000 up gives 0 and 0
// down gives 1000.
constexpr float kSkillBound = 1000.0f;

void StepSkillValue(std::int32_t direction) { StepWholeValue(EditValues.SkillValue, kSkillBound, direction); }
void ShowSkillValue(RowText& out) { ShowWholeValue(out, EditValues.SkillValue); }

// Give Weapons and Set Weapon Type share this page, so both open the same page code and only the
// entry index tells them apart.
constexpr FixedListPage kWeaponList{.code = kPageWeaponList, .rows = WeaponMenuRows};

// Max, Min and Set Weapon Skill all open kPageWeaponSkills, while Remove All and Give Jetpack run
// their action with no page.
constexpr MenuEntry kWeaponsEntries[] = {
    {"Give Weapons", kWeaponList},
    {"Remove All", ImmediateEntryPage{.action = RemoveAllWeapons}},
    {"Max Weapon Skill", ImmediateEntryPage{.code = kPageWeaponSkills}},
    {"Min Weapon Skill", ImmediateEntryPage{.code = kPageWeaponSkills}},
    {"Set Weapon Skill", StepEditorPage{.code = kPageWeaponSkills, .step = StepSkillValue, .show = ShowSkillValue}},
    {"Set Weapon Type", kWeaponList},
    {"Give Jetpack", ImmediateEntryPage{.action = GiveJetpack}},
};

// These checks keep menu_entry::weapons in step with this order, so a reordered table fails to
// build.
static_assert(EntryLabelIs(kWeaponsEntries, menu_entry::weapons::kMaxSkill, "Max Weapon Skill"));
static_assert(EntryLabelIs(kWeaponsEntries, menu_entry::weapons::kMinSkill, "Min Weapon Skill"));
static_assert(EntryLabelIs(kWeaponsEntries, menu_entry::weapons::kSetSkill, "Set Weapon Skill"));
static_assert(EntryLabelIs(kWeaponsEntries, menu_entry::weapons::kSetWeaponType, "Set Weapon Type"));

}  // namespace

constinit const CategorySection WeaponsSection{.entries = kWeaponsEntries};
