/*
 * Maps each menu row to keys of the "Teleports" section and converts their text to and from
 * floats. The readers take an IniFile whose section SelectSavedTeleports has already selected; the
 * writer selects the section itself with UseSection.
 */
#include "actions/saved_teleports_file.h"

#include <cmath>
#include <cstdlib>

#include "files/ini_file.h"

namespace {

constexpr const char* kTeleportSection = "Teleports";
// A missing coordinate reads as this text, so it parses to 0.
constexpr const char* kMissingCoordinate = "0.0";

// Rows count from 0 and slots from 1: row 0 with field "X" gives the key "TP1X".
std::string SlotKey(std::int32_t row, const char* field) { return "TP" + std::to_string(row + 1) + field; }

// The longest numeric prefix after leading blanks; none when there is no
// number or it is not finite ("nan", "inf", "1e999").
std::optional<float> ParseCoordinate(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    const float value = std::strtof(begin, &end);
    // Text with no number leaves end at begin; an overflowing value such as "1e999" comes back
    // infinite and is rejected here.
    if (end == begin || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

bool SelectSavedTeleports(IniFile& ini) { return ini.SelectSection(kTeleportSection); }

std::string SavedTeleportName(const IniFile& ini, std::int32_t row) { return ini.Get(SlotKey(row, "Name"), ""); }

std::optional<WorldPoint> SavedTeleportPosition(const IniFile& ini, std::int32_t row) {
    const auto x = ParseCoordinate(ini.Get(SlotKey(row, "X"), kMissingCoordinate));
    const auto y = ParseCoordinate(ini.Get(SlotKey(row, "Y"), kMissingCoordinate));
    const auto z = ParseCoordinate(ini.Get(SlotKey(row, "Z"), kMissingCoordinate));
    if (!x || !y || !z) return std::nullopt;
    return WorldPoint{*x, *y, *z};
}

void WriteSavedTeleport(IniFile& ini, std::int32_t row, const WorldPoint& at) {
    ini.UseSection(kTeleportSection);
    // std::to_string writes six decimals, e.g. 12.5f as "12.500000", which ParseCoordinate reads
    // back.
    ini.Set(SlotKey(row, "X"), std::to_string(at.x));
    ini.Set(SlotKey(row, "Y"), std::to_string(at.y));
    ini.Set(SlotKey(row, "Z"), std::to_string(at.z));
}
