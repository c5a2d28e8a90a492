// Script commands through the game's own interpreter, one at a time: a script
// record of the plug-in's own, its code a buffer holding the one command with
// typed arguments; outputs come back in the record's local variables.
#include <cstdint>
#include <cstring>

#include "host/memory.h"
#include "host/script.h"

namespace host {

namespace {

// The game's script record and the fields the runner sets or reads.
constexpr std::uint32_t kScriptRecordSize = 0xE0;
// Offsets into the record at g_script. The locals are kLocalCount 4-byte values from kLocalsField,
// 0x3C to 0xBB, so they end before the condition byte at 0xC5.
constexpr std::uint32_t kNameField = 0x08;
constexpr std::uint32_t kNameSize = 8;
constexpr std::uint32_t kBaseIpField = 0x10;
constexpr std::uint32_t kCurrentIpField = 0x14;
constexpr std::uint32_t kLocalsField = 0x3C;
constexpr std::uint32_t kLocalCount = 32;
constexpr std::uint32_t kConditionField = 0xC5;
constexpr std::uint32_t kMissionCleanupField = 0xC6;
constexpr std::uint32_t kNotFlagField = 0xD2;
constexpr std::uint32_t kMissionScriptField = 0xDC;
// Copied whole, kNameSize bytes, into the name field; the array's bytes after the text are zero.
constexpr char kScriptName[kNameSize] = "orvex";

constexpr GameAddr kInitScriptRoutine = 0x4648E0;
constexpr GameAddr kProcessOneCommandRoutine = 0x469EB0;

// High bit of the opcode. PrepareRecord turns it into the record's not flag, and the opcode word
// is still written with the bit set.
constexpr std::uint16_t kNotBit = 0x8000;

// Argument type bytes of the game's script code.
constexpr std::uint8_t kTypeInt = 0x01;
constexpr std::uint8_t kTypeLocal = 0x03;
constexpr std::uint8_t kTypeFloat = 0x06;
constexpr std::uint8_t kTypeText = 0x0E;
// Longest text taken, so its length fits the single length byte written before it.
constexpr std::uint32_t kMaxTextLength = 255;

// Handle of an entity / entity of a handle, per pool.
struct HandleRoutines {
    GameAddr handleOf;
    GameAddr entityOf;
};
constexpr HandleRoutines kPedHandles{0x54FF60, 0x54FF90};
constexpr HandleRoutines kVehicleHandles{0x54FFC0, 0x54FFF0};
constexpr HandleRoutines kObjectHandles{0x550020, 0x550050};
// Stands for no entity both ways: a null entity becomes -1, and -1 becomes a null address.
constexpr std::int32_t kNoHandle = -1;

constexpr std::uint32_t kCodeSize = 1024;

// The single record and code buffer that every call reuses. Each call rewrites both, so calls must
// not overlap.
alignas(16) std::uint8_t g_script[kScriptRecordSize];
alignas(16) std::uint8_t g_code[kCodeSize];

GameAddr AddressOf(const void* pointer) { return static_cast<GameAddr>(reinterpret_cast<std::uintptr_t>(pointer)); }

template <class Routine>
Routine RoutineAt(GameAddr addr) {
    return reinterpret_cast<Routine>(static_cast<std::uintptr_t>(addr));
}

const HandleRoutines* HandlesOf(ArgKind kind) {
    switch (kind) {
    case ArgKind::Ped:
    case ArgKind::OutPed: return &kPedHandles;
    case ArgKind::Vehicle:
    case ArgKind::OutVehicle: return &kVehicleHandles;
    case ArgKind::Object:
    case ArgKind::OutObject: return &kObjectHandles;
    default: return nullptr;
    }
}

bool IsOutput(ArgKind kind) {
    return kind == ArgKind::OutInt || kind == ArgKind::OutFloat || kind == ArgKind::OutPed ||
           kind == ArgKind::OutVehicle || kind == ArgKind::OutObject;
}

std::int32_t HandleOf(ArgKind kind, GameAddr entity) {
    if (!entity) return kNoHandle;
    using Routine = std::int32_t(__cdecl*)(void*);
    // HandlesOf is non-null only for the entity kinds, and this is reached only for Ped, Vehicle,
    // Object and their output kinds.
    return RoutineAt<Routine>(HandlesOf(kind)->handleOf)(reinterpret_cast<void*>(static_cast<std::uintptr_t>(entity)));
}

GameAddr EntityOf(ArgKind kind, std::int32_t handle) {
    if (handle == kNoHandle) return 0;
    using Routine = void*(__cdecl*)(std::int32_t);
    return AddressOf(RoutineAt<Routine>(HandlesOf(kind)->entityOf)(handle));
}

// Writes the command into the code buffer; false when it does not fit.
class CodeWriter {
public:
    bool Byte(std::uint8_t value) { return Bytes(&value, 1); }
    bool Word(std::uint16_t value) { return Bytes(&value, sizeof value); }
    // A type byte, then four raw bytes, so an int and a float each take 5 bytes.
    bool Typed(std::uint8_t type, const void* value) { return Byte(type) && Bytes(value, 4); }
    bool Text(const char* text) {
        const std::uint32_t length = text ? static_cast<std::uint32_t>(strnlen(text, kMaxTextLength)) : 0;
        // A type byte, a length byte, then the characters without a terminator. A null text writes
        // length 0 and copies nothing.
        return Byte(kTypeText) && Byte(static_cast<std::uint8_t>(length)) && Bytes(text, length);
    }

private:
    bool Bytes(const void* data, std::uint32_t size) {
        // One byte stays free: the zero after the last argument.
        if (size >= kCodeSize - used_) return false;
        if (size) std::memcpy(g_code + used_, data, size);
        used_ += size;
        return true;
    }
    std::uint32_t used_ = 0;
};

bool WriteArgument(CodeWriter& code, const ScriptArg& arg, std::uint16_t& outputs) {
    switch (arg.kind) {
    case ArgKind::Int: return code.Typed(kTypeInt, &arg.i);
    case ArgKind::Float: return code.Typed(kTypeFloat, &arg.f);
    case ArgKind::Text: return code.Text(arg.text);
    case ArgKind::Ped:
    case ArgKind::Vehicle:
    case ArgKind::Object: {
        const std::int32_t handle = HandleOf(arg.kind, arg.entity);
        return code.Typed(kTypeInt, &handle);
    }
    default:
        // Any other kind takes the next of the 32 locals, in argument order; a 33rd output fails
        // the write.
        if (outputs >= kLocalCount) return false;
        // A type byte, then the 16-bit local index. This is the same numbering the two loops in
        // RunScriptCommandArgs follow.
        return code.Byte(kTypeLocal) && code.Word(outputs++);
    }
}

void PrepareRecord(std::uint16_t opcode) {
    std::memset(g_script, 0, sizeof g_script);
    using Routine = void(__thiscall*)(void* script);
    // The game's init runs on the zeroed record first, and the fields below are set after it, so
    // its values for them do not stay.
    RoutineAt<Routine>(kInitScriptRoutine)(g_script);
    std::memcpy(g_script + kNameField, kScriptName, kNameSize);
    const GameAddr code = AddressOf(g_code);
    // Both the base and the current pointer point at the code buffer, so the interpreter starts at
    // the opcode.
    std::memcpy(g_script + kBaseIpField, &code, sizeof code);
    std::memcpy(g_script + kCurrentIpField, &code, sizeof code);
    g_script[kMissionCleanupField] = 0;
    g_script[kMissionScriptField] = 0;
    // Opcode 0x8001 sets the flag to 1; 0x0001 sets it to 0.
    g_script[kNotFlagField] = (opcode & kNotBit) ? 1 : 0;
}

std::uint32_t Local(std::uint32_t index) {
    std::uint32_t value = 0;
    std::memcpy(&value, g_script + kLocalsField + 4 * index, sizeof value);
    return value;
}

void SetLocal(std::uint32_t index, std::uint32_t value) {
    std::memcpy(g_script + kLocalsField + 4 * index, &value, sizeof value);
}

}  // namespace

bool RunScriptCommandArgs(std::uint16_t opcode, const ScriptArg* args, std::size_t count) {
    PrepareRecord(opcode);
    // Zeroed on each call, so the byte after the last argument, and anything left over from a
    // longer earlier command, reads as zero.
    std::memset(g_code, 0, sizeof g_code);
    CodeWriter code;
    std::uint16_t outputs = 0;
    bool fits = code.Word(opcode);
    for (std::size_t i = 0; fits && i < count; ++i) fits = WriteArgument(code, args[i], outputs);
    // A command that does not fit returns false without running, and no output is written.
    if (!fits) return false;

    // An output the command leaves alone keeps its value.
    std::uint32_t local = 0;
    // Presets each output's local. OutInt and OutFloat take the caller's value, and entity outputs
    // start as kNoHandle, so an untouched one comes back as a null address.
    for (std::size_t i = 0; i < count; ++i) {
        if (args[i].kind == ArgKind::OutInt) SetLocal(local, static_cast<std::uint32_t>(*args[i].outInt));
        if (args[i].kind == ArgKind::OutFloat) std::memcpy(g_script + kLocalsField + 4 * local, args[i].outFloat, 4);
        if (HandlesOf(args[i].kind)) SetLocal(local, static_cast<std::uint32_t>(kNoHandle));
        if (IsOutput(args[i].kind)) ++local;
    }

    using Routine = std::uint8_t(__thiscall*)(void* script);
    // Runs one command from the current pointer. Its return value is unused; the result is taken
    // from the condition byte.
    RoutineAt<Routine>(kProcessOneCommandRoutine)(g_script);

    local = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const ScriptArg& arg = args[i];
        if (!IsOutput(arg.kind)) continue;
        // Reads the locals in the order WriteArgument numbered them.
        const std::uint32_t value = Local(local++);
        if (arg.kind == ArgKind::OutInt) *arg.outInt = static_cast<std::int32_t>(value);
        else if (arg.kind == ArgKind::OutFloat) std::memcpy(arg.outFloat, &value, sizeof value);
        else *arg.outEntity = EntityOf(arg.kind, static_cast<std::int32_t>(value));
    }
    // The result is the record's condition byte after the command has run.
    return g_script[kConditionField] != 0;
}

}  // namespace host
