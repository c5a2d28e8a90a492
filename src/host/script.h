// The game's script interpreter: one command at a time, by opcode.
//
// Entities pass as game addresses; the backend turns them into the game's
// handles (a null entity passes as handle -1) and turns entity outputs back
// into addresses (0 when the game gives no entity).
#pragma once
#include <cstddef>
#include <cstdint>

#include "host/game_addr.h"

namespace host {

enum class ArgKind : std::uint8_t {
    Int,
    Float,
    Text,
    Ped,
    Vehicle,
    Object,
    OutInt,
    OutFloat,
    OutPed,
    OutVehicle,
    OutObject,
};

struct ScriptArg {
    ArgKind kind;
    union {
        std::int32_t i;
        float f;
        const char* text;
        GameAddr entity;
        std::int32_t* outInt;
        float* outFloat;
        GameAddr* outEntity;
    };
};

constexpr ScriptArg Int(std::int32_t v) { ScriptArg a{ArgKind::Int, {}}; a.i = v; return a; }
constexpr ScriptArg Float(float v) { ScriptArg a{ArgKind::Float, {}}; a.f = v; return a; }
constexpr ScriptArg Text(const char* v) { ScriptArg a{ArgKind::Text, {}}; a.text = v; return a; }
constexpr ScriptArg Ped(GameAddr v) { ScriptArg a{ArgKind::Ped, {}}; a.entity = v; return a; }
constexpr ScriptArg Vehicle(GameAddr v) { ScriptArg a{ArgKind::Vehicle, {}}; a.entity = v; return a; }
constexpr ScriptArg Object(GameAddr v) { ScriptArg a{ArgKind::Object, {}}; a.entity = v; return a; }
constexpr ScriptArg OutInt(std::int32_t* v) { ScriptArg a{ArgKind::OutInt, {}}; a.outInt = v; return a; }
constexpr ScriptArg OutFloat(float* v) { ScriptArg a{ArgKind::OutFloat, {}}; a.outFloat = v; return a; }
constexpr ScriptArg OutPed(GameAddr* v) { ScriptArg a{ArgKind::OutPed, {}}; a.outEntity = v; return a; }
constexpr ScriptArg OutVehicle(GameAddr* v) { ScriptArg a{ArgKind::OutVehicle, {}}; a.outEntity = v; return a; }
constexpr ScriptArg OutObject(GameAddr* v) { ScriptArg a{ArgKind::OutObject, {}}; a.outEntity = v; return a; }

// Runs one script command; returns the command's condition result.
ORVEX_HOST_API bool RunScriptCommandArgs(std::uint16_t opcode, const ScriptArg* args, std::size_t count);

template <class... Args>
bool RunScriptCommand(std::uint16_t opcode, Args... args) {
    const ScriptArg list[] = {args..., ScriptArg{ArgKind::Int, {}}};
    return RunScriptCommandArgs(opcode, list, sizeof...(Args));
}

}  // namespace host
