// Fields of the report any category may need: the pool each entity's handle
// belongs to, the vehicles' flags, speed and dirt, and in "state" the edit
// values, the text buffers, the saved car and the menu font.
#include <cmath>
#include <cstring>

#include "host/records/entity.h"
#include "plugin/plugin_view.h"
#include "report_fields.h"

using nlohmann::json;

namespace {

void AddPoolVehicleFields(const sim::Game& game, GameAddr entity, sim::Pool pool, json& entry) {
    static const char* const kPoolNames[] = {"ped", "vehicle", "building", "object"};
    entry["pool"] = kPoolNames[static_cast<int>(pool)];
    if (pool != sim::Pool::Vehicle) return;
    const sim::Memory& mem = game.Mem();
    entry["flags"] = mem.Get<std::uint8_t>(entity + vehicle::kFlags3);
    const sim::Vec3 move{mem.Get<float>(entity + entity::kMoveSpeed), mem.Get<float>(entity + entity::kMoveSpeed + 4),
                         mem.Get<float>(entity + entity::kMoveSpeed + 8)};
    entry["moveSpeed"] = json::array({move.x, move.y, move.z});
    entry["speed"] = std::sqrt(move.x * move.x + move.y * move.y + move.z * move.z);
    entry["dirt"] = mem.Get<float>(entity + vehicle::kDirtLevel);
}

// A text buffer up to its first zero byte (all of it when there is none).
std::string Buffer(const char* text, std::size_t size) { return std::string(text, strnlen(text, size)); }

void AddEditState(const sim::Game& game, const PluginView& view, json& state) {
    const EditValuesRecord& e = *view.editValues;
    state["editValues"] = {
        {"SkillValue", e.SkillValue}, {"StatValue", e.StatValue}, {"MissionNumber", e.MissionNumber},
        {"InteriorId", e.InteriorId}, {"WeaponStateChoice", e.WeaponStateChoice},
        {"WeaponSlotChoice", e.WeaponSlotChoice}, {"ResolvedWeaponSlot", e.ResolvedWeaponSlot},
        {"HudColorIndex", e.HudColorIndex}, {"SoundId", e.SoundId}, {"ClothesBodyPart", e.ClothesBodyPart},
        {"ClockHour", e.ClockHour}, {"ClockMinute", e.ClockMinute}, {"Timescale", e.Timescale},
        {"HandlingCarName", Buffer(e.HandlingCarName, sizeof e.HandlingCarName)},
        {"EditedWeaponType", e.EditedWeaponType}, {"EditedWeaponSkill", e.EditedWeaponSkill},
    };
    const TextInputsRecord& t = *view.textInputs;
    state["textInputs"] = {
        {"IplNameInput", Buffer(t.IplNameInput, kTextInputSize)},
        {"CustomModelInput", Buffer(t.CustomModelInput, kTextInputSize)},
        {"CustomPedInput", Buffer(t.CustomPedInput, kTextInputSize)},
        {"SpecialModelInput", Buffer(t.SpecialModelInput, kTextInputSize)},
        {"CutsceneInput", Buffer(t.CutsceneInput, kTextInputSize)},
        {"ObjectNameInput", Buffer(t.ObjectNameInput, kTextInputSize)},
        {"ClothesTextureInput", Buffer(t.ClothesTextureInput, kTextInputSize)},
        {"ClothesModelInput", Buffer(t.ClothesModelInput, kTextInputSize)},
    };
    state["savedCar"] = *view.savedCar;
    // The menu font the plug-in holds now (the game-font build holds none).
    json font = nullptr;
    for (const sim::FontRecord& record : game.Fonts())
        if (!record.released) font = {{"face", record.face}, {"height", record.height}, {"weight", record.weight}};
    state["font"] = font;
}

const EntityFieldsRegistration kPoolVehicleFields{AddPoolVehicleFields};
const StateFieldsRegistration kEditState{AddEditState};

}  // namespace
