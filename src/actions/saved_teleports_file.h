// The fifty saved teleports in the settings file, section "Teleports": slot n
// (1..50) is row n - 1 of the menu pages and keeps its position in the keys
// TPnX, TPnY and TPnZ and its label in TPnName, which only the player writes,
// with a text editor.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "actions/spawners.h"

class IniFile;

constexpr std::int32_t kSavedTeleportSlots = 50;

// Selects the section in a settings file already read; false when it has none.
bool SelectSavedTeleports(IniFile& ini);
// The label of row `row`; empty when its key is missing.
std::string SavedTeleportName(const IniFile& ini, std::int32_t row);
// The position of row `row` in the selected section (a missing coordinate
// reads as 0); none when a coordinate is no finite number.
std::optional<WorldPoint> SavedTeleportPosition(const IniFile& ini, std::int32_t row);
// Writes a position into row `row`, using the section first.
void WriteSavedTeleport(IniFile& ini, std::int32_t row, const WorldPoint& at);
