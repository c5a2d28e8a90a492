#include "actions/time_weather_actions.h"

#include <iterator>

#include "actions/script_commands.h"
#include "common/messages.h"
#include "host/script.h"
#include "state/menu_state.h"
#include "state/settings.h"

namespace {

constexpr std::int32_t kKeepHour = -1;

// The rows of "Preset": a full hour to set, or the freeze switched on or off
// (at the full hour already held).
struct TimePreset {
    std::int32_t hour;           // kKeepHour: the freeze rows
    std::uint8_t freezeTime;     // the freeze rows' new FreezeTime
    const char* message;         // null: none
};
constexpr TimePreset kTimePresets[] = {
    {12, 0, nullptr}, {7, 0, nullptr}, {0, 0, nullptr}, {21, 0, nullptr},
    {kKeepHour, 1, "Time Freezed"}, {kKeepHour, 0, "Time Unfreezed"},
};

}  // namespace

void SetTimeOfDay(std::int32_t hours, std::int32_t minutes) {
    host::RunScriptCommand(cmd::kSetTimeOfDay, host::Int(hours), host::Int(minutes));
}

void SetTimeScale(double scale) {
    host::RunScriptCommand(cmd::kSetTimeScale, host::Float(static_cast<float>(scale)));
}

void RunTimePresets() {
    const std::int32_t row = MenuState.SelItem;
    if (row < 0 || row >= static_cast<std::int32_t>(std::size(kTimePresets))) return;
    const TimePreset& preset = kTimePresets[row];
    Settings.FreezeMin = 0;
    if (preset.hour == kKeepHour) {
        Settings.FreezeTime = preset.freezeTime;
    } else {
        Settings.FreezeHour = preset.hour;
        SetTimeOfDay(preset.hour, 0);
    }
    if (preset.message) ShowMessage(preset.message);
}

void RunWeather() {
    const std::int32_t weather = ListPositions.WeatherSel;
    host::RunScriptCommand(cmd::kForceWeather, host::Int(weather));
    Settings.FreezeWeatherTo = weather;
    ShowFormattedMessage("Weather %d set", weather);
}
