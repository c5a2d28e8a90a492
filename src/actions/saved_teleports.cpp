#include "actions/saved_teleports.h"

#include <cmath>
#include <cstdlib>
#include <optional>

#include "actions/entity_position.h"
#include "actions/player_ped.h"
#include "actions/script_commands.h"
#include "core/ini_file.h"
#include "core/messages.h"
#include "host/script.h"
#include "state/menu_state.h"
#include "state/settings.h"

namespace {

constexpr const char* kTeleportSection = "Teleports";
constexpr std::int32_t kSavedTeleportsEntry = 2;  // column 2 of "Teleporting"; the other entry saves
constexpr const char* kMissingCoordinate = "0.0";

std::string SlotKey(std::int32_t row, const char* field) { return "TP" + std::to_string(row + 1) + field; }

// The longest numeric prefix after leading blanks; none when there is no
// number or it is not finite ("nan", "inf", "1e999").
std::optional<float> ParseCoordinate(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    const float value = std::strtof(begin, &end);
    if (end == begin || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<WorldPoint> SavedPosition(const IniFile& ini, std::int32_t row) {
    const auto x = ParseCoordinate(ini.Get(SlotKey(row, "X"), kMissingCoordinate));
    const auto y = ParseCoordinate(ini.Get(SlotKey(row, "Y"), kMissingCoordinate));
    const auto z = ParseCoordinate(ini.Get(SlotKey(row, "Z"), kMissingCoordinate));
    if (!x || !y || !z) return std::nullopt;
    return WorldPoint{*x, *y, *z};
}

void LoadSlot(std::int32_t row) {
    IniFile ini(true, kSettingsFileName);
    if (!SelectSavedTeleports(ini)) return;
    const std::optional<WorldPoint> to = SavedPosition(ini, row);
    const GameAddr player = PlayerPed();
    if (!to || !player) return;
    host::RunScriptCommand(cmd::kSetPedPosition, host::Ped(player), host::Float(to->x), host::Float(to->y),
                           host::Float(to->z));
}

void SaveSlot(std::int32_t row) {
    const GameAddr player = PlayerPed();
    if (!player) return;
    const WorldPoint at = EntityPosition(player);
    IniFile ini(true, kSettingsFileName);
    ini.UseSection(kTeleportSection);
    ini.Set(SlotKey(row, "X"), std::to_string(at.x));
    ini.Set(SlotKey(row, "Y"), std::to_string(at.y));
    ini.Set(SlotKey(row, "Z"), std::to_string(at.z));
    ShowMessage(ini.Save() ? "Saved" : "Save failed");
}

}  // namespace

bool SelectSavedTeleports(IniFile& ini) { return ini.SelectSection(kTeleportSection); }

std::string SavedTeleportName(const IniFile& ini, std::int32_t row) { return ini.Get(SlotKey(row, "Name"), ""); }

void RunSavedTeleports() {
    const std::int32_t row = MenuState.SelItem;
    if (row < 0 || row >= kSavedTeleportSlots) return;
    if (MenuState.SelSub == kSavedTeleportsEntry) LoadSlot(row);
    else SaveSlot(row);
}
