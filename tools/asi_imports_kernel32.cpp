// The Windows functions the library's run time and the plug-in call: TLS and
// synchronisation as one thread sees them, module handles, memory protection
// and the instruction cache, and where the game's files lie.
#include <cstdio>
#include <filesystem>

#include "asi_process.h"

namespace asi {

namespace {

constexpr std::uint32_t kCurrentProcess = 0xFFFFFFFF;
constexpr std::uint32_t kCurrentThread = 0xFFFFFFFE;
constexpr std::uint32_t kProcessId = 0x1234;
constexpr std::uint32_t kThreadId = 1;
constexpr std::uint32_t kPageExecuteReadWrite = 0x40;
constexpr std::uint32_t kMemCommit = 0x1000;
constexpr std::uint32_t kMemImage = 0x1000000;
constexpr std::uint32_t kErrorAccessDenied = 5;
constexpr std::uint32_t kErrorModNotFound = 126;
constexpr std::uint32_t kPage = 0x1000;
// GetTickCount64 moves 16 ticks per game frame from this start, so frame 10 reads 1000160,
// whatever time the host spends.
constexpr std::uint64_t kTicksAtStart = 1000000;
constexpr std::uint64_t kTicksPerFrame = 16;
constexpr std::uint32_t kWaitObject0 = 0;
constexpr std::uint64_t kFileTimeNow = 133000000000000000ull;

std::uint32_t Arg(Process& p, int i) { return p.machine.Arg(i); }

// Casting to unsigned char first keeps bytes above 0x7F out of tolower's undefined negative range.
std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// A module handle: the game's own for no name; another module only where the
// simulated game has it loaded. The run time's own DLLs are never there, so
// it uses its static unwinder.
std::uint32_t ModuleHandle(Process& p, std::uint32_t name, bool wide) {
    // A null name asks for the calling executable, which here is the game's module base.
    if (!name) return kGameModuleBase;
    std::string text;
    if (wide) {
        // Wide names are narrowed by keeping each unit's low byte, which is enough for ASCII
        // module names.
        for (char16_t c : p.machine.ReadWideText(name)) text.push_back(static_cast<char>(c));
    } else {
        text = p.machine.ReadText(name);
    }
    // Every name asked for is logged as given, whether found or not.
    p.modulesAsked.push_back(text);
    // The lookup ignores case. A loaded module gets a value from NewHandle with bit 0x10000000
    // set, not a real base address.
    return p.game.ModuleLoaded(Lower(text)) ? p.NewHandle() | 0x10000000 : 0;
}

// A module the game has loaded; the simulated game loads no other from disk.
std::uint32_t LoadedModule(Process& p, std::uint32_t name, bool wide) {
    const std::uint32_t handle = ModuleHandle(p, name, wide);
    // Only the LoadLibrary path sets the error; GetModuleHandle misses leave lastError as it was.
    if (!handle) p.lastError = kErrorModNotFound;
    return handle;
}

std::string GamePath(Process& p, const std::string& name) {
    // Relative names are joined by plain string concatenation, so any separator must come from
    // DataDirectory's text.
    return std::filesystem::path(name).is_absolute() ? name : p.game.DataDirectory() + name;
}

// Converts between byte and wide text for MultiByteToWideChar and WideCharToMultiByte. The source
// unit is 1 byte when converting to wide and 2 when converting from it. A length of -1 counts up
// to and including the terminator, so "ab" gives 3. A room of 0 only asks for that count. A room
// smaller than the count writes nothing and gives 0.
std::uint32_t Convert(Process& p, std::uint32_t from, int length, std::uint32_t to, int room, bool toWide) {
    // Byte texts are Latin-1: each byte is one character.
    const std::uint32_t unit = toWide ? 1 : 2;
    std::uint32_t count = 0;
    for (;; ++count) {
        if (length >= 0 && count >= static_cast<std::uint32_t>(length)) break;
        std::uint16_t c = 0;
        p.machine.Read(from + count * unit, &c, unit);
        if (length < 0 && !c) {
            ++count;
            break;
        }
    }
    if (!room) return count;
    // Nothing is copied unless the whole count, terminator included, fits.
    if (count > static_cast<std::uint32_t>(room)) return 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint16_t c = 0;
        p.machine.Read(from + i * unit, &c, unit);
        p.machine.Write(to + i * (toWide ? 2 : 1), &c, toWide ? 2 : 1);
    }
    return count;
}

const ImportModel kKernel32[] = {
    {"GetLastError", 0, [](Process& p) { return p.lastError; }},
    {"SetLastError", 4, [](Process& p) { p.lastError = Arg(p, 0); return 0u; }},
    {"GetCurrentProcess", 0, [](Process&) { return kCurrentProcess; }},
    {"GetCurrentThread", 0, [](Process&) { return kCurrentThread; }},
    {"GetCurrentProcessId", 0, [](Process&) { return kProcessId; }},
    {"GetCurrentThreadId", 0, [](Process&) { return kThreadId; }},
    {"IsDebuggerPresent", 0, [](Process&) { return 0u; }},
    {"Sleep", 4, [](Process&) { return 0u; }},
    {"GetThreadPriority", 4, [](Process&) { return 0u; }},
    {"GetHandleInformation", 8, [](Process& p) {
         // The handle flags are reported as 0, meaning neither inherit nor protect-from-close.
         if (Arg(p, 1)) p.machine.Set32(Arg(p, 1), 0);
         return 1u;
     }},
    {"GetProcessAffinityMask", 12, [](Process& p) {
         // The process and system masks are both 1, which describes a single processor.
         p.machine.Set32(Arg(p, 1), 1);
         p.machine.Set32(Arg(p, 2), 1);
         return 1u;
     }},
    {"TlsAlloc", 0, [](Process& p) { p.tlsSlots[p.nextTlsSlot] = 0; return p.nextTlsSlot++; }},
    {"TlsGetValue", 4, [](Process& p) { p.lastError = 0; return p.tlsSlots[Arg(p, 0)]; }},
    {"TlsSetValue", 8, [](Process& p) { p.tlsSlots[Arg(p, 0)] = Arg(p, 1); return 1u; }},
    {"TlsFree", 4, [](Process& p) { return p.tlsSlots.erase(Arg(p, 0)) ? 1u : 0u; }},
    {"InitializeCriticalSection", 4, [](Process& p) {
         // 24 bytes is a 32-bit CRITICAL_SECTION. With one thread, Enter and Leave have nothing to
         // do.
         const std::vector<std::uint8_t> zero(24, 0);
         p.machine.Write(Arg(p, 0), zero.data(), 24);
         return 0u;
     }},
    {"EnterCriticalSection", 4, [](Process&) { return 0u; }},
    {"LeaveCriticalSection", 4, [](Process&) { return 0u; }},
    {"DeleteCriticalSection", 4, [](Process&) { return 0u; }},
    {"TryEnterCriticalSection", 4, [](Process&) { return 1u; }},
    {"CreateEventA", 16, [](Process& p) { return p.NewHandle(); }},
    {"CreateSemaphoreA", 16, [](Process& p) { return p.NewHandle(); }},
    {"CreateSemaphoreW", 16, [](Process& p) { return p.NewHandle(); }},
    {"SetEvent", 4, [](Process&) { return 1u; }},
    {"ResetEvent", 4, [](Process&) { return 1u; }},
    {"ReleaseSemaphore", 12, [](Process&) { return 1u; }},
    {"CloseHandle", 4, [](Process&) { return 1u; }},
    {"WaitForSingleObject", 8, [](Process&) { return kWaitObject0; }},
    {"DuplicateHandle", 28, [](Process& p) {
         // The duplicate is the source handle's own value.
         if (Arg(p, 3)) p.machine.Set32(Arg(p, 3), Arg(p, 1));
         return 1u;
     }},
    {"GetSystemTimeAsFileTime", 4, [](Process& p) {
         // The file time is fixed, so every call reads the same moment.
         p.machine.Write(Arg(p, 0), &kFileTimeNow, 8);
         return 0u;
     }},
    {"GetModuleHandleA", 4, [](Process& p) { return ModuleHandle(p, Arg(p, 0), false); }},
    {"GetModuleHandleW", 4, [](Process& p) { return ModuleHandle(p, Arg(p, 0), true); }},
    {"GetProcAddress", 8, [](Process&) { return 0u; }},
    {"AddVectoredExceptionHandler", 8, [](Process& p) { return p.NewHandle(); }},
    {"RemoveVectoredExceptionHandler", 4, [](Process&) { return 1u; }},
    {"OutputDebugStringA", 4, [](Process&) { return 0u; }},
    {"IsDBCSLeadByteEx", 8, [](Process&) { return 0u; }},
    {"MultiByteToWideChar", 24, [](Process& p) {
         return Convert(p, Arg(p, 2), static_cast<int>(Arg(p, 3)), Arg(p, 4), static_cast<int>(Arg(p, 5)), true);
     }},
    {"WideCharToMultiByte", 32, [](Process& p) {
         return Convert(p, Arg(p, 2), static_cast<int>(Arg(p, 3)), Arg(p, 4), static_cast<int>(Arg(p, 5)), false);
     }},
    {"LoadLibraryA", 4, [](Process& p) { return LoadedModule(p, Arg(p, 0), false); }},
    {"LoadLibraryW", 4, [](Process& p) { return LoadedModule(p, Arg(p, 0), true); }},
    {"FreeLibrary", 4, [](Process&) { return 1u; }},
    {"GetTickCount64", 0, [](Process& p) {
         const std::uint64_t ticks = kTicksAtStart + kTicksPerFrame * static_cast<std::uint64_t>(p.game.FrameNumber());
         // The 64-bit result goes in EDX:EAX, so the high half is set here and the low half is
         // returned.
         p.machine.Set(Reg::Edx, static_cast<std::uint32_t>(ticks >> 32));
         return static_cast<std::uint32_t>(ticks);
     }},
    // A range that touches a page the game keeps locked is refused.
    {"VirtualProtect", 16, [](Process& p) {
         // begin is rounded down to a page, but end is not. For 0x401FF0 with size 0x20, pages
         // 0x401000 and 0x402000 are checked. A size of 0 at an aligned address checks no page.
         const std::uint32_t begin = Arg(p, 0) & ~(kPage - 1), end = Arg(p, 0) + Arg(p, 1);
         for (std::uint32_t page = begin; page < end; page += kPage) {
             if (p.lockedPages.count(page)) {
                 p.lastError = kErrorAccessDenied;
                 return 0u;
             }
         }
         // Only granted changes are counted. The old protection is always reported as
         // execute-read-write.
         ++p.protectionChanges;
         if (Arg(p, 3)) p.machine.Set32(Arg(p, 3), kPageExecuteReadWrite);
         return 1u;
     }},
    {"FlushInstructionCache", 12, [](Process& p) {
         // The range is logged first, then handed to ForgetCode, so the record includes every
         // flush the library asked for.
         p.codeFlushes.push_back({Arg(p, 1), Arg(p, 2)});
         p.machine.ForgetCode(Arg(p, 1), Arg(p, 2));
         return 1u;
     }},
    {"VirtualQuery", 12, [](Process& p) {
         const std::uint32_t page = Arg(p, 0) & ~0xFFFu;
         // This fills the seven fields of MEMORY_BASIC_INFORMATION. Any address reads as one
         // committed, execute-read-write image page of 0x1000 bytes starting at itself.
         const std::uint32_t info[7] = {page, page, kPageExecuteReadWrite, 0x1000, kMemCommit, kPageExecuteReadWrite,
                                        kMemImage};
         p.machine.Write(Arg(p, 1), info, sizeof info);
         // The 28 bytes written are reported as the size filled.
         return static_cast<std::uint32_t>(sizeof info);
     }},
};

// The table is registered during static initialisation, with its entry count taken from the
// array's size.
const ImportTableRegistration kKernel32Table(kKernel32, sizeof kKernel32 / sizeof kKernel32[0]);

}  // namespace

// This exposes GamePath, which lives in the anonymous namespace, to the other files under a name
// they can reach.
std::string GameFilePath(Process& p, const std::string& name) { return GamePath(p, name); }

}  // namespace asi
