/*
 * Places labels in the game's font at world points, shrinking them with distance, and reads entity
 * positions and model names from game memory. PrintWorldText takes a screen point and a scale from
 * ProjectLabelPoint, and LabelStyle turns the scale into a text style.
 */
#include "menu/world_print.h"

#include "host/memory.h"
#include "host/records/entity.h"
#include "host/records/model_info.h"
#include "host/routines.h"

namespace {

constexpr float kNearDistance = 5.0f;
constexpr float kHiddenBelow = 0.01f;
constexpr float kSmallest = 0.25f;

static_assert(kModelNameSize > model_info::kNameMax);

}  // namespace

bool ProjectLabelPoint(const float point[3], float screen[3], float& factor) {
    float sizeX = 0.0f, sizeY = 0.0f;
    if (!host::ProjectToScreen(point, screen, &sizeX, &sizeY)) return false;
    // The factor is 5 over the third screen coordinate: 10 gives 0.5, 2 gives 2.5 (clamped to 1),
    // 40 gives 0.125 (raised to 0.25), and 1000 gives 0.005, which hides the label.
    factor = kNearDistance / screen[2];
    if (factor > 1.0f) {
        factor = 1.0f;
    } else if (factor < kHiddenBelow) {
        return false;
    } else if (factor < kSmallest) {
        factor = kSmallest;
    }
    return true;
}

void PrintWorldText(const char* text, const float point[3]) {
    float screen[3];
    float factor = 0.0f;
    if (!ProjectLabelPoint(point, screen, factor)) return;
    host::PrintScreenText(text, screen[0], screen[1], 0.0f, 0.0f, LabelStyle(factor));
}

void EntityPosition(GameAddr entity, float out[3]) {
    const auto matrix = host::Read<GameAddr>(entity + entity::kMatrixPtr);
    const GameAddr at = matrix != 0 ? matrix + entity::kMatrixPos : entity + entity::kPlacementPos;
    host::ReadMemory(at, out, 3 * sizeof(float));
}

bool ModelName(std::uint16_t model, char* out) {
    const GameAddr info = host::ModelInfo(model);
    if (info == 0) return false;
    host::ReadMemory(info + model_info::kName, out, model_info::kNameMax);
    // Bytes read from game memory need not end in a terminator, so one is written after the last
    // byte read.
    out[model_info::kNameMax] = '\0';
    return true;
}
