// The "Time & Weather" category: the time presets and freeze, the minute
// editor, the time scale, the weather list, the negative-time and
// keep-weather switches, and seven fields of the game's clock edited in place.
#include <iterator>

#include "actions/page_codes.h"
#include "actions/time_weather_actions.h"
#include "catalogues/weather_names.h"
#include "host/memory.h"
#include "host/records/game_clock.h"
#include "menu/category_section.h"
#include "menu/menu_categories.h"
#include "state/feature_toggles.h"
#include "state/menu_state.h"
#include "state/settings.h"

namespace {

constexpr ListRow kPresetRows[] = {"12:00", "7:00", "0:00", "21:00", "Freeze Time", "Unfreeze Time"};

constexpr std::int32_t kMinutesPerHour = 60;
constexpr std::int32_t kHoursPerDay = 24;

// "Manual": the time minute by minute, carrying into the hours. With
// NegativeTime on, the minutes of hour 0 run below 0 without end.
void StepManualTime(std::int32_t direction) {
    std::int32_t& hour = EditValues.ClockHour;
    std::int32_t& minute = EditValues.ClockMinute;
    if (direction == 0) {
        hour = Settings.FreezeHour;
        minute = Settings.FreezeMin;
        return;
    }
    const bool negativeTime = FeatureToggles.NegativeTime != 0;
    std::int32_t m = minute + direction;
    std::int32_t h = hour;
    if (m == kMinutesPerHour) {
        m = 0;
        ++h;
    } else if (m == -1 && !(negativeTime && h == 0)) {
        m = kMinutesPerHour - 1;
        --h;
    }
    if (h == -1) {
        if (!negativeTime) {
            h = kHoursPerDay - 1;
            m = kMinutesPerHour - 1;
        }
    } else if (h == kHoursPerDay) {
        h = 0;
        m = 0;
    }
    hour = h;
    minute = m;
    Settings.FreezeHour = h;
    Settings.FreezeMin = m;
    SetTimeOfDay(h, m);
}

void ShowManualTime(RowText& out) { FormatRow(out, "%d:%d", EditValues.ClockHour, EditValues.ClockMinute); }

constexpr double kTimescaleLadder[] = {0.001, 0.01, 0.1, 0.5, 0.75, 1.0, 1.25, 1.5, 1.75, 2.0};

// "Set Timescale": one rung of the ladder down or up; the ends and values off
// the ladder stay. The game is given the scale on every step.
void StepTimescale(std::int32_t direction) {
    if (direction == 0) return;
    double& scale = EditValues.Timescale;
    const std::size_t last = std::size(kTimescaleLadder) - 1;
    for (std::size_t rung = 0; rung <= last; ++rung) {
        if (scale != kTimescaleLadder[rung]) continue;
        if (direction < 0 && rung > 0) scale = kTimescaleLadder[rung - 1];
        else if (direction > 0 && rung < last) scale = kTimescaleLadder[rung + 1];
        break;
    }
    SetTimeScale(scale);
}

void ShowTimescale(RowText& out) { FormatRow(out, "%f", EditValues.Timescale); }

// The game's clock fields that column 2 shows and steps in place, each in its
// own width (stepping wraps within it).
enum class FieldWidth { U8, U16, S32 };
struct ClockField {
    const char* label;
    GameAddr address;
    FieldWidth width;
};
constexpr ClockField kClockFields[] = {
    {"Current Day", game_clock::kCurrentDay, FieldWidth::U8},
    {"Second", game_clock::kSecond, FieldWidth::U16},
    {"Minute", game_clock::kMinute, FieldWidth::U8},
    {"Hours", game_clock::kHour, FieldWidth::U8},
    {"Day", game_clock::kDay, FieldWidth::U8},
    {"Month", game_clock::kMonth, FieldWidth::U8},
    {"Clock Speed", game_clock::kClockSpeed, FieldWidth::S32},
};

std::int32_t ReadClockField(const ClockField& field) {
    switch (field.width) {
    case FieldWidth::U8: return host::Read<std::uint8_t>(field.address);
    case FieldWidth::U16: return host::Read<std::uint16_t>(field.address);
    case FieldWidth::S32: break;
    }
    return host::Read<std::int32_t>(field.address);
}

void WriteClockField(const ClockField& field, std::int32_t value) {
    switch (field.width) {
    case FieldWidth::U8: host::Write<std::uint8_t>(field.address, static_cast<std::uint8_t>(value)); return;
    case FieldWidth::U16: host::Write<std::uint16_t>(field.address, static_cast<std::uint16_t>(value)); return;
    case FieldWidth::S32: break;
    }
    host::Write<std::int32_t>(field.address, value);
}

template <std::size_t Field>
void StepClockField(std::int32_t direction) {
    if (direction == 0) return;
    const ClockField& field = kClockFields[Field];
    // In unsigned arithmetic, so that the largest value stepped up wraps to the smallest.
    const auto stepped = static_cast<std::uint32_t>(ReadClockField(field)) + static_cast<std::uint32_t>(direction);
    WriteClockField(field, static_cast<std::int32_t>(stepped));
}

template <std::size_t Field>
void ShowClockField(RowText& out) {
    const ClockField& field = kClockFields[Field];
    FormatRow(out, "%s: %d", field.label, ReadClockField(field));
}

// A clock field's entry: its label shows the value, the step editor steps it
// by exactly one and draws nothing in column 3.
template <std::size_t Field>
constexpr MenuEntry ClockEntry() {
    return {LiveText(ShowClockField<Field>), StepEditorPage{.step = StepClockField<Field>, .test = StepTest::ExactlyOne}};
}

constexpr MenuEntry kTimeWeatherEntries[] = {
    {"Preset", FixedListPage{.code = kPageTimePresets, .rows = kPresetRows}},
    {"Manual", StepEditorPage{.code = kNoPage, .step = StepManualTime, .show = ShowManualTime,
                              .test = StepTest::ExactlyOne}},
    {"Set Timescale", StepEditorPage{.code = kNoPage, .step = StepTimescale, .show = ShowTimescale,
                                     .test = StepTest::ExactlyOne}},
    {"Weather", ListWindowPage{.code = kPageWeather, .position = &ListPositions.WeatherSel,
                               .last = &kWeatherListLast, .name = WeatherName}},
    {SwitchText("Negative Time On", "Negative Time Off", &FeatureToggles.NegativeTime),
     ImmediateEntryPage{.flag = &FeatureToggles.NegativeTime}},
    {SwitchText("Keep Set Weather On", "Keep Set Weather Off", &Settings.FreezeWeather),
     ImmediateEntryPage{.flag = &Settings.FreezeWeather}},
    ClockEntry<0>(), ClockEntry<1>(), ClockEntry<2>(), ClockEntry<3>(),
    ClockEntry<4>(), ClockEntry<5>(), ClockEntry<6>(),
};

}  // namespace

constinit const CategorySection TimeWeatherSection{.entries = kTimeWeatherEntries};
