/*
 * Whole-unit wrapping steps and whole-number display.
 */
#include "menu/whole_value_step.h"

void StepWholeValue(float& value, float bound, std::int32_t direction) {
    // A value above the bound goes to 0 when stepped up.
    if (direction < 0) value = value > 0.0f ? value - 1.0f : bound;
    else if (direction > 0) value = bound > value ? value + 1.0f : 0.0f;
}

void ShowWholeValue(RowText& out, float value) { FormatRow(out, "%d", static_cast<int>(value)); }
