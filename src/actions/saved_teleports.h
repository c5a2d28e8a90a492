// The fifty saved teleports: the section "Teleports" of the settings file.
// Slot n (1..50) is row n - 1 of the menu pages and keeps its position in the
// keys TPnX, TPnY and TPnZ and its label in TPnName, which only the player
// writes, with a text editor.
#pragma once
#include <cstdint>
#include <string>

class IniFile;

constexpr std::int32_t kSavedTeleportSlots = 50;

// Selects the section in a settings file already read; false when it has none.
bool SelectSavedTeleports(IniFile& ini);
// The label of row `row`; empty when its key is missing.
std::string SavedTeleportName(const IniFile& ini, std::int32_t row);

// 51: on "Saved Teleports" (SelSub 2) the player goes to the slot of row
// SelItem; on "Save Coords to Slot" his position is saved into it.
void RunSavedTeleports();
