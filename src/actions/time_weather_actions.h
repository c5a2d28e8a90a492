// The actions of "Time & Weather": the time presets and the time freeze (page
// 21), the weather (page 22), and the game's clock and time scale that the
// menu's editors set.
#pragma once
#include <cstdint>

// 21 "Preset", by SelItem.
void RunTimePresets();
// 22 "Weather": the weather at WeatherSel, forced now and kept for "Keep Set Weather".
void RunWeather();

void SetTimeOfDay(std::int32_t hours, std::int32_t minutes);
void SetTimeScale(double scale);
