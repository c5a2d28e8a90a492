// The game's cutscenes for the "Cutscene List" page: the row labels, and the
// name and area of the cutscene at `CutsceneSel`.
#pragma once
#include <cstdint>

// The last position of the cutscene list.
constexpr std::int32_t kCutsceneListLast = 156;

// The text the list row at a position shows; "INTRO1A" where the list has no
// entry.
const char* CutsceneLabel(std::int32_t position);

// The game's name of the cutscene at `CutsceneSel`; "INTRO1A" where the list
// has no entry.
const char* SelectedCutsceneName();

// The area the cutscene at `CutsceneSel` plays in: 14 for the first one
// (exactly position 0), else 0.
std::int32_t SelectedCutsceneArea();
