// The script interpreter's sine and cosine of an angle in degrees.
#include <cmath>
#include <numbers>

#include "host/sim/game.h"
#include "host/sim/handler_groups.h"

namespace sim {

namespace {

float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }

void RegisterMathHandlers(Game& game) {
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
}

const HandlerGroupRegistration kMathHandlers(RegisterMathHandlers);

}  // namespace

}  // namespace sim
