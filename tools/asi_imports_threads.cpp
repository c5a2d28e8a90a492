// The Windows and C run-time functions about threads, jumps and exceptions.
// The emulated process has one thread, the game's: a request for another
// thread, or for the state of one, fails as Windows fails it for a handle it
// does not know; ending that thread or raising an exception nobody handles
// ends the run.
#include <cerrno>

#include "asi_process.h"

namespace asi {

namespace {

constexpr std::uint32_t kErrorInvalidHandle = 6;
constexpr std::uint32_t kThreadCallFailed = 0xFFFFFFFF;
constexpr std::uint32_t kWaitObject0 = 0;

// The C run time's jump buffer: EBP, EBX, EDI, ESI, ESP, then EIP.
constexpr std::uint32_t kJumpEbp = 0, kJumpEbx = 4, kJumpEdi = 8, kJumpEsi = 12, kJumpEsp = 16, kJumpEip = 20;

std::uint32_t Arg(Process& p, int i) { return p.machine.Arg(i); }

std::uint32_t FailOnHandle(Process& p, std::uint32_t result) {
    p.lastError = kErrorInvalidHandle;
    return result;
}

// _setjmp3(buffer, count, ...): keeps where the caller goes on, as it would
// be after the call returns, and gives 0.
std::uint32_t SetJump(Process& p) {
    Machine& m = p.machine;
    const std::uint32_t buffer = Arg(p, 0);
    const std::uint32_t esp = m.Get(Reg::Esp);
    m.Set32(buffer + kJumpEbp, m.Get(Reg::Ebp));
    m.Set32(buffer + kJumpEbx, m.Get(Reg::Ebx));
    m.Set32(buffer + kJumpEdi, m.Get(Reg::Edi));
    m.Set32(buffer + kJumpEsi, m.Get(Reg::Esi));
    m.Set32(buffer + kJumpEsp, esp + 4);
    m.Set32(buffer + kJumpEip, m.Get32(esp));
    return 0;
}

// longjmp(buffer, value): back to where _setjmp3 was called, which now gives
// the value (1 for 0).
void LongJump(Machine& m) {
    const std::uint32_t buffer = m.Arg(0);
    const std::uint32_t value = m.Arg(1);
    m.Set(Reg::Ebp, m.Get32(buffer + kJumpEbp));
    m.Set(Reg::Ebx, m.Get32(buffer + kJumpEbx));
    m.Set(Reg::Edi, m.Get32(buffer + kJumpEdi));
    m.Set(Reg::Esi, m.Get32(buffer + kJumpEsi));
    m.Set(Reg::Esp, m.Get32(buffer + kJumpEsp));
    m.Set(Reg::Eax, value ? value : 1);
    m.Set(Reg::Eip, m.Get32(buffer + kJumpEip));
}

const ImportModel kThreads[] = {
    {"_beginthreadex", 0, [](Process& p) {
         p.SetErrno(EAGAIN);
         return 0u;
     }},
    {"_endthreadex", 0, [](Process& p) -> std::uint32_t {
         throw AsiFault("the library ended the game's thread (_endthreadex " + std::to_string(Arg(p, 0)) + ")");
     }},
    {"SuspendThread", 4, [](Process& p) { return FailOnHandle(p, kThreadCallFailed); }},
    {"ResumeThread", 4, [](Process& p) { return FailOnHandle(p, kThreadCallFailed); }},
    {"GetThreadContext", 8, [](Process& p) { return FailOnHandle(p, 0); }},
    {"SetThreadContext", 8, [](Process& p) { return FailOnHandle(p, 0); }},
    {"SetThreadPriority", 8, [](Process&) { return 1u; }},
    {"SetProcessAffinityMask", 8, [](Process&) { return 1u; }},
    {"OpenProcess", 12, [](Process& p) { return p.NewHandle(); }},
    {"WaitForMultipleObjects", 16, [](Process&) { return kWaitObject0; }},
    {"RaiseException", 16, [](Process& p) -> std::uint32_t {
         throw AsiFault("the library raised exception " + HexAddress(Arg(p, 0)) + ", which ends the game");
     }},
    {"_setjmp3", 0, SetJump},
    // Leaves by the buffer, not by a return.
    {"longjmp", 0, nullptr, LongJump},
};

const ImportTableRegistration kThreadsTable(kThreads, sizeof kThreads / sizeof kThreads[0]);

}  // namespace

}  // namespace asi
