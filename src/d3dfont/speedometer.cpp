// The Direct3D-font build's speed read-out: the player's vehicle's speed as a
// whole number, 50 units from the right edge and 100 from the bottom.
#include "menu/speedometer.h"

#include <cstdint>
#include <cstdio>

#include "host/records/entity.h"
#include "host/routines.h"
#include "host/text.h"
#include "menu/world_print.h"
#include "state/feature_toggles.h"

namespace {

constexpr float kSpeedScale = 175.0f;
constexpr float kSpeedFromRight = 50.0f;
constexpr float kSpeedFromBottom = 100.0f;

}  // namespace

void DrawSpeedometer() {
    if (FeatureToggles.SpeedometerOn == 0) return;
    const GameAddr vehicle = host::FindPlayerVehicle(-1, true);
    if (vehicle == 0) return;
    const auto speed = static_cast<std::int32_t>(host::VectorLength(vehicle + entity::kMoveSpeed) * kSpeedScale);
    char text[16];
    std::snprintf(text, sizeof text, "%d", static_cast<int>(speed));
    host::PrintCornerText(text, kSpeedFromRight, kSpeedFromBottom, LabelStyle(1.0f));
}
