/*
 * Creates an armed ped at the player's position and keeps sending it after the player until its
 * health drops to kDownHealth. The shared TagPed handle links the calls. SpawnTagPed sets it.
 * CurrentTagPed turns it back into a ped on every call and resets it to kNoHandle once the game no
 * longer holds that ped. UpdateTagPed therefore gives 0 until a spawn succeeds and again after the
 * ped is gone.
 */
#include "actions/tag_ped_actions.h"

#include "actions/entity_position.h"
#include "actions/player_ped.h"
#include "actions/pool_handles.h"
#include "actions/script_commands.h"
#include "host/memory.h"
#include "host/records/entity.h"
#include "host/routines.h"
#include "host/script.h"

const char* const kTagPedCheatCode = "QUIETLANTERNMAKESNOISE";

namespace {

constexpr std::int32_t kPedType = 4;
constexpr std::int32_t kPedModel = 0;
constexpr std::uint16_t kFullAccuracy = 0xFFFF;
constexpr std::int32_t kWeaponModel = 355;
constexpr std::int32_t kWeaponType = 30;
constexpr std::int32_t kRounds = 10000;
constexpr float kDownHealth = 1.0f;

// The tag ped while the game still holds it; a ped the game has removed is
// forgotten.
GameAddr CurrentTagPed() {
    if (TagPed == kNoHandle) return 0;
    const GameAddr ped = PedAtHandle(TagPed);
    // Forgetting the handle here means later calls stop at the kNoHandle test without another
    // lookup.
    if (ped == 0) TagPed = kNoHandle;
    return ped;
}

}  // namespace

void TagPedAttack(GameAddr ped) {
    const GameAddr tagPed = CurrentTagPed();
    if (tagPed == 0 || ped == 0) return;
    host::RunScriptCommand(cmd::kPedAttacksPed, host::Ped(tagPed), host::Ped(ped));
}

void SpawnTagPed() {
    const GameAddr player = PlayerPed();
    if (player == 0) return;
    // From the ped record: the game's position command would give the
    // vehicle's position while the player sits in one.
    const WorldPoint at = EntityPosition(player);
    GameAddr ped = 0;
    host::RunScriptCommand(cmd::kCreatePed, host::Int(kPedType), host::Int(kPedModel), host::Float(at.x),
                           host::Float(at.y), host::Float(at.z), host::OutPed(&ped));
    // When the created ped yields no handle, TagPed stays kNoHandle and nothing below touches the
    // ped.
    TagPed = PedHandleOf(ped);
    if (TagPed == kNoHandle) return;
    host::Write(ped + ped::kAccuracyWord, kFullAccuracy);
    host::Write(ped + ped::kCombatByte, std::uint8_t{0});
    // The weapon model is requested and loaded before the give command runs.
    host::RequestModel(kWeaponModel, 0);
    host::LoadRequestedModels(0);
    host::RunScriptCommand(cmd::kGiveWeapon, host::Ped(ped), host::Int(kWeaponType), host::Int(kRounds));
    TagPedAttack(PlayerPed());
}

GameAddr UpdateTagPed() {
    const GameAddr ped = CurrentTagPed();
    if (ped == 0) return 0;
    // Above 1.0 the attack order is issued again. At 1.0 or below (e.g. 0.5) health is forced to 0
    // and the down command runs. TagPed is not cleared, so this repeats on each call while the
    // game still holds the ped.
    if (host::Read<float>(ped + ped::kHealth) > kDownHealth) {
        TagPedAttack(PlayerPed());
    } else {
        host::Write(ped + ped::kHealth, 0.0f);
        host::RunScriptCommand(cmd::kTagPedDown, host::Ped(ped));
    }
    return ped;
}
