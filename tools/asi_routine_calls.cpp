// Game routines the plug-in calls, each with its calling convention, served by
// the simulated game's routine handlers: the arguments are read as the routine
// receives them (ECX for a method's object, then the stack) and handed over in
// the form the Linux build hands them to the same handler.
#include <cstring>

#include "asi_game_image.h"
#include "host/routines.h"
#include "host/sim/game_fault.h"
#include "host/sim/spawn_models.h"

namespace asi {

namespace {

constexpr std::uint32_t kMethodPage = 0xFFFFF000;
constexpr std::uint32_t kFound = 1;  // a non-null record: the routine found the name

enum class In {
    Int32,   // a 32-bit value (addresses included)
    Int8,    // a signed byte in its slot
    Uint16,  // an unsigned 16-bit value in its slot
    Bool,    // a byte, handed over as 0 or 1
    Float,
    Text,    // the address of a NUL-ended text
    Vector,  // the address of three floats, handed over as x, y, z
    ModelOut,  // where the routine writes what it found; not handed over
};

enum class Out { None, Int, FoundModel };

struct RoutineCall {
    GameAddr address;
    bool method;  // __thiscall: the object in ECX comes first; the routine pops its stack arguments
    std::vector<In> stack;
    Out result;
};

const RoutineCall kRoutineCalls[] = {
    {host::kGetWeaponInfoRoutine, false, {In::Int32, In::Int8}, Out::Int},
    {host::kShowGameMessageRoutine, false, {In::Text, In::Int32, In::Uint16, In::Bool}, Out::None},
    {host::kPlayerInfoOfPedRoutine, true, {}, Out::Int},
    {host::kScaleVectorRoutine, true, {In::Float}, Out::None},
    {host::kSetEntityPositionRoutine, true, {In::Vector}, Out::None},
    {host::kRequestModelRoutine, false, {In::Int32, In::Int32}, Out::None},
    {host::kLoadRequestedModelsRoutine, false, {In::Bool}, Out::None},
    {host::kModelByNameRoutine, false, {In::Text, In::ModelOut}, Out::FoundModel},
    {host::kFindPlayerPedRoutine, false, {In::Int32}, Out::Int},
    {sim::EntityMethodKey(host::kSetModelIndexMethodSlot), true, {In::Int32}, Out::None},
};

float FloatAt(Machine& m, std::uint32_t address) {
    const std::uint32_t bits = m.Get32(address);
    float value = 0;
    std::memcpy(&value, &bits, 4);
    return value;
}

void Serve(Process& p, const RoutineCall& call) {
    Machine& m = p.machine;
    std::vector<sim::Value> args;
    if (call.method) args.push_back(sim::Value::OfInt(m.Get(Reg::Ecx)));
    std::uint32_t found = 0;
    for (std::size_t i = 0; i < call.stack.size(); ++i) {
        const std::uint32_t slot = m.Arg(static_cast<int>(i));
        switch (call.stack[i]) {
        case In::Int32: args.push_back(sim::Value::OfInt(static_cast<std::int32_t>(slot))); break;
        case In::Int8: args.push_back(sim::Value::OfInt(static_cast<std::int8_t>(slot))); break;
        case In::Uint16: args.push_back(sim::Value::OfInt(static_cast<std::uint16_t>(slot))); break;
        case In::Bool: args.push_back(sim::Value::OfInt((slot & 0xFF) != 0)); break;
        case In::Float: args.push_back(sim::Value::OfFloat(m.FloatArg(static_cast<int>(i)))); break;
        case In::Text: args.push_back(sim::Value::OfText(m.ReadText(slot))); break;
        case In::Vector:
            for (std::uint32_t k = 0; k < 3; ++k) args.push_back(sim::Value::OfFloat(FloatAt(m, slot + 4 * k)));
            break;
        case In::ModelOut: found = slot; break;
        }
    }
    const sim::Value result = p.game.CallRoutine(call.address, std::move(args));
    const std::uint32_t pops = call.method ? 4 * static_cast<std::uint32_t>(call.stack.size()) : 0;
    switch (call.result) {
    case Out::None: m.Return(0, pops); break;
    case Out::Int: m.Return(static_cast<std::uint32_t>(result.i), pops); break;
    case Out::FoundModel:
        if (result.i == sim::kNoModel) {
            m.Return(0, pops);
        } else {
            m.Set32(found, static_cast<std::uint32_t>(result.i));
            m.Return(kFound, pops);
        }
        break;
    }
}

}  // namespace

void ServeRoutineHandlers(Process& process, GameImage& image) {
    Machine& m = process.machine;
    // Entity methods: each entity's method table holds keys on this page.
    m.MapOwn(kMethodPage, 0x1000);
    const std::vector<std::uint8_t> fill(0x1000, 0xCC);
    m.Write(kMethodPage, fill.data(), 0x1000);
    m.SetRangeHandler(kMethodPage, kMethodPage + 0xFFF, [](Machine&, std::uint32_t address) {
        throw sim::GameFault("no handler for the entity method at " + HexAddress(address));
    });
    for (const RoutineCall& call : kRoutineCalls) {
        auto serve = [&process, &call](Machine&) { Serve(process, call); };
        if (call.address >= kMethodPage) m.SetHandler(call.address, serve);
        else image.SetRoutine(call.address, serve);
    }
}

}  // namespace asi
