/*
 * Carries out the god-mode steps on a ped. The special mode sets health through script commands
 * and sets or clears the ped's collision proof. The always mode reads, changes and writes back one
 * bit of the ped's player-information flags; its off path also clears the proofs and runs the
 * game's always-god switch command before setting that bit.
 */
#include "actions/god_modes.h"

#include <cstdint>

#include "actions/script_commands.h"
#include "host/memory.h"
#include "host/records/game_globals.h"
#include "host/routines.h"
#include "host/script.h"

namespace {

// Health the ped is given when the special mode is switched off.
constexpr std::int32_t kSpecialGodHealthOff = 200;
constexpr std::int32_t kSpecialGodPlayerHealth = 300;

// Collision is the fourth of the five proof arguments, and each call writes 0 to the other four,
// so it also clears any proof set elsewhere.
void SetProofs(GameAddr ped, std::int32_t collision) {
    host::RunScriptCommand(cmd::kSetPedProofs, host::Ped(ped), host::Int(0), host::Int(0), host::Int(0),
                           host::Int(collision), host::Int(0));
}

// Sets or clears the "Always God Mode" bit of the ped's player-information
// record; a ped without one is left alone.
void SetAlwaysGodBit(GameAddr ped, bool set) {
    const GameAddr info = host::PlayerInfoOfPed(ped);
    if (info == 0) return;
    // Read-modify-write of the whole flags word, so every other bit keeps its value.
    const GameAddr flagsAt = info + game::kPlayerInfoFlags;
    const auto flags = host::Read<std::uint32_t>(flagsAt);
    host::Write<std::uint32_t>(flagsAt, set ? flags | game::kPlayerInfoAlwaysGodBit
                                            : flags & ~game::kPlayerInfoAlwaysGodBit);
}

}  // namespace

void SpecialGodOn(GameAddr player) {
    host::RunScriptCommand(cmd::kPlayerHealth, host::Int(0), host::Int(kSpecialGodPlayerHealth));
    SetProofs(player, 1);
}

void SpecialGodOff(GameAddr player) {
    host::RunScriptCommand(cmd::kSetPedHealth, host::Ped(player), host::Int(kSpecialGodHealthOff));
    SetProofs(player, 0);
}

void AlwaysGodOn(GameAddr player) { SetAlwaysGodBit(player, false); }

void AlwaysGodOff(GameAddr player) {
    SetProofs(player, 0);
    host::RunScriptCommand(cmd::kAlwaysGodSwitch, host::Ped(player), host::Int(0));
    SetAlwaysGodBit(player, true);
}
