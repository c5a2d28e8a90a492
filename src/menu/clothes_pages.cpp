// The "Clothes" category: two typed names and a body part, shown in the value
// column beside column 2, and "Set", which puts the clothes on the player.
#include "actions/clothes_actions.h"
#include "menu/category_section.h"
#include "menu/menu_categories.h"
#include "state/feature_toggles.h"
#include "state/menu_state.h"

namespace {

constexpr std::int32_t kLastBodyPart = 17;

void ShowTextureName(RowText& out) { FormatRow(out, "%s", TextInputs.ClothesTextureInput); }
void ShowModelName(RowText& out) { FormatRow(out, "%s", TextInputs.ClothesModelInput); }
void ShowBodyPart(RowText& out) { FormatRow(out, "%d", EditValues.ClothesBodyPart); }

void StepBodyPart(std::int32_t direction) {
    std::int32_t& part = EditValues.ClothesBodyPart;
    if (direction < 0) part = part <= 0 ? kLastBodyPart : part - 1;
    else if (direction > 0) part = part >= kLastBodyPart ? 0 : part + 1;
}

constexpr MenuEntry kClothesEntries[] = {
    {"Texture Name", TextFieldPage{.code = kInertPage, .buffer = &TextInputs.ClothesTextureInput},
     LiveText(ShowTextureName)},
    {"Model Name", TextFieldPage{.code = kInertPage, .buffer = &TextInputs.ClothesModelInput},
     LiveText(ShowModelName)},
    {"Body Part", StepEditorPage{.step = StepBodyPart, .stepsBeforeEntries = true}, LiveText(ShowBodyPart)},
    {"Set", ImmediateEntryPage{.action = SetClothes}},
};

}  // namespace

constinit const CategorySection ClothesSection{.entries = kClothesEntries};
