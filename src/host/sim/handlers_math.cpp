// The script interpreter's sine and cosine of an angle in degrees, and its
// random numbers.
#include <cmath>
#include <numbers>

#include "host/sim/game.h"
#include "host/sim/handler_groups.h"

namespace sim {

namespace {

std::uint32_t g_randomState = 1;

float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }

void RegisterMathHandlers(Game& game) {
    g_randomState = 1;
    // sine: degrees; gives the value
    game.SetScriptHandler(0x02F6, [](Game&, ScriptCall& call) {
        call.SetFloat(1, std::sin(Radians(call.Float(0))));
        return true;
    });
    // cosine: degrees; gives the value
    game.SetScriptHandler(0x02F7, [](Game&, ScriptCall& call) {
        call.SetFloat(1, std::cos(Radians(call.Float(0))));
        return true;
    });
    // random float: lowest, highest; gives a number in between, from a
    // sequence that starts the same in every game
    game.SetScriptHandler(0x0208, [](Game&, ScriptCall& call) {
        g_randomState = g_randomState * 1103515245u + 12345u;
        const float unit = static_cast<float>((g_randomState >> 8) & 0xFFFF) / 65535.0f;
        const float low = call.Float(0), high = call.Float(1);
        call.SetFloat(2, low + (high - low) * unit);
        return true;
    });
}

const HandlerGroupRegistration kMathHandlers(RegisterMathHandlers);

}  // namespace

}  // namespace sim
