// The handling table: 210 entries of 224 bytes in the handling data record,
// named by the identifiers of the game's handling file, and the lookup of an
// entry's index by its identifier. An identifier the game does not know
// gives the index one past the table, as the game's search ends there.
#include <array>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>

#include "host/records/weapon_info.h"
#include "host/routines.h"
#include "host/sim/data_tables.h"
#include "host/sim/edited_records.h"
#include "host/sim/game_fault.h"
#include "host/sim/handler_groups.h"

namespace sim {

namespace {

// Holds the same table two ways, so a name can be found by its index and an index by its name; the
// loader fills both from each row in the same step.
struct HandlingNames {
    std::vector<std::string> identifiers;         // by index
    std::map<std::string, std::int32_t> indices;  // by identifier
};

const HandlingNames& Names() {
    // The table file is read once, on the first call from any of the lookups below; if reading
    // throws, the static stays unset and the next call reads the file again.
    static const HandlingNames names = [] {
        HandlingNames loaded;
        for (const auto& row : ReadDataTable("handling-entries.tsv")) {
            // The first column must count up from 0 in row order, so rows numbered 0, 1, 3 throw
            // at the third row.
            if (std::stoi(row.at(0)) != static_cast<int>(loaded.identifiers.size()))
                throw std::runtime_error("handling-entries.tsv: indices out of order");
            // On a repeated identifier, emplace keeps the first index, while the list of
            // identifiers still gets both rows.
            loaded.indices.emplace(row.at(1), static_cast<std::int32_t>(loaded.identifiers.size()));
            loaded.identifiers.push_back(row.at(1));
        }
        if (loaded.identifiers.size() != handling::kEntryCount)
            throw std::runtime_error("handling-entries.tsv: not 210 entries");
        return loaded;
    }();
    return names;
}

using EntryBytes = std::array<std::uint8_t, handling::kEntrySize>;

// The offset must leave room for sizeof value inside the entry; the bytes are copied as they are,
// with no conversion.
template <class T>
void Put(EntryBytes& bytes, std::uint32_t offset, T value) {
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

// Every entry starts from the same values, but for its own vehicle number.
EntryBytes InitialEntry(std::int32_t index) {
    // Any field not set below stays zero.
    EntryBytes bytes{};
    Put<std::int32_t>(bytes, handling::kVehicleId, index);
    Put<float>(bytes, handling::kMass, 1500.0f);
    Put<float>(bytes, handling::kTurnMass, 4000.0f);
    Put<float>(bytes, handling::kDragMult, 2.0f);
    Put<float>(bytes, handling::kCentreOfMassZ, -0.2f);
    Put<std::uint8_t>(bytes, handling::kPercentSubmerged, 75);
    Put<float>(bytes, handling::kBuoyancyConstant, 1.0f);
    Put<float>(bytes, handling::kTractionMult, 0.7f);
    Put<float>(bytes, handling::kBrakeDeceleration, 0.25f);
    Put<float>(bytes, handling::kBrakeBias, 0.5f);
    return bytes;
}

void RegisterHandlingHandlers(Game& game) {
    // The mapping runs from the start of the record, over the header up to the first entry, to the
    // end of the last entry.
    game.Mem().Map(handling::kHandlingData, handling::kEntries - handling::kHandlingData +
                                                handling::kEntrySize * handling::kEntryCount);
    // These bytes are the baseline that HandlingEntryChanged compares against.
    for (std::int32_t index = 0; index < handling::kEntryCount; ++index) {
        const EntryBytes bytes = InitialEntry(index);
        game.Mem().Write(HandlingEntry(index), bytes.data(), handling::kEntrySize);
    }

    game.SetRoutineHandler(host::kHandlingIndexRoutine, [](Game&, const std::vector<Value>& args) {
        if (static_cast<GameAddr>(args.at(0).i) != handling::kHandlingData)
            throw GameFault("handling lookup on " + Hex(static_cast<GameAddr>(args.at(0).i)));
        const auto found = Names().indices.find(args.at(1).text);
        // An unknown identifier gives kEntryCount here, but -1 from HandlingIndexOf.
        return Value::OfInt(found == Names().indices.end() ? handling::kEntryCount : found->second);
    });
}

const HandlerGroupRegistration kHandlingHandlers(RegisterHandlingHandlers);

}  // namespace

GameAddr HandlingEntry(std::int32_t index) {
    // For index 2, the entry is at kEntries + 2 * kEntrySize.
    return handling::kEntries + handling::kEntrySize * static_cast<std::uint32_t>(index);
}

std::int32_t HandlingIndexOf(const std::string& identifier) {
    const auto found = Names().indices.find(identifier);
    return found == Names().indices.end() ? -1 : found->second;
}

std::string HandlingIdentifier(std::int32_t index) {
    // Any index outside the table gives an empty string.
    return index >= 0 && index < handling::kEntryCount ? Names().identifiers[static_cast<std::size_t>(index)] : "";
}

bool HandlingEntryChanged(const Game& game, std::int32_t index) {
    EntryBytes now{};
    game.Mem().Read(HandlingEntry(index), now.data(), handling::kEntrySize);
    // Any byte that differs from a fresh initial entry counts as a change.
    return now != InitialEntry(index);
}

}  // namespace sim
