// A cutscene asked for by the cutscene pages and played by the per-frame
// effects until it ends.
#pragma once
#include <cstdint>

struct CutsceneStateRecord {
    // The player's area code taken before a cutscene page overwrites it for
    // the cutscene; -1 when no request has taken it. The per-frame effects
    // restore this one when the cutscene ends.
    std::int32_t AreaBeforeRequest = -1;
    std::uint8_t CutscenePlaying = 0;
    std::int32_t CutsceneSavedArea = 0;
};

extern CutsceneStateRecord CutsceneState;
