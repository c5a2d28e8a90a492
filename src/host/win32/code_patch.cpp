/*
 * Reads and rewrites x86 branch instructions in the game's code in place. ReadBranch decodes the
 * relative and indirect forms so that a hook can chain to whatever a site targets now. WriteCall
 * and WriteJump overwrite a site, which must first be made writable by a ScopedUnprotect and
 * afterwards be passed to FlushCode.
 */
#include "host/win32/code_patch.h"

#include <windows.h>

#include <cstring>

namespace host::win32 {

namespace {

constexpr std::uint8_t kCallRel = 0xE8;
constexpr std::uint8_t kJumpRel = 0xE9;
constexpr std::uint8_t kIndirect = 0xFF;
constexpr std::uint8_t kIndirectCall = 0x15;
constexpr std::uint8_t kIndirectJump = 0x25;
constexpr std::uint8_t kNop = 0x90;
constexpr std::uint32_t kRelBranchSize = 5;

std::uint8_t* Bytes(GameAddr at) { return reinterpret_cast<std::uint8_t*>(static_cast<std::uintptr_t>(at)); }

std::uint32_t Load32(GameAddr at) {
    std::uint32_t value = 0;
    std::memcpy(&value, Bytes(at), sizeof value);
    return value;
}

void WriteRelBranch(std::uint8_t opcode, GameAddr at, GameAddr target, std::uint32_t size) {
    std::uint8_t* code = Bytes(at);
    // The offset counts from the end of the 5-byte branch and wraps in unsigned arithmetic:
    // patching 0x401000 to reach 0x400F00 gives 0x400F00 - 0x401005 = 0xFFFFFEFB, a backward
    // branch of 0x105 bytes.
    const std::uint32_t offset = target - (at + kRelBranchSize);
    code[0] = opcode;
    std::memcpy(code + 1, &offset, sizeof offset);
    for (std::uint32_t i = kRelBranchSize; i < size; ++i) code[i] = kNop;
}

}  // namespace

Branch ReadBranch(GameAddr at) {
    const std::uint8_t* code = Bytes(at);
    if (code[0] == kCallRel || code[0] == kJumpRel) return {at + kRelBranchSize + Load32(at + 1), kRelBranchSize};
    if (code[0] == kIndirect && (code[1] == kIndirectCall || code[1] == kIndirectJump))
        return {Load32(Load32(at + 2)), kMaxBranchSize};
    return {};
}

void WriteCall(GameAddr at, GameAddr target, std::uint32_t size) { WriteRelBranch(kCallRel, at, target, size); }

void WriteJump(GameAddr at, GameAddr target, std::uint32_t size) { WriteRelBranch(kJumpRel, at, target, size); }

void FlushCode(GameAddr at, std::uint32_t size) { FlushInstructionCache(GetCurrentProcess(), Bytes(at), size); }

ScopedUnprotect::ScopedUnprotect(GameAddr at, std::uint32_t size) : at_(at), size_(size) {
    DWORD old = 0;
    changed_ = VirtualProtect(Bytes(at_), size_, PAGE_EXECUTE_READWRITE, &old) != 0;
    oldProtection_ = old;
}

ScopedUnprotect::~ScopedUnprotect() {
    DWORD ignored = 0;
    if (changed_) VirtualProtect(Bytes(at_), size_, oldProtection_, &ignored);
}

}  // namespace host::win32
