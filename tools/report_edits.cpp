// The game's records that the editors change in place, in "world": the
// weapon-information records that hold any value, and the handling entries
// that differ from the values the game started with.
#include <cstdint>
#include <string>

#include "host/records/weapon_info.h"
#include "host/sim/edited_records.h"
#include "report_fields.h"

namespace {

using nlohmann::json;

// One value read from a record: its key in the report, its byte offset from the record's start,
// and the kind that sets the width and signedness of the read.
struct ReportedField {
    const char* name;
    std::uint32_t offset;
    enum class Kind { Int32, UInt32, UInt16, UInt8, Float } kind;
};

using K = ReportedField::Kind;

// These names become the keys of each weaponInfo entry; nlohmann's default object keeps keys
// sorted, so the report does not follow this table's order.
constexpr ReportedField kWeaponInfoFields[] = {
    {"fireType", weapon_info::kFireType, K::Int32},         {"targetRange", weapon_info::kTargetRange, K::Float},
    {"weaponRange", weapon_info::kWeaponRange, K::Float},   {"modelId1", weapon_info::kModelId1, K::Int32},
    {"modelId2", weapon_info::kModelId2, K::Int32},         {"slot", weapon_info::kSlot, K::Int32},
    {"flags", weapon_info::kFlags, K::UInt32},              {"animGroup", weapon_info::kAnimGroup, K::Int32},
    {"ammoInClip", weapon_info::kAmmoInClip, K::UInt16},    {"damage", weapon_info::kDamage, K::UInt16},
    {"skillLevel", weapon_info::kSkillLevel, K::Int32},     {"statLevel", weapon_info::kStatLevel, K::Int32},
    {"accuracy", weapon_info::kAccuracy, K::Float},         {"moveSpeed", weapon_info::kMoveSpeed, K::Float},
    {"animLoopStart", weapon_info::kAnimLoopStart, K::Float}, {"animLoopEnd", weapon_info::kAnimLoopEnd, K::Float},
    {"animLoopFire", weapon_info::kAnimLoopFire, K::Int32}, {"animLoop2Start", weapon_info::kAnimLoop2Start, K::Int32},
    {"animLoop2End", weapon_info::kAnimLoop2End, K::Int32}, {"animLoop2Fire", weapon_info::kAnimLoop2Fire, K::Int32},
    {"breakoutTime", weapon_info::kBreakoutTime, K::Float}, {"projectileSpeed", weapon_info::kProjectileSpeed, K::Float},
    {"radius", weapon_info::kRadius, K::Float},             {"shotLifespan", weapon_info::kShotLifespan, K::Float},
    {"spread", weapon_info::kSpread, K::Float},             {"aimOffsetIndex", weapon_info::kAimOffsetIndex, K::UInt16},
    {"baseCombo", weapon_info::kBaseCombo, K::UInt8},       {"numCombos", weapon_info::kNumCombos, K::UInt8},
};

// Only the fields listed here are reported from a changed handling entry, each read at the entry's
// address plus its offset.
constexpr ReportedField kHandlingFields[] = {
    {"vehicleId", handling::kVehicleId, K::Int32},           {"mass", handling::kMass, K::Float},
    {"unknown8", handling::kUnknown8, K::Float},             {"turnMass", handling::kTurnMass, K::Float},
    {"dragMult", handling::kDragMult, K::Float},             {"comX", handling::kCentreOfMassX, K::Float},
    {"comY", handling::kCentreOfMassY, K::Float},            {"comZ", handling::kCentreOfMassZ, K::Float},
    {"percentSubmerged", handling::kPercentSubmerged, K::UInt8},
    {"buoyancyConstant", handling::kBuoyancyConstant, K::Float},
    {"tractionMult", handling::kTractionMult, K::Float},     {"brakeDeceleration", handling::kBrakeDeceleration, K::Float},
    {"brakeBias", handling::kBrakeBias, K::Float},
};

// Reads the value at at with the type its kind names; uint8_t values become JSON numbers, not
// characters.
json FieldValue(const sim::Game& game, GameAddr at, K kind) {
    switch (kind) {
    case K::Int32: return game.Mem().Get<std::int32_t>(at);
    case K::UInt32: return game.Mem().Get<std::uint32_t>(at);
    case K::UInt16: return game.Mem().Get<std::uint16_t>(at);
    case K::UInt8: return game.Mem().Get<std::uint8_t>(at);
    case K::Float: return game.Mem().Get<float>(at);
    }
    // Reached only if kind holds a value outside the enumerators, and the field then shows as
    // null.
    return nullptr;
}

// Count is deduced from the array, so each table is walked whole without a separate length; two
// fields with the same name would keep only the later value.
template <std::size_t Count>
json Fields(const sim::Game& game, GameAddr record, const ReportedField (&fields)[Count]) {
    json out = json::object();
    for (const ReportedField& field : fields) out[field.name] = FieldValue(game, record + field.offset, field.kind);
    return out;
}

// Both arrays are always written, as empty arrays when no slot or entry qualifies.
void AddEditedRecords(const sim::Game& game, json& world) {
    json weaponInfo = json::array();
    for (const sim::WeaponInfoSlot& slot : sim::WeaponInfoSlots()) {
        // Slots for which WeaponInfoHoldsValues is false are left out, so the array lists only
        // filled records.
        if (!sim::WeaponInfoHoldsValues(game, slot.record)) continue;
        // type and skill identify the slot; update then merges the record's fields into the same
        // object and would overwrite either key if a table field shared its name.
        json entry = {{"type", slot.type}, {"skill", slot.skill}};
        entry.update(Fields(game, slot.record, kWeaponInfoFields));
        weaponInfo.push_back(entry);
    }
    world["weaponInfo"] = weaponInfo;

    json entries = json::array();
    // Walks indices 0 to kEntryCount - 1 and lists only entries HandlingChanged reports, each
    // tagged with its index and identifier so a reader can tell which entry it is.
    for (std::int32_t index = 0; index < handling::kEntryCount; ++index) {
        if (!sim::HandlingEntryChanged(game, index)) continue;
        json entry = {{"index", index}, {"identifier", sim::HandlingIdentifier(index)}};
        entry.update(Fields(game, sim::HandlingEntry(index), kHandlingFields));
        entries.push_back(entry);
    }
    world["handling"] = entries;
}

// Constructing this appends AddEditedRecords to the world registry during static initialization;
// the variable itself is never read.
const WorldFieldsRegistration kEditedRecords{AddEditedRecords};

}  // namespace
