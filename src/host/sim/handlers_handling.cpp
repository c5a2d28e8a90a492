// The handling table: 210 entries of 224 bytes in the handling data record,
// named by the identifiers of the game's handling file, and the lookup of an
// entry's index by its identifier. An identifier the game does not know
// gives the index one past the table, as the game's search ends there.
#include <map>
#include <stdexcept>
#include <string>

#include "host/records/weapon_info.h"
#include "host/routines.h"
#include "host/sim/data_tables.h"
#include "host/sim/game.h"
#include "host/sim/game_fault.h"
#include "host/sim/handler_groups.h"
#include "host/sim/handling_table.h"

namespace sim {

namespace {

const std::map<std::string, std::int32_t>& HandlingIdentifiers() {
    static const std::map<std::string, std::int32_t> identifiers = [] {
        std::map<std::string, std::int32_t> byName;
        for (const auto& row : ReadDataTable("handling-entries.tsv")) byName.emplace(row.at(1), std::stoi(row.at(0)));
        if (byName.size() != handling::kEntryCount) throw std::runtime_error("handling-entries.tsv: not 210 entries");
        return byName;
    }();
    return identifiers;
}

// Every entry starts from the same values, but for its own vehicle number.
void FillEntry(Memory& mem, std::int32_t index) {
    const GameAddr entry = HandlingEntry(index);
    mem.Set<std::int32_t>(entry + handling::kVehicleId, index);
    mem.Set<float>(entry + handling::kMass, 1500.0f);
    mem.Set<float>(entry + handling::kTurnMass, 4000.0f);
    mem.Set<float>(entry + handling::kDragMult, 2.0f);
    mem.Set<float>(entry + handling::kCentreOfMassZ, -0.2f);
    mem.Set<std::uint8_t>(entry + handling::kPercentSubmerged, 75);
    mem.Set<float>(entry + handling::kBuoyancyConstant, 1.0f);
    mem.Set<float>(entry + handling::kTractionMult, 0.7f);
    mem.Set<float>(entry + handling::kBrakeDeceleration, 0.25f);
    mem.Set<float>(entry + handling::kBrakeBias, 0.5f);
}

void RegisterHandlingHandlers(Game& game) {
    game.Mem().Map(handling::kHandlingData, handling::kEntries - handling::kHandlingData +
                                                handling::kEntrySize * handling::kEntryCount);
    for (std::int32_t index = 0; index < handling::kEntryCount; ++index) FillEntry(game.Mem(), index);

    game.SetRoutineHandler(host::kHandlingIndexRoutine, [](Game&, const std::vector<Value>& args) {
        if (static_cast<GameAddr>(args.at(0).i) != handling::kHandlingData)
            throw GameFault("handling lookup on " + Hex(static_cast<GameAddr>(args.at(0).i)));
        const auto found = HandlingIdentifiers().find(args.at(1).text);
        return Value::OfInt(found == HandlingIdentifiers().end() ? handling::kEntryCount : found->second);
    });
}

const HandlerGroupRegistration kHandlingHandlers(RegisterHandlingHandlers);

}  // namespace

GameAddr HandlingEntry(std::int32_t index) {
    return handling::kEntries + handling::kEntrySize * static_cast<std::uint32_t>(index);
}

std::int32_t HandlingIndexOf(const std::string& identifier) {
    const auto found = HandlingIdentifiers().find(identifier);
    return found == HandlingIdentifiers().end() ? -1 : found->second;
}

}  // namespace sim
