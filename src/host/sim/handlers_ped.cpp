// Peds: position and heading, their vehicle, health, proofs, the frozen
// position, weapon slots and ammunition, and the warp into a vehicle.
#include "host/records/entity.h"
#include "host/sim/game.h"
#include "host/sim/game_fault.h"
#include "host/sim/handler_entities.h"
#include "host/sim/handler_groups.h"

namespace sim {

namespace {

GameAddr WeaponSlotRecord(GameAddr ped, std::int32_t slot) {
    return ped + ped::kWeaponSlots + ped::kWeaponSlotSize * static_cast<std::uint32_t>(slot);
}

// The ped's vehicle while the game still knows it, else 0.
GameAddr VehicleOf(Game& g, GameAddr ped) {
    const GameAddr vehicle = g.VehicleOfPed(ped);
    return g.EntityExists(vehicle) ? vehicle : 0;
}

void RegisterPedHandlers(Game& game) {
    // ped position: ped; gives x, y, z (the vehicle's position while the ped
    // sits in one)
    game.SetScriptHandler(0x00A0, [](Game& g, ScriptCall& call) {
        const GameAddr ped = RequirePed(g, call, 0);
        const GameAddr vehicle = VehicleOf(g, ped);
        GivePosition(call, 1, g.Position(vehicle ? vehicle : ped));
        return true;
    });
    // ped heading: ped; gives degrees
    game.SetScriptHandler(0x0172, [](Game& g, ScriptCall& call) {
        call.SetFloat(1, g.HeadingDegrees(RequirePed(g, call, 0)));
        return true;
    });
    // ped in any vehicle?: ped; condition
    game.SetScriptHandler(0x00DF, [](Game& g, ScriptCall& call) {
        return VehicleOf(g, RequirePed(g, call, 0)) != 0;
    });
    // vehicle of ped: ped; gives the vehicle (none on foot)
    game.SetScriptHandler(0x0811, [](Game& g, ScriptCall& call) {
        call.SetEntity(1, VehicleOf(g, RequirePed(g, call, 0)));
        return true;
    });
    // ped health: ped, health
    game.SetScriptHandler(0x0223, [](Game& g, ScriptCall& call) {
        g.Mem().Set<float>(RequirePed(g, call, 0) + ped::kHealth, static_cast<float>(call.Int(1)));
        return true;
    });
    // ped proofs: ped, bullet, fire, explosion, collision, melee
    game.SetScriptHandler(0x02AB, [](Game& g, ScriptCall& call) {
        RequirePed(g, call, 0);
        for (std::size_t i = 1; i <= 5; ++i) call.Int(i);
        return true;
    });
    // the ped switch that "Always God Mode" sets: ped, on
    game.SetScriptHandler(0x012C, [](Game& g, ScriptCall& call) {
        RequirePed(g, call, 0);
        call.Int(1);
        return true;
    });
    // freeze ped position: ped, frozen
    game.SetScriptHandler(0x04D7, [](Game& g, ScriptCall& call) {
        RequirePed(g, call, 0);
        call.Int(1);
        return true;
    });
    // weapon in slot: ped, slot; gives weapon type, ammunition, model. The
    // command numbers the ped's 13 slots from 1: slot n is record n - 1, and
    // any other number is outside the ped's records.
    game.SetScriptHandler(0x04B8, [](Game& g, ScriptCall& call) {
        const GameAddr ped = RequirePed(g, call, 0);
        const std::int32_t slot = call.Int(1);
        if (slot < 1 || slot > ped::kWeaponSlotCount)
            throw GameFault("script command 0x04B8 on weapon slot " + std::to_string(slot) + " of 1 to 13");
        const GameAddr record = WeaponSlotRecord(ped, slot - 1);
        call.SetInt(2, g.Mem().Get<std::int32_t>(record + ped::kWeaponSlotType));
        call.SetInt(3, g.Mem().Get<std::int32_t>(record + ped::kWeaponSlotTotalAmmo));
        call.SetInt(4, 0);
        return true;
    });
    // ped ammunition: ped, weapon type, rounds; sets the slot that holds the
    // weapon, if any
    game.SetScriptHandler(0x017A, [](Game& g, ScriptCall& call) {
        const GameAddr ped = RequirePed(g, call, 0);
        const std::int32_t type = call.Int(1);
        for (std::int32_t slot = 0; slot < ped::kWeaponSlotCount; ++slot) {
            const GameAddr record = WeaponSlotRecord(ped, slot);
            if (g.Mem().Get<std::int32_t>(record + ped::kWeaponSlotType) != type) continue;
            g.Mem().Set<std::int32_t>(record + ped::kWeaponSlotTotalAmmo, call.Int(2));
            break;
        }
        return true;
    });
    // warp ped into vehicle as driver: ped, vehicle
    game.SetScriptHandler(0x036A, [](Game& g, ScriptCall& call) {
        g.PutPedIntoVehicle(RequirePed(g, call, 0), RequireVehicle(g, call, 1));
        return true;
    });
}

const HandlerGroupRegistration kPedHandlers(RegisterPedHandlers);

}  // namespace

}  // namespace sim
