/*
 * Reads game records at fixed offsets to answer the small questions the per-frame effects ask: a
 * ped's current weapon slot and type, a vehicle's class through the model-information table,
 * whether a ped is in a vehicle, and the local pad. CurrentWeaponType builds on CurrentWeaponSlot.
 * StretchTargetRange writes into the weapon-information records the host returns.
 */
#include "actions/frame_effect_helpers.h"

#include "actions/script_commands.h"
#include "host/memory.h"
#include "host/records/entity.h"
#include "host/records/game_globals.h"
#include "host/records/model_info.h"
#include "host/routines.h"
#include "host/script.h"

namespace {

constexpr std::int8_t kSkillCount = 3;

}  // namespace

GameAddr CurrentWeaponSlot(GameAddr ped) {
    const auto slot = host::Read<std::uint8_t>(ped + ped::kCurrentWeaponSlot);
    // Slot records sit one after another, so slot 2 is two kWeaponSlotSize strides past
    // kWeaponSlots in the ped.
    return ped + ped::kWeaponSlots + ped::kWeaponSlotSize * slot;
}

std::int32_t CurrentWeaponType(GameAddr ped) {
    return host::Read<std::int32_t>(CurrentWeaponSlot(ped) + ped::kWeaponSlotType);
}

bool VehicleClassOf(GameAddr vehicle, std::int32_t& vehicleClass) {
    const auto model = host::Read<std::uint16_t>(vehicle + entity::kModelIndex);
    // Model numbers past the table are rejected before its 4-byte entries are indexed; an empty
    // entry also gives false and leaves vehicleClass unchanged.
    if (model >= model_info::kTableSize) return false;
    const auto info = host::Read<GameAddr>(model_info::kTable + 4u * model);
    if (info == 0) return false;
    vehicleClass = host::Read<std::int32_t>(info + model_info::kVehicleClass);
    return true;
}

bool PedInAnyVehicle(GameAddr ped) { return host::RunScriptCommand(cmd::kPedInAnyVehicle, host::Ped(ped)); }

void StretchTargetRange(std::int32_t weaponType) {
    for (std::int8_t skill = 0; skill < kSkillCount; ++skill) {
        const GameAddr info = host::GetWeaponInfo(weaponType, skill);
        if (info == 0) continue;
        host::Write(info + game::kWeaponInfoTargetRange, host::Read<std::uint32_t>(info + game::kWeaponInfoWeaponRange));
    }
}

GameAddr PlayerInfoRecord(std::uint32_t player) { return game::kPlayerInfo + game::kPlayerInfoSize * player; }

GameAddr LocalPad() {
    const GameAddr local = host::FindPlayerPed(-1);
    return local == 0 ? 0 : host::PadOfPed(local);
}
