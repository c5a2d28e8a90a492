// The few primitives that patch the game's code: read where a branch goes,
// write a call or a jump, keep a code range writable for a scope, and tell
// the processor the code changed.
#pragma once
#include <cstdint>

#include "host/game_addr.h"

namespace host::win32 {

// The longest branch form a site may hold (an indirect call or jump through
// an absolute pointer).
constexpr std::uint32_t kMaxBranchSize = 6;

struct Branch {
    GameAddr target = 0;     // 0: no branch form this code knows
    std::uint32_t size = 0;  // bytes the branch takes
};

// The branch at an address: E8/E9 with a relative offset, or FF 15/FF 25
// through an absolute pointer.
Branch ReadBranch(GameAddr at);

// Writes a 5-byte call (E8) or jump (E9) to a target at an address and fills
// the rest of `size` bytes with no-ops. The range must be writable.
void WriteCall(GameAddr at, GameAddr target, std::uint32_t size);
void WriteJump(GameAddr at, GameAddr target, std::uint32_t size);

// Makes the processor drop what it fetched of a code range after a write.
void FlushCode(GameAddr at, std::uint32_t size);

// Makes a code range writable for its scope and then restores its protection.
// Nothing may be written where Writable() is false: the game refused the
// change.
class ScopedUnprotect {
public:
    ScopedUnprotect(GameAddr at, std::uint32_t size);
    ~ScopedUnprotect();
    bool Writable() const { return changed_; }
    ScopedUnprotect(const ScopedUnprotect&) = delete;
    ScopedUnprotect& operator=(const ScopedUnprotect&) = delete;

private:
    GameAddr at_;
    std::uint32_t size_;
    unsigned long oldProtection_ = 0;
    bool changed_ = false;
};

}  // namespace host::win32
