// A game answer that several rows of one menu section need: asked of the
// game at its first use in a run of the section and reused for the rest of
// that run, so that the game is not asked the same question once per row.
// Outside a run every use asks again.
#pragma once
#include "host/game_addr.h"

template <GameAddr (*Ask)()>
class AskedOncePerRun {
public:
    static GameAddr Get() {
        if (!active_) return Ask();
        if (!known_) {
            value_ = Ask();
            known_ = true;
        }
        return value_;
    }

    // One run of the section, while it is in scope.
    class Run {
    public:
        Run() {
            active_ = true;
            known_ = false;
        }
        ~Run() { active_ = false; }
        Run(const Run&) = delete;
        Run& operator=(const Run&) = delete;
    };

private:
    static inline bool active_ = false;
    static inline bool known_ = false;
    static inline GameAddr value_ = 0;
};
