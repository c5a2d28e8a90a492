// The x86 machine the real 32-bit library runs in: a unicorn engine in
// 32-bit mode with flat segments, FS on a thread record, a stack, a heap for
// the library's run time, and the simulated game's memory pages mapped at
// their game addresses on first touch. Code addresses can carry handlers that
// stand in for code the machine does not have (imports, game routines).
#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/sim/memory.h"

struct uc_struct;

namespace asi {

// A run that cannot go on: what the library did that the emulation does not
// serve.
class AsiFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The machine's own regions, away from the game's addresses (its image below
// 0x1000000, its heap from 0x20000000 up) and from the libraries' image bases
// (0x61000000 and up).
constexpr std::uint32_t kStubBase = 0x60000000;  // import stubs and the return sentinel
constexpr std::uint32_t kStubSize = 0x10000;
constexpr std::uint32_t kThreadBase = 0x60010000;  // thread and process records, descriptor table
constexpr std::uint32_t kThreadSize = 0x10000;
constexpr std::uint32_t kStackBase = 0x60100000;
constexpr std::uint32_t kStackSize = 0x100000;
// The heap, right below the stubs: room for the recorder's 64 full slots
// (240 MiB) beside everything else. A page takes host memory only once
// touched.
constexpr std::uint32_t kHeapBase = 0x40000000;
constexpr std::uint32_t kHeapSize = 0x20000000;

// The most instructions one call into the library runs before it counts as
// stuck: a stuck library, not a slow one. Reading the recordings file of a
// full recorder, the longest call there is, takes about 72 billion (1.1
// billion a full slot). Counted, not timed, so a busy machine does not end a
// run that an idle one finishes.
constexpr std::uint64_t kCallInstructionLimit = 200'000'000'000;

enum class Reg { Eax, Ecx, Edx, Ebx, Esp, Ebp, Esi, Edi, Eip };

class Machine {
public:
    using Handler = std::function<void(Machine&)>;
    using RangeHandler = std::function<void(Machine&, std::uint32_t address)>;

    explicit Machine(sim::Memory& gameMemory);
    ~Machine();
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    // --- memory ---
    void MapOwn(std::uint32_t address, std::uint32_t size);  // the machine's own, zeroed
    void Read(std::uint32_t address, void* out, std::uint32_t size);
    void Write(std::uint32_t address, const void* in, std::uint32_t size);
    std::uint32_t Get32(std::uint32_t address);
    void Set32(std::uint32_t address, std::uint32_t value);
    std::string ReadText(std::uint32_t address, std::uint32_t maxLength = 1 << 16);
    std::u16string ReadWideText(std::uint32_t address, std::uint32_t maxLength = 1 << 15);
    // A block of the heap, zeroed and 16-byte aligned, for the emulation's own
    // records; a full heap ends the run.
    std::uint32_t Allocate(std::uint32_t size);
    // A block for the library's run time (malloc and what uses it): 0 when
    // the heap has no room for it or the library's blocks would hold more
    // than the heap limit together.
    std::uint32_t AllocateForLibrary(std::uint32_t size);
    void Free(std::uint32_t address);
    std::uint32_t BlockSize(std::uint32_t address) const;  // 0 for no block
    // The most bytes the library's blocks may hold at once (the whole heap
    // unless set).
    void SetHeapLimit(std::uint32_t bytes) { heapLimit_ = bytes; }

    // --- code ---
    // A handler runs instead of the code at its address and leaves by Return.
    void SetHandler(std::uint32_t address, Handler handler);
    // Code run in [begin, end) with no handler of its own goes here.
    void SetRangeHandler(std::uint32_t begin, std::uint32_t end, RangeHandler handler);
    bool HasHandler(std::uint32_t address) const { return handlers_.count(address) != 0; }
    // A fresh address in the stub region whose code is `ret`.
    std::uint32_t NewStub();
    // Drops what the engine translated of a code range: it runs anew.
    void ForgetCode(std::uint32_t address, std::uint32_t size);
    void WriteStubCode(std::uint32_t address, const std::vector<std::uint8_t>& code);

    // --- registers and calls ---
    std::uint32_t Get(Reg reg);
    void Set(Reg reg, std::uint32_t value);
    // Stack argument i of the routine just entered (above its return address).
    std::uint32_t Arg(int i);
    float FloatArg(int i);
    // Leaves the routine just entered: EAX, then pops the return address and
    // `popBytes` of arguments.
    void Return(std::uint32_t eax, std::uint32_t popBytes = 0);
    // Leaves with a float result, which x86 routines give on the FPU stack.
    void ReturnFloat(float value, std::uint32_t popBytes = 0);
    // Runs code from an address until it returns; `ecx` for a method.
    std::uint32_t Call(std::uint32_t address, const std::vector<std::uint32_t>& args, std::uint32_t ecx = 0);

    // Stops the run; the fault is thrown from the Call that runs.
    void Fail(std::exception_ptr fault);
    // How many instructions one Call may run before it ends as stuck.
    void SetInstructionLimit(std::uint64_t limit) { instructionLimit_ = limit; }

    // The library's stores into the game's memory, one per store instruction
    // (a repeated move counts once, whole): handed to the observer once
    // complete, before any handler runs and when a call ends.
    using WriteObserver = std::function<void(std::uint32_t address, const std::vector<std::uint8_t>& bytes)>;
    void ObserveGameWrites(WriteObserver observer);

    // Where the code is (for fault texts): the library's symbol, if known.
    using Locator = std::function<std::string(std::uint32_t)>;
    void SetLocator(Locator locator) { locator_ = std::move(locator); }
    std::string Where(std::uint32_t address) const;

private:
    static void OnCode(uc_struct* uc, std::uint64_t address, std::uint32_t size, void* self);
    static void OnWrite(uc_struct* uc, int type, std::uint64_t address, int size, std::int64_t value, void* self);
    void FlushGameWrite();
    static bool OnUnmapped(uc_struct* uc, int type, std::uint64_t address, int size, std::int64_t value, void* self);
    void SetUpSegments();

    uc_struct* uc_ = nullptr;
    sim::Memory& game_;
    std::unordered_map<std::uint32_t, Handler> handlers_;
    struct Range {
        std::uint32_t begin, end;
        RangeHandler handler;
    };
    std::vector<Range> ranges_;
    std::uint32_t nextStub_ = kStubBase + 0x100;
    std::map<std::uint32_t, std::uint32_t> floatReturns_;  // bytes popped -> the stub that returns st(0)
    std::uint32_t floatCell_ = 0;
    std::exception_ptr fault_;
    std::uint64_t instructionLimit_ = kCallInstructionLimit;
    Locator locator_;
    WriteObserver writeObserver_;
    struct PendingWrite {
        std::uint32_t address = 0, eip = 0, ecx = 0, lastAt = 0;
        std::vector<std::uint8_t> bytes;
    } pendingWrite_;

    // The heap: blocks in use, free blocks (merged with free neighbours) by
    // address and by size for the best fit, and its top, above which nothing
    // is handed out; above `zeroTop_` nothing ever was, so it is still zero.
    std::uint32_t TakeBlock(std::uint32_t rounded);
    void AddFreeBlock(std::uint32_t address, std::uint32_t size);
    struct Block {
        std::uint32_t size;
        bool library;
    };
    std::map<std::uint32_t, Block> blocks_;
    std::map<std::uint32_t, std::uint32_t> freeByAddress_;
    std::set<std::pair<std::uint32_t, std::uint32_t>> freeBySize_;  // (size, address)
    std::uint32_t heapTop_ = kHeapBase;
    std::uint32_t zeroTop_ = kHeapBase;
    std::uint32_t heapLimit_ = kHeapSize;
    std::uint32_t libraryBytes_ = 0;  // what the library's blocks hold
};

std::string HexAddress(std::uint32_t value);

}  // namespace asi
