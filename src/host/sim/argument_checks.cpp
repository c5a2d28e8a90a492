/*
 * Checks the arguments of script commands and game routines before the simulated game handles
 * them. A bad argument throws a GameFault that names the call, the argument by its 1-based number
 * and the reason. Two tables hold rules keyed by opcode or routine address, each with an argument
 * index and what that argument must be. Fits tests an integer against a rule, and LiveEntityOf
 * tests an entity against the world and its pool. CheckCommandArguments first checks every float
 * and entity argument of a call, then the table's rules for its opcode; CheckRoutineArguments does
 * the same for a routine's argument values.
 */
#include "host/sim/argument_checks.h"

#include <cmath>
#include <string>

#include "host/records/model_info.h"
#include "host/routines.h"
#include "host/sim/game.h"
#include "host/sim/game_fault.h"
#include "host/sim/spawn_models.h"
#include "host/sim/world_state.h"

namespace sim {

namespace {

// What a rule asks of its argument; Fits holds the test for each kind and Describe its name in the
// fault message.
enum class Takes : std::uint8_t {
    ModelNumber,   // a number inside the game's model table, known or not
    AnyModel,      // a model the game has an entry for
    VehicleModel,  // 400..611
    PedModel,
    ObjectModel,   // any known model but a ped's or a vehicle's
    WeaponType,
    GoneEntity,    // an entity that may be gone: the command tests for it
    Entity,        // a routine's entity (an address) that exists, of any pool
    Ped,
    Vehicle,
    Object,
};

// One rule: the argument at 0-based index arg of the call keyed by key must be what takes names. A
// key may carry several rules, one per argument, as the set-model-index method does.
struct ArgumentRule {
    std::uint32_t key;  // opcode or routine address
    std::uint8_t arg;
    Takes takes;
};

// Looked up by opcode in CheckCommandArguments. A GoneEntity rule also marks its opcode for
// CommandTestsExistence, which exempts every entity argument of that command from the liveness
// check, not just the one the rule names.
constexpr ArgumentRule kCommandRules[] = {
    {0x0247, 0, Takes::AnyModel},      // request model
    {0x0248, 0, Takes::AnyModel},      // model loaded?
    {0x07DE, 0, Takes::ModelNumber},   // model available?
    {0x0A00, 0, Takes::ModelNumber},   // model is a car?
    {0x00A5, 0, Takes::VehicleModel},  // create vehicle
    {0x009A, 1, Takes::PedModel},      // create ped
    {0x0107, 0, Takes::ObjectModel},   // create object
    {0x0213, 0, Takes::ObjectModel},   // create pickup
    {0x0674, 0, Takes::VehicleModel},  // number plate of the next vehicle of a model
    {0x09C7, 1, Takes::PedModel},      // set player model
    {0x0781, 0, Takes::WeaponType},    // model of a weapon type
    {0x01B2, 1, Takes::WeaponType},    // give weapon
    {0x017A, 1, Takes::WeaponType},    // ped ammunition
    {0x056D, 0, Takes::GoneEntity},    // ped exists?
    {0x056E, 0, Takes::GoneEntity},    // vehicle exists?
    {0x03CA, 0, Takes::GoneEntity},    // object exists?
};

// Keyed by routine address, or, for an entity's own methods, by the key EntityMethodKey gives for
// a method-table slot. Unlike the command rules, a rule here also refuses an argument that is not
// an integer value.
constexpr ArgumentRule kRoutineRules[] = {
    {host::kGetWeaponInfoRoutine, 0, Takes::WeaponType},
    {host::kRequestModelRoutine, 0, Takes::AnyModel},
    {host::kModelInfoRoutine, 0, Takes::ModelNumber},
    {EntityMethodKey(host::kSetModelIndexMethodSlot), 0, Takes::Entity},
    {EntityMethodKey(host::kSetModelIndexMethodSlot), 1, Takes::AnyModel},
    {EntityMethodKey(host::kDestroyMethodSlot), 0, Takes::Entity},
    {host::kSetEntityPositionRoutine, 0, Takes::Entity},
    {host::kPlaceEntityRoutine, 0, Takes::Entity},
    {host::kRemoveEntityFromWorldRoutine, 0, Takes::Entity},
    {host::kPadOfPedRoutine, 0, Takes::Ped},
    {host::kPedBonePositionRoutine, 0, Takes::Ped},
    {host::kPedAliveRoutine, 0, Takes::Ped},
    {host::kReloadWeaponRoutine, 1, Takes::Ped},
    {host::kVehicleLeanTestRoutine, 0, Takes::Vehicle},
    {host::kPickupOfObjectRoutine, 0, Takes::Object},
    {host::kObjectCanBeDeletedRoutine, 0, Takes::Object},
};

const char* Describe(Takes takes) {
    switch (takes) {
    case Takes::ModelNumber: return "model number";
    case Takes::AnyModel: return "model";
    case Takes::VehicleModel: return "vehicle model";
    case Takes::PedModel: return "ped model";
    case Takes::ObjectModel: return "object model";
    case Takes::WeaponType: return "weapon type";
    // GoneEntity and Entity read alike in fault messages.
    case Takes::GoneEntity:
    case Takes::Entity: return "entity";
    case Takes::Ped: return "ped";
    case Takes::Vehicle: return "vehicle";
    case Takes::Object: return "object";
    }
    // Reached only for a value outside the enumeration.
    return "";
}

// With a null pool any existing entity passes; otherwise it must also sit in that pool, so a live
// vehicle passed where a ped is asked for fails.
bool LiveEntityOf(const Game& game, GameAddr entity, const Pool* pool) {
    return game.EntityExists(entity) && (!pool || game.PoolOf(entity) == *pool);
}

// Whether an integer argument is what the rule asks for.
bool Fits(const Game& game, Takes takes, std::int64_t value) {
    const int number = static_cast<int>(value);
    // This holds only when the 64-bit value survives narrowing to int: 4294967696 (2^32 + 400)
    // narrows to 400 and fails, so it cannot pass as model 400.
    const bool inRange = value == number;
    const auto entity = static_cast<GameAddr>(value);
    switch (takes) {
    // Tests the 64-bit value itself, so no inRange test is needed here; the model need not be
    // known to the game.
    case Takes::ModelNumber: return value >= 0 && value < model_info::kTableSize;
    case Takes::AnyModel: return inRange && ModelKnown(number);
    case Takes::VehicleModel: return inRange && ModelKnown(number) && VehicleModel(number);
    case Takes::PedModel: return inRange && ModelKnown(number) && PedModel(number);
    case Takes::ObjectModel: return inRange && ModelKnown(number) && !PedModel(number) && !VehicleModel(number);
    case Takes::WeaponType: return inRange && WeaponTypeKnown(number);
    // Any value passes; the command itself asks whether the entity still exists.
    case Takes::GoneEntity: return true;
    case Takes::Entity: return LiveEntityOf(game, entity, nullptr);
    case Takes::Ped: { const Pool pool = Pool::Ped; return LiveEntityOf(game, entity, &pool); }
    case Takes::Vehicle: { const Pool pool = Pool::Vehicle; return LiveEntityOf(game, entity, &pool); }
    case Takes::Object: { const Pool pool = Pool::Object; return LiveEntityOf(game, entity, &pool); }
    }
    return false;
}

// The index arrives 0-based and is printed 1-based: index 0 gives "argument 1".
[[noreturn]] void Refuse(const std::string& what, std::size_t arg, const std::string& why) {
    throw GameFault(what + ": argument " + std::to_string(arg + 1) + " " + why);
}

// Called only for non-finite floats, so any value that is not NaN is an infinity, and its sign
// picks the text.
std::string FloatText(float f) { return std::isnan(f) ? "NaN" : f > 0 ? "infinity" : "-infinity"; }

// Only the input entity kinds name a pool; output kinds and plain values return false and leave
// pool as it was.
bool PoolOfKind(host::ArgKind kind, Pool& pool) {
    switch (kind) {
    case host::ArgKind::Ped: pool = Pool::Ped; return true;
    case host::ArgKind::Vehicle: pool = Pool::Vehicle; return true;
    case host::ArgKind::Object: pool = Pool::Object; return true;
    default: return false;
    }
}

}  // namespace

// True when any command rule for the opcode is a GoneEntity rule.
bool CommandTestsExistence(std::uint16_t opcode) {
    for (const ArgumentRule& rule : kCommandRules)
        if (rule.key == opcode && rule.takes == Takes::GoneEntity) return true;
    return false;
}

void CheckCommandArguments(const Game& game, const ScriptCall& call) {
    const std::string what = "script command " + Hex(call.Opcode(), 4);
    for (std::size_t i = 0; i < call.Count(); ++i) {
        const host::ScriptArg& arg = call.Arg(i);
        // Every float argument must be finite, whatever rule its command has.
        if (arg.kind == host::ArgKind::Float && !std::isfinite(arg.f)) Refuse(what, i, "is " + FloatText(arg.f));
        Pool pool{};
        // A null entity (0) is let through, since it passes as handle -1; existence-test commands
        // may also pass an entity that is gone.
        if (PoolOfKind(arg.kind, pool) && arg.entity != 0 && !CommandTestsExistence(call.Opcode()) &&
            !LiveEntityOf(game, arg.entity, &pool))
            Refuse(what, i, "is an entity that is gone (" + Hex(arg.entity) + ")");
    }
    for (const ArgumentRule& rule : kCommandRules) {
        // A rule whose argument index lies past the call's count is skipped, not refused.
        if (rule.key != call.Opcode() || rule.arg >= call.Count()) continue;
        const host::ScriptArg& arg = call.Arg(rule.arg);
        if (arg.kind != host::ArgKind::Int) continue;  // entities are checked above, other kinds by the handler
        if (!Fits(game, rule.takes, arg.i))
            Refuse(what, rule.arg, std::to_string(arg.i) + " is no " + Describe(rule.takes) + " of the game");
    }
}

void CheckRoutineArguments(const Game& game, GameAddr routine, const std::vector<Value>& args) {
    const std::string what = "the game routine at " + Hex(routine);
    for (std::size_t i = 0; i < args.size(); ++i)
        if (args[i].kind == Value::Kind::Float && !std::isfinite(args[i].f)) Refuse(what, i, "is " + FloatText(args[i].f));
    for (const ArgumentRule& rule : kRoutineRules) {
        if (rule.key != routine || rule.arg >= args.size()) continue;
        const Value& arg = args[rule.arg];
        // Here a value that is not an integer breaks the rule too; for entity rules, Fits narrows
        // the integer to a GameAddr.
        if (arg.kind != Value::Kind::Int || !Fits(game, rule.takes, arg.i))
            Refuse(what, rule.arg, arg.ToString() + " is no " + Describe(rule.takes) + " of the game");
    }
}

}  // namespace sim
