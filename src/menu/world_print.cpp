#include "menu/world_print.h"

#include "host/memory.h"
#include "host/records/entity.h"
#include "host/records/model_info.h"
#include "host/routines.h"

namespace {

constexpr int kLabelFontStyle = 1;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kBlack = 0xFF000000;
constexpr float kLineWidth = 9999.0f;
constexpr float kNearDistance = 5.0f;
constexpr float kHiddenBelow = 0.01f;
constexpr float kSmallest = 0.25f;

static_assert(kModelNameSize > model_info::kNameMax);

}  // namespace

host::GameTextStyle LabelStyle(float size) { return {kLabelFontStyle, size, size, kWhite, kBlack, kLineWidth}; }

bool ProjectLabelPoint(const float point[3], float screen[3], float& factor) {
    float sizeX = 0.0f, sizeY = 0.0f;
    if (!host::ProjectToScreen(point, screen, &sizeX, &sizeY)) return false;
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
    for (std::uint32_t k = 0; k < 3; ++k) out[k] = host::Read<float>(at + 4 * k);
}

bool ModelName(std::uint16_t model, char* out) {
    const GameAddr info = host::ModelInfo(model);
    if (info == 0) return false;
    std::uint32_t length = 0;
    while (length < model_info::kNameMax) {
        const auto c = host::Read<char>(info + model_info::kName + length);
        if (c == '\0') break;
        out[length++] = c;
    }
    out[length] = '\0';
    return true;
}
