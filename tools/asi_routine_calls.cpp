// Every game routine either plug-in calls, each with its calling convention,
// served by the simulated game's routine handler at its address - the one the
// Linux build's host reaches. The arguments are read as the routine receives
// them (ECX for a method's object, then the stack) and handed over in the form
// the Linux build hands them to the same handler; vectors passed by address go
// through the same scratch memory of the game as there.
#include <cstring>

#include "asi_game_image.h"
#include "catalogues/game_cheats.h"
#include "host/game_font.h"
#include "host/routines.h"
#include "host/sim/effects_world.h"
#include "host/sim/game_fault.h"
#include "host/sim/spawn_models.h"

namespace asi {

namespace {

constexpr std::uint32_t kMethodPage = 0xFFFFF000;
constexpr std::uint32_t kFound = 1;  // a non-null record: the routine found the name

enum class In {
    Int32,   // a 32-bit value (addresses included)
    Uint32,  // a 32-bit value handed over without sign (a colour's four bytes)
    Int8,    // a signed byte in its slot
    Uint16,  // an unsigned 16-bit value in its slot
    Bool,    // a byte, handed over as 0 or 1
    Float,
    Text,    // the address of a NUL-ended text
    Vector,  // the address of three floats, handed over as x, y, z
    ModelOut,  // where the routine writes what it found; not handed over
    // Addresses of the caller's own memory, handed over as the game's scratch
    // memory the Linux build uses: three floats read by the routine, three
    // floats it gives, and its two size factors.
    PointIn,
    PointOut,
    SizeXOut,
    SizeYOut,
};

enum class Out { None, Int, Float, FoundModel };

enum class Convention {
    Cdecl,     // the caller pops the arguments
    Thiscall,  // the object in ECX comes first; the routine pops its stack arguments
};

struct RoutineCall {
    GameAddr address;
    Convention convention;
    std::vector<In> stack;
    Out result;
};

constexpr Convention kCdecl = Convention::Cdecl;
constexpr Convention kThiscall = Convention::Thiscall;

// The game's routines and the entity methods the plug-in calls.
const RoutineCall kRoutineCalls[] = {
    {host::kGetWeaponInfoRoutine, kCdecl, {In::Int32, In::Int8}, Out::Int},
    {host::kShowGameMessageRoutine, kCdecl, {In::Text, In::Int32, In::Uint16, In::Bool}, Out::None},
    {host::kPlayerInfoOfPedRoutine, kThiscall, {}, Out::Int},
    {host::kScaleVectorRoutine, kThiscall, {In::Float}, Out::None},
    {host::kSetEntityPositionRoutine, kThiscall, {In::Vector}, Out::None},
    {host::kPlaceEntityRoutine, kThiscall, {In::Float, In::Float, In::Float}, Out::None},
    {host::kRequestModelRoutine, kCdecl, {In::Int32, In::Int32}, Out::None},
    {host::kLoadRequestedModelsRoutine, kCdecl, {In::Bool}, Out::None},
    {host::kModelByNameRoutine, kCdecl, {In::Text, In::ModelOut}, Out::FoundModel},
    {host::kFindPlayerPedRoutine, kCdecl, {In::Int32}, Out::Int},
    {sim::EntityMethodKey(host::kSetModelIndexMethodSlot), kThiscall, {In::Int32}, Out::None},
    {sim::EntityMethodKey(host::kDestroyMethodSlot), kThiscall, {In::Int32}, Out::Int},
    {host::kJetpackCheatRoutine, kCdecl, {}, Out::None},
    {host::kPadOfPedRoutine, kThiscall, {}, Out::Int},
    {host::kPedBonePositionRoutine, kThiscall, {In::PointOut, In::Int32, In::Bool}, Out::None},
    {host::kPedAliveRoutine, kThiscall, {}, Out::Int},
    {host::kReloadWeaponRoutine, kThiscall, {In::Int32}, Out::None},
    {host::kVehicleLeanTestRoutine, kThiscall, {}, Out::Int},
    {host::kProjectToScreenRoutine, kCdecl,
     {In::PointIn, In::PointOut, In::SizeXOut, In::SizeYOut, In::Bool, In::Bool}, Out::Int},
    {host::kModelInfoRoutine, kCdecl, {In::Int32}, Out::Int},
    {host::kPickupOfObjectRoutine, kCdecl, {In::Int32}, Out::Int},
    {host::kFindPlayerVehicleRoutine, kCdecl, {In::Int32, In::Bool}, Out::Int},
    {host::kVectorLengthRoutine, kThiscall, {}, Out::Float},
    {host::kWreckDamageRecordRoutine, kThiscall, {In::Bool}, Out::None},
    {host::kRemoveEntityFromWorldRoutine, kCdecl, {In::Int32}, Out::None},
    {host::kHandlingIndexRoutine, kThiscall, {In::Text}, Out::Int},
    {host::kResetCameraRoutine, kThiscall, {}, Out::None},
    {host::kObjectCanBeDeletedRoutine, kThiscall, {}, Out::Int},
    // The game's font.
    {host::kFontStyleRoutine, kCdecl, {In::Int32}, Out::None},
    {host::kFontScaleRoutine, kCdecl, {In::Float, In::Float}, Out::None},
    {host::kFontColorRoutine, kCdecl, {In::Uint32}, Out::None},
    {host::kFontFadeRoutine, kCdecl, {In::Float}, Out::None},
    {host::kFontSlantRoutine, kCdecl, {In::Float}, Out::None},
    {host::kFontDropColorRoutine, kCdecl, {In::Uint32}, Out::None},
    {host::kFontAlignmentRoutine, kCdecl, {In::Int32}, Out::None},
    {host::kFontWrapRoutine, kCdecl, {In::Float}, Out::None},
    {host::kFontProportionalRoutine, kCdecl, {In::Int32}, Out::None},
    {host::kFontBackgroundRoutine, kCdecl, {In::Int32, In::Int32}, Out::None},
    {host::kFontJustifyRoutine, kCdecl, {In::Int32}, Out::None},
    {host::kFontEdgeRoutine, kCdecl, {In::Int32}, Out::None},
    {host::kFontPrintRoutine, kCdecl, {In::Float, In::Float, In::Text}, Out::None},
};

// The cheats' routines: no arguments, no result. The jetpack's is in the
// table above.
const RoutineCall kPlainRoutine = {0, kCdecl, {}, Out::None};

// The scratch slots, as the Linux build's host passes them.
GameAddr ScratchOf(In in) {
    switch (in) {
    case In::PointIn: return sim::kScratchPointIn;
    case In::PointOut: return sim::kScratchPointOut;
    case In::SizeXOut: return sim::kScratchSizeX;
    case In::SizeYOut: return sim::kScratchSizeY;
    default: return 0;
    }
}

std::uint32_t ScratchBytes(In in) { return in == In::PointIn || in == In::PointOut ? 12 : 4; }

float FloatAt(Machine& m, std::uint32_t address) {
    const std::uint32_t bits = m.Get32(address);
    float value = 0;
    std::memcpy(&value, &bits, 4);
    return value;
}

void Serve(Process& p, const RoutineCall& call, GameAddr address) {
    Machine& m = p.machine;
    std::vector<sim::Value> args;
    if (call.convention == kThiscall) args.push_back(sim::Value::OfInt(m.Get(Reg::Ecx)));
    std::uint32_t found = 0;
    struct CopyBack {
        GameAddr scratch;
        std::uint32_t to, size;
    };
    std::vector<CopyBack> copies;
    for (std::size_t i = 0; i < call.stack.size(); ++i) {
        const std::uint32_t slot = m.Arg(static_cast<int>(i));
        const In in = call.stack[i];
        switch (in) {
        case In::Int32: args.push_back(sim::Value::OfInt(static_cast<std::int32_t>(slot))); break;
        case In::Uint32: args.push_back(sim::Value::OfInt(slot)); break;
        case In::Int8: args.push_back(sim::Value::OfInt(static_cast<std::int8_t>(slot))); break;
        case In::Uint16: args.push_back(sim::Value::OfInt(static_cast<std::uint16_t>(slot))); break;
        case In::Bool: args.push_back(sim::Value::OfInt((slot & 0xFF) != 0)); break;
        case In::Float: args.push_back(sim::Value::OfFloat(m.FloatArg(static_cast<int>(i)))); break;
        case In::Text: args.push_back(sim::Value::OfText(m.ReadText(slot))); break;
        case In::Vector:
            for (std::uint32_t k = 0; k < 3; ++k) args.push_back(sim::Value::OfFloat(FloatAt(m, slot + 4 * k)));
            break;
        case In::ModelOut: found = slot; break;
        case In::PointIn: {
            std::uint8_t bytes[12];
            m.Read(slot, bytes, sizeof bytes);
            p.game.Mem().Write(ScratchOf(in), bytes, sizeof bytes);
            args.push_back(sim::Value::OfInt(ScratchOf(in)));
            break;
        }
        case In::PointOut:
        case In::SizeXOut:
        case In::SizeYOut:
            copies.push_back({ScratchOf(in), slot, ScratchBytes(in)});
            args.push_back(sim::Value::OfInt(ScratchOf(in)));
            break;
        }
    }
    const sim::Value result = p.game.CallRoutine(address, std::move(args));
    // What the routine gave goes to the caller's memory; a projection that
    // cannot be shown gives nothing.
    if (call.result != Out::Int || result.i != 0) {
        for (const CopyBack& copy : copies) {
            std::uint8_t bytes[12];
            p.game.Mem().Read(copy.scratch, bytes, copy.size);
            m.Write(copy.to, bytes, copy.size);
        }
    }
    const std::uint32_t pops = call.convention == kThiscall ? 4 * static_cast<std::uint32_t>(call.stack.size()) : 0;
    switch (call.result) {
    case Out::None: m.Return(0, pops); break;
    case Out::Int: m.Return(static_cast<std::uint32_t>(result.i), pops); break;
    case Out::Float: m.ReturnFloat(result.f, pops); break;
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

void ServeAt(Process& process, GameImage& image, const RoutineCall& call, GameAddr address) {
    auto serve = [&process, &call, address](Machine&) { Serve(process, call, address); };
    if (address >= kMethodPage) process.machine.SetHandler(address, serve);
    else image.SetRoutine(address, serve);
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
    for (const RoutineCall& call : kRoutineCalls) ServeAt(process, image, call, call.address);
    for (const GameCheat& cheat : kGameCheats)
        if (cheat.routine != host::kJetpackCheatRoutine) ServeAt(process, image, kPlainRoutine, cheat.routine);
}

bool ServesRoutine(Process& process, GameImage& image, GameAddr address) {
    if (address >= kMethodPage) return process.machine.HasHandler(address);
    return image.HasRoutine(address);
}

}  // namespace asi
