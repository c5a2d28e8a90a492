// A float value that a step editor moves in whole steps from 0 to a bound,
// wrapping at both ends (0 down gives the bound, the bound up gives 0), and
// shows cut to a whole number.
#pragma once
#include <cstdint>

#include "menu/row_text.h"

void StepWholeValue(float& value, float bound, std::int32_t direction);
void ShowWholeValue(RowText& out, float value);
