// The rainbow menu colours: three counters moved one step per frame through
// six phases, written into the second text colour in the rainbow modes.
#include <cstdint>

#include "actions/frame_effect_steps.h"
#include "state/menu_state.h"
#include "state/settings.h"

namespace {

constexpr std::int32_t kRainbow = 9;
constexpr std::int32_t kFastRainbow = 10;
constexpr std::int32_t kPhaseCount = 6;
constexpr std::uint32_t kOpaque = 0xFF000000;

std::int32_t RainbowPhase = 0;
std::int32_t RainbowBlue = 0;
std::int32_t RainbowGreen = 0;
std::int32_t RainbowRed = 0;

struct PhaseRule {
    std::int32_t* counter;
    std::int32_t step;
    std::int32_t bound;
};

const PhaseRule kPhases[kPhaseCount] = {
    {&RainbowBlue, +1, 255}, {&RainbowGreen, -1, 0}, {&RainbowRed, +1, 255},
    {&RainbowBlue, -1, 0},   {&RainbowGreen, +1, 255}, {&RainbowRed, -1, 0},
};

// Moves the phase's counter by one; at its bound, passes on to the next phase
// within the same step, but the end of the last phase ends the step.
void StepOnce() {
    while (true) {
        const PhaseRule& rule = kPhases[RainbowPhase];
        if (*rule.counter != rule.bound) {
            *rule.counter += rule.step;
            return;
        }
        RainbowPhase = (RainbowPhase + 1) % kPhaseCount;
        if (RainbowPhase == 0) return;
    }
}

}  // namespace

bool RainbowModeOn() { return MenuState.MenuColorMode > kRainbow - 1; }

void StepRainbow() {
    const std::int32_t mode = MenuState.MenuColorMode;
    if (!RainbowModeOn()) return;
    StepOnce();
    if (mode == kFastRainbow) StepOnce();
    if (mode == kRainbow || mode == kFastRainbow)
        Settings.TextColor2 = kOpaque + static_cast<std::uint32_t>(RainbowRed) * 65536u +
                              static_cast<std::uint32_t>(RainbowGreen) * 256u + static_cast<std::uint32_t>(RainbowBlue);
}
