/*
 * Gives a simulated script command's handler typed access to its arguments. Each getter (Int,
 * Float, Text, Handle, Entity) checks the argument's kind and throws GameFault naming the opcode
 * and the 1-based argument number. A call built from a CodedCommand sets coded_. There an Int
 * input may name an entity, resolved through entityOf, and every output arrives as OutInt and is
 * written through setLocal. Every setter also appends the value written to outputs_, while
 * LoggedInputs and LoggedEntities list the inputs.
 */
#include <cstring>

#include "host/sim/game.h"
#include "host/sim/game_fault.h"

namespace sim {

namespace {

// Input kinds whose argument carries an entity address.
bool IsEntityInput(host::ArgKind kind) {
    return kind == host::ArgKind::Ped || kind == host::ArgKind::Vehicle || kind == host::ArgKind::Object;
}

// Output kinds, which LoggedInputs leaves out.
bool IsOutput(host::ArgKind kind) {
    return kind == host::ArgKind::OutInt || kind == host::ArgKind::OutFloat || kind == host::ArgKind::OutPed ||
           kind == host::ArgKind::OutVehicle || kind == host::ArgKind::OutObject;
}

}  // namespace

ScriptCall::ScriptCall(Game& game, std::uint16_t opcode, const host::ScriptArg* args, std::size_t count)
    : game_(game), opcode_(opcode), args_(args), count_(count) {}

// args_ and coded_ point into coded, so the CodedCommand must outlive this call.
ScriptCall::ScriptCall(Game& game, std::uint16_t opcode, const CodedCommand& coded)
    : game_(game), opcode_(opcode), args_(coded.args.data()), count_(coded.args.size()), coded_(&coded) {}

const host::ScriptArg& ScriptCall::At(std::size_t i) const {
    // i is zero-based but reported 1-based: i = 2 with count 2 gives "needs argument 3 of 2".
    if (i >= count_)
        throw GameFault("script command " + Hex(opcode_, 4) + " needs argument " + std::to_string(i + 1) + " of " +
                        std::to_string(count_));
    return args_[i];
}

std::int32_t ScriptCall::Int(std::size_t i) const {
    const host::ScriptArg& a = At(i);
    if (a.kind == host::ArgKind::Int) return a.i;
    // An entity argument is accepted as an integer and yields its handle.
    if (IsEntityInput(a.kind)) return Handle(i);
    throw GameFault("script command " + Hex(opcode_, 4) + ": argument " + std::to_string(i + 1) + " is no integer");
}

float ScriptCall::Float(std::size_t i) const {
    const host::ScriptArg& a = At(i);
    if (a.kind == host::ArgKind::Float) return a.f;
    throw GameFault("script command " + Hex(opcode_, 4) + ": argument " + std::to_string(i + 1) + " is no float");
}

std::string ScriptCall::Text(std::size_t i) const {
    const host::ScriptArg& a = At(i);
    // A null text pointer reads as an empty string.
    if (a.kind == host::ArgKind::Text) return a.text ? a.text : "";
    throw GameFault("script command " + Hex(opcode_, 4) + ": argument " + std::to_string(i + 1) + " is no text");
}

std::int32_t ScriptCall::Handle(std::size_t i) const {
    const host::ScriptArg& a = At(i);
    // An Int is taken as a handle already, so it is returned unchanged.
    if (a.kind == host::ArgKind::Int) return a.i;
    if (!IsEntityInput(a.kind))
        throw GameFault("script command " + Hex(opcode_, 4) + ": argument " + std::to_string(i + 1) + " is no entity");
    return game_.HandleOf(a.entity);
}

GameAddr ScriptCall::Entity(std::size_t i) const {
    const host::ScriptArg& a = At(i);
    // In a coded call an Int names the entity, and entityOf resolves it from the index and value.
    // Outside a coded call an Int here throws.
    if (coded_ && a.kind == host::ArgKind::Int) return coded_->entityOf(i, a.i);
    if (!IsEntityInput(a.kind))
        throw GameFault("script command " + Hex(opcode_, 4) + ": argument " + std::to_string(i + 1) + " is no entity");
    // An entity that no longer exists comes back as 0.
    return game_.EntityExists(a.entity) ? a.entity : 0;
}

void ScriptCall::SetInt(std::size_t i, std::int32_t v) {
    const host::ScriptArg& a = At(i);
    // Coded outputs are locals of kind OutInt, whatever type they hold.
    if (coded_ && a.kind == host::ArgKind::OutInt) {
        coded_->setLocal(i, static_cast<std::uint32_t>(v));
        outputs_.push_back(Value::OfInt(v));
        return;
    }
    if (a.kind != host::ArgKind::OutInt)
        throw GameFault("script command " + Hex(opcode_, 4) + ": argument " + std::to_string(i + 1) + " is no integer output");
    *a.outInt = v;
    outputs_.push_back(Value::OfInt(v));
}

void ScriptCall::SetFloat(std::size_t i, float v) {
    const host::ScriptArg& a = At(i);
    if (coded_ && a.kind == host::ArgKind::OutInt) {
        std::uint32_t bits = 0;
        // The float's bit pattern goes into the 32-bit local, so 1.0f is stored as 0x3F800000.
        std::memcpy(&bits, &v, sizeof bits);
        coded_->setLocal(i, bits);
        outputs_.push_back(Value::OfFloat(v));
        return;
    }
    if (a.kind != host::ArgKind::OutFloat)
        throw GameFault("script command " + Hex(opcode_, 4) + ": argument " + std::to_string(i + 1) + " is no float output");
    *a.outFloat = v;
    outputs_.push_back(Value::OfFloat(v));
}

void ScriptCall::SetEntity(std::size_t i, GameAddr entity) {
    const host::ScriptArg& a = At(i);
    if (coded_ && a.kind == host::ArgKind::OutInt) {
        // A coded local gets the entity's handle, not its address.
        coded_->setLocal(i, static_cast<std::uint32_t>(game_.HandleOf(entity)));
        outputs_.push_back(Value::OfInt(game_.HandleOf(entity)));
        return;
    }
    if (a.kind != host::ArgKind::OutPed && a.kind != host::ArgKind::OutVehicle && a.kind != host::ArgKind::OutObject)
        throw GameFault("script command " + Hex(opcode_, 4) + ": argument " + std::to_string(i + 1) + " is no entity output");
    *a.outEntity = entity;
    // outputs_ records the handle rather than the address, as the coded branch does.
    outputs_.push_back(Value::OfInt(game_.HandleOf(entity)));
}

std::vector<Value> ScriptCall::LoggedInputs() const {
    std::vector<Value> inputs;
    for (std::size_t i = 0; i < count_; ++i) {
        const host::ScriptArg& a = args_[i];
        if (IsOutput(a.kind)) continue;
        switch (a.kind) {
        case host::ArgKind::Int: inputs.push_back(Value::OfInt(a.i)); break;
        case host::ArgKind::Float: inputs.push_back(Value::OfFloat(a.f)); break;
        case host::ArgKind::Text: inputs.push_back(Value::OfText(a.text ? a.text : "")); break;
        // Entity inputs are logged as handles. A null entity is logged through HandleOf too, but
        // an entity that no longer exists is logged as -1.
        default: inputs.push_back(Value::OfInt(game_.EntityExists(a.entity) || a.entity == 0 ? game_.HandleOf(a.entity) : -1));
        }
    }
    return inputs;
}

// Non-null entity inputs in argument order, whether or not they still exist.
std::vector<GameAddr> ScriptCall::LoggedEntities() const {
    std::vector<GameAddr> entities;
    for (std::size_t i = 0; i < count_; ++i) {
        const host::ScriptArg& a = args_[i];
        if (IsEntityInput(a.kind) && a.entity != 0) entities.push_back(a.entity);
    }
    return entities;
}

}  // namespace sim
