// The player, messages, weapon data and the cheat-code test.
#include <algorithm>
#include <string>

#include "host/records/game_globals.h"
#include "host/routines.h"
#include "host/sim/edited_records.h"
#include "host/sim/game.h"
#include "host/sim/game_fault.h"
#include "host/sim/handler_groups.h"
#include "host/sim/world_state.h"

namespace sim {

namespace {

constexpr GameAddr kWeaponInfoTable = 0xC8AAB8;
constexpr std::uint32_t kWeaponInfoSize = 0x70;
constexpr int kWeaponInfoCount = 80;

// Skilled weapons (22..32) keep their poor, pro and special records after the
// 47 standard ones. The two types past the standard ones (47 and 48, no real
// weapon) give the records that follow, as the game's own lookup does.
constexpr std::int64_t kLastListedWeaponType = 48;
int WeaponInfoIndex(std::int64_t type, std::int64_t skill) {
    if (type < 0 || type > kLastListedWeaponType) throw GameFault("weapon information of unknown weapon type " + std::to_string(type));
    if (type < 22 || type > 32 || skill == 1) return static_cast<int>(type);
    if (skill < 0 || skill > 3) throw GameFault("weapon information of unknown skill " + std::to_string(skill));
    const int base = skill == 0 ? 47 : skill == 2 ? 58 : 69;
    return base + static_cast<int>(type - 22);
}

void RegisterCoreHandlers(Game& game) {
    game.Mem().Map(kWeaponInfoTable, kWeaponInfoSize * kWeaponInfoCount);

    // get player char: player number; gives the player's ped, none while the
    // game holds no ped for him
    game.SetScriptHandler(0x01F5, [](Game& g, ScriptCall& call) {
        call.SetEntity(1, PlayerPedOf(g, call.Int(0)));
        return true;
    });
    // test cheat: code; true when the keys typed last spell the code (the
    // typed keys are kept newest first), which empties the typed keys so the
    // code counts once
    game.SetScriptHandler(0x0ADC, [](Game& g, ScriptCall& call) {
        const std::string code = call.Text(0);
        const std::string typed = g.TypedKeys();
        if (code.empty() || typed.size() < code.size() ||
            !std::equal(code.rbegin(), code.rend(), typed.begin()))
            return false;
        g.ClearTypedKeys();
        return true;
    });

    game.SetRoutineHandler(host::kGetWeaponInfoRoutine, [](Game&, const std::vector<Value>& args) {
        return Value::OfInt(kWeaponInfoTable + kWeaponInfoSize * WeaponInfoIndex(args.at(0).i, args.at(1).i));
    });
    game.SetRoutineHandler(host::kShowGameMessageRoutine, [](Game& g, const std::vector<Value>& args) {
        g.AddMessage(args.at(0).text, static_cast<std::uint32_t>(args.at(1).i));
        return Value{};
    });
}

const HandlerGroupRegistration kCoreHandlers(RegisterCoreHandlers);

}  // namespace

const std::vector<WeaponInfoSlot>& WeaponInfoSlots() {
    static const std::vector<WeaponInfoSlot> slots = [] {
        std::vector<WeaponInfoSlot> all;
        for (std::int32_t index = 0; index < kWeaponInfoCount; ++index) {
            const GameAddr record = kWeaponInfoTable + kWeaponInfoSize * static_cast<std::uint32_t>(index);
            if (index < 47) all.push_back({record, index, 1});
            else all.push_back({record, 22 + (index - 47) % 11, (index - 47) / 11 == 0 ? 0 : (index - 47) / 11 + 1});
        }
        return all;
    }();
    return slots;
}

bool WeaponInfoHoldsValues(const Game& game, GameAddr record) {
    for (std::uint32_t offset = 0; offset < kWeaponInfoSize; ++offset)
        if (game.Mem().Get<std::uint8_t>(record + offset) != 0) return true;
    return false;
}

}  // namespace sim
