/*
 * Runs the library's x86 code in a unicorn engine and serves it memory, a heap and code that
 * stands in for what the machine lacks. The constructor maps the stub, thread, stack and heap
 * regions and plants a lone ret at the sentinel. It also sets up flat segments, with FS on the
 * thread record. The game's pages are mapped on demand by OnUnmapped, which shares the game's own
 * bytes. Call runs code until EIP reaches the sentinel; OnCode passes control to handlers, which
 * leave through Return or ReturnFloat. A fault raised inside a hook is stored by Fail, the engine
 * is stopped, and Call rethrows the fault.
 */
#include "asi_machine.h"

#include <unicorn/unicorn.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <utility>

#include "host/sim/game_fault.h"

namespace asi {

namespace {

constexpr std::uint32_t kPage = 0x1000;
// Call pushes this as the return address and stops the engine when EIP gets here, so this ret
// never runs; NewStub starts at kStubBase + 0x100, so no stub overlaps it.
constexpr std::uint32_t kSentinel = kStubBase + 0x10;  // return address that ends a call
constexpr std::uint8_t kRet = 0xC3;

// Thread record (FS), process record and descriptor table inside the thread region.
constexpr std::uint32_t kTeb = kThreadBase;
// The records sit 4 KiB apart, and all four fit in the 0x10000-byte thread region.
constexpr std::uint32_t kPeb = kThreadBase + 0x1000;
constexpr std::uint32_t kTlsArray = kThreadBase + 0x2000;
constexpr std::uint32_t kGdt = kThreadBase + 0x3000;

// Turns any unicorn error into an AsiFault that carries the engine's own text.
void Check(uc_err err, const char* what) {
    if (err != UC_ERR_OK) throw AsiFault(std::string(what) + ": " + uc_strerror(err));
}

// Packs an x86 segment descriptor. Limit bits 0–15 go to bits 0–15 and base bits 0–23 to bits
// 16–39. The access byte goes at bit 40, limit bits 16–19 at bit 48, the flags nibble at bit 52
// and base bits 24–31 in the top byte. For example, base 0x60010000 puts 0x010000 in bits 16–39
// and 0x60 in bits 56–63.
std::uint64_t Descriptor(std::uint32_t base, std::uint32_t limit, std::uint64_t access, std::uint64_t flags) {
    return (limit & 0xFFFF) | (std::uint64_t{base & 0xFFFFFF} << 16) | (access << 40) |
           (std::uint64_t{(limit >> 16) & 0xF} << 48) | (flags << 52) | (std::uint64_t{(base >> 24) & 0xFF} << 56);
}

// An unknown value gives UC_X86_REG_INVALID; because Get and Set ignore the engine's result, Get
// then returns 0.
int UcReg(Reg reg) {
    switch (reg) {
    case Reg::Eax: return UC_X86_REG_EAX;
    case Reg::Ecx: return UC_X86_REG_ECX;
    case Reg::Edx: return UC_X86_REG_EDX;
    case Reg::Ebx: return UC_X86_REG_EBX;
    case Reg::Esp: return UC_X86_REG_ESP;
    case Reg::Ebp: return UC_X86_REG_EBP;
    case Reg::Esi: return UC_X86_REG_ESI;
    case Reg::Edi: return UC_X86_REG_EDI;
    case Reg::Eip: return UC_X86_REG_EIP;
    }
    return UC_X86_REG_INVALID;
}

// A heap block's size: 16-byte steps, at least one; 0 for more than the heap.
std::uint32_t RoundedBlockSize(std::uint32_t size) {
    // The sum is computed in 64 bits, so it cannot wrap. Size 0 counts as 1 and becomes 16, 17
    // becomes 32, and 0xFFFFFFFF exceeds kHeapSize and gives 0.
    const std::uint64_t rounded = (std::uint64_t{std::max<std::uint32_t>(size, 1)} + 15) & ~std::uint64_t{15};
    return rounded > kHeapSize ? 0 : static_cast<std::uint32_t>(rounded);
}

const char* AccessName(int type) {
    switch (type) {
    case UC_MEM_READ_UNMAPPED: return "read of";
    case UC_MEM_WRITE_UNMAPPED: return "write to";
    case UC_MEM_FETCH_UNMAPPED: return "code run in";
    default: return "access to";
    }
}

}  // namespace

// The result always has ten characters, such as 0x0040100A; the 16-byte buffer holds them and the
// terminator.
std::string HexAddress(std::uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", value);
    return text;
}

// Order matters here. The stub region must be mapped before the sentinel's ret is written into it,
// and the thread region before SetUpSegments fills it. One code hook over the whole stub region
// serves every stub. The unmapped hook's range of 1 to 0 (begin above end) covers every address.
Machine::Machine(sim::Memory& gameMemory) : game_(gameMemory) {
    Check(uc_open(UC_ARCH_X86, UC_MODE_32, &uc_), "cannot start the x86 emulator");
    MapOwn(kStubBase, kStubSize);
    MapOwn(kThreadBase, kThreadSize);
    MapOwn(kStackBase, kStackSize);
    MapOwn(kHeapBase, kHeapSize);
    const std::uint8_t ret = kRet;
    Write(kSentinel, &ret, 1);
    uc_hook hook;
    Check(uc_hook_add(uc_, &hook, UC_HOOK_CODE, reinterpret_cast<void*>(&Machine::OnCode), this, kStubBase,
                      kStubBase + kStubSize - 1),
          "emulator hook");
    Check(uc_hook_add(uc_, &hook, UC_HOOK_MEM_UNMAPPED, reinterpret_cast<void*>(&Machine::OnUnmapped), this, 1, 0),
          "emulator hook");
    SetUpSegments();
}

Machine::~Machine() {
    if (!uc_) return;
    // The engine keeps a record of each code page written while it held
    // translated code, and frees it only with that code: drop the code first.
    for (const Range& range : ranges_) uc_ctl_remove_cache(uc_, range.begin, range.end);
    uc_close(uc_);
}

void Machine::SetUpSegments() {
    // Thread record: exception list end, stack top and bottom, itself, the TLS
    // slot array and the process record; the process record names the game's
    // module base.
    Set32(kTeb + 0x00, 0xFFFFFFFF);
    Set32(kTeb + 0x04, kStackBase + kStackSize);
    Set32(kTeb + 0x08, kStackBase);
    Set32(kTeb + 0x18, kTeb);
    Set32(kTeb + 0x24, 1);  // thread id
    Set32(kTeb + 0x2C, kTlsArray);
    Set32(kTeb + 0x30, kPeb);
    Set32(kPeb + 0x08, 0x400000);

    // Flat code and data segments; FS starts at the thread record. Every data
    // segment register needs the flat one, or the stack turns 16-bit.
    const std::uint64_t gdt[] = {0, Descriptor(0, 0xFFFFF, 0x9B, 0xC), Descriptor(0, 0xFFFFF, 0x93, 0xC),
                                 Descriptor(kTeb, 0xFFF, 0x93, 0x4)};
    Write(kGdt, gdt, sizeof gdt);
    // The GDTR limit is the table's size minus one: four 8-byte entries give 31.
    uc_x86_mmr gdtr{0, kGdt, sizeof gdt - 1, 0};
    Check(uc_reg_write(uc_, UC_X86_REG_GDTR, &gdtr), "descriptor table");
    // A selector is the entry index shifted left by 3, with table bit 0 and privilege 0. Entry 2
    // is the flat data segment and entry 3 is the thread record.
    const std::uint32_t data = 2 << 3, fs = 3 << 3;
    for (int reg : {UC_X86_REG_SS, UC_X86_REG_DS, UC_X86_REG_ES, UC_X86_REG_GS})
        Check(uc_reg_write(uc_, reg, &data), "segment register");
    Check(uc_reg_write(uc_, UC_X86_REG_FS, &fs), "segment register");
}

// --- memory ---

void Machine::MapOwn(std::uint32_t address, std::uint32_t size) {
    // A region the game also maps is refused, because Read and Write try the engine first and
    // would hide the game's bytes. The size rounds up to whole pages, so 0x1001 maps 0x2000.
    if (game_.IsMapped(address, size)) throw AsiFault("the emulator's memory at " + HexAddress(address) + " overlaps the game's");
    Check(uc_mem_map(uc_, address, (size + kPage - 1) & ~(kPage - 1), UC_PROT_ALL), "cannot map emulator memory");
}

void Machine::Read(std::uint32_t address, void* out, std::uint32_t size) {
    if (!size) return;
    if (uc_mem_read(uc_, address, out, size) == UC_ERR_OK) return;
    // Not mapped in the machine yet: the game's pages come in on first touch.
    if (!game_.IsMapped(address, size)) throw sim::GameFault("read of unmapped memory at " + HexAddress(address));
    // The game's bytes are read directly; this does not map the page into the engine.
    game_.Read(address, out, size);
}

void Machine::Write(std::uint32_t address, const void* in, std::uint32_t size) {
    if (!size) return;
    if (uc_mem_write(uc_, address, in, size) == UC_ERR_OK) {
        // Code the engine has translated already runs anew after a write from
        // outside (a served memcpy restoring a hook site, say).
        bool code = address < kStubBase + kStubSize && address + size > kStubBase;
        for (const Range& range : ranges_) code = code || (address < range.end && address + size > range.begin);
        if (code) uc_ctl_remove_cache(uc_, address, std::uint64_t{address} + size);
        return;
    }
    // Falls back to the game's memory, as Read does, when the engine has no page at the address.
    if (!game_.IsMapped(address, size)) throw sim::GameFault("write to unmapped memory at " + HexAddress(address));
    game_.Write(address, in, size);
}

std::uint32_t Machine::Get32(std::uint32_t address) {
    std::uint32_t value = 0;
    Read(address, &value, 4);
    return value;
}

void Machine::Set32(std::uint32_t address, std::uint32_t value) { Write(address, &value, 4); }

// Reads one byte at a time, so memory past the terminator is touched only if maxLength lets the
// loop reach it.
std::string Machine::ReadText(std::uint32_t address, std::uint32_t maxLength) {
    std::string text;
    for (std::uint32_t i = 0; i < maxLength; ++i) {
        char c = 0;
        Read(address + i, &c, 1);
        if (!c) break;
        text.push_back(c);
    }
    return text;
}

// maxLength counts 2-byte characters, not bytes.
std::u16string Machine::ReadWideText(std::uint32_t address, std::uint32_t maxLength) {
    std::u16string text;
    for (std::uint32_t i = 0; i < maxLength; ++i) {
        char16_t c = 0;
        Read(address + 2 * i, &c, 2);
        if (!c) break;
        text.push_back(c);
    }
    return text;
}

// The block is marked as the emulation's own, so it never counts toward heapLimit_. Where
// AllocateForLibrary would return 0, this throws.
std::uint32_t Machine::Allocate(std::uint32_t size) {
    const std::uint32_t rounded = RoundedBlockSize(size);
    const std::uint32_t address = rounded ? TakeBlock(rounded) : 0;
    if (!address) throw AsiFault("the library's heap is full");
    blocks_[address] = {rounded, false};
    return address;
}

std::uint32_t Machine::AllocateForLibrary(std::uint32_t size) {
    const std::uint32_t rounded = RoundedBlockSize(size);
    // The room left is heapLimit_ minus libraryBytes_, clamped at zero by the min in case the
    // limit was set below what is already held. For example, with a limit of 0x1000 and 0xFF0
    // held, a 16-byte request fits, while 17 bytes rounds to 32 and gets 0.
    if (!rounded || rounded > heapLimit_ - std::min(libraryBytes_, heapLimit_)) return 0;
    const std::uint32_t address = TakeBlock(rounded);
    if (!address) return 0;
    blocks_[address] = {rounded, true};
    libraryBytes_ += rounded;
    return address;
}

// The best-fitting free block, split, or a new one from the top; zeroed.
std::uint32_t Machine::TakeBlock(std::uint32_t rounded) {
    std::uint32_t address = 0;
    // Searching from (rounded, 0) finds the smallest free block with at least rounded bytes, and
    // the lowest address among blocks of equal size.
    if (auto fit = freeBySize_.lower_bound({rounded, 0}); fit != freeBySize_.end()) {
        const auto [size, at] = *fit;
        freeBySize_.erase(fit);
        freeByAddress_.erase(at);
        // The leftover tail goes back through AddFreeBlock, so it can merge with a free neighbour
        // or lower the top.
        if (size > rounded) AddFreeBlock(at + rounded, size - rounded);
        address = at;
    } else {
        // The check is written as a subtraction so that heapTop_ + rounded cannot wrap.
        if (rounded > kHeapBase + kHeapSize - heapTop_) return 0;
        address = heapTop_;
        heapTop_ += rounded;
    }
    // Only what was handed out before can hold anything but zeros.
    const std::uint32_t used = std::min(address + rounded, zeroTop_);
    // For example, a block at 0x40000100 of 0x40 bytes with zeroTop_ at 0x40000120 clears only
    // 0x20 bytes.
    if (used > address) {
        const std::vector<std::uint8_t> zero(used - address, 0);
        Write(address, zero.data(), used - address);
    }
    zeroTop_ = std::max(zeroTop_, address + rounded);
    return address;
}

// Merges the block first with the free block that starts at its end, then with the one that ends
// at its start. Both indexes are updated together each time.
void Machine::AddFreeBlock(std::uint32_t address, std::uint32_t size) {
    if (auto next = freeByAddress_.find(address + size); next != freeByAddress_.end()) {
        size += next->second;
        freeBySize_.erase({next->second, next->first});
        freeByAddress_.erase(next);
    }
    if (auto next = freeByAddress_.lower_bound(address); next != freeByAddress_.begin()) {
        const auto previous = std::prev(next);
        if (previous->first + previous->second == address) {
            address = previous->first;
            size += previous->second;
            freeBySize_.erase({previous->second, previous->first});
            freeByAddress_.erase(previous);
        }
    }
    // A free block at the top lowers it.
    if (address + size == heapTop_) {
        heapTop_ = address;
        return;
    }
    freeByAddress_[address] = size;
    freeBySize_.insert({size, address});
}

// Freeing 0 does nothing. Any other address must be the start of a block from Allocate or
// AllocateForLibrary, or the run ends. A library block gives its bytes back to libraryBytes_.
void Machine::Free(std::uint32_t address) {
    auto found = blocks_.find(address);
    if (found == blocks_.end()) {
        if (address) throw AsiFault("free of " + HexAddress(address) + ", which is no heap block");
        return;
    }
    const Block block = found->second;
    blocks_.erase(found);
    if (block.library) libraryBytes_ -= block.size;
    AddFreeBlock(address, block.size);
}

// Gives the rounded size, not the size that was asked for.
std::uint32_t Machine::BlockSize(std::uint32_t address) const {
    auto found = blocks_.find(address);
    return found == blocks_.end() ? 0 : found->second.size;
}

// --- code ---

void Machine::SetHandler(std::uint32_t address, Handler handler) {
    // A later handler for the same address replaces the earlier one. Inside the stub region or a
    // hooked range, OnCode already fires, and it looks up handlers_ first, so only other addresses
    // need a hook of their own.
    handlers_[address] = std::move(handler);
    bool covered = address >= kStubBase && address < kStubBase + kStubSize;
    for (const Range& range : ranges_) covered = covered || (address >= range.begin && address < range.end);
    if (covered) return;
    uc_hook hook;
    Check(uc_hook_add(uc_, &hook, UC_HOOK_CODE, reinterpret_cast<void*>(&Machine::OnCode), this, address, address),
          "emulator hook");
}

void Machine::SetRangeHandler(std::uint32_t begin, std::uint32_t end, RangeHandler handler) {
    ranges_.push_back({begin, end, std::move(handler)});
    uc_hook hook;
    // Unicorn's hook bounds are inclusive, hence end - 1.
    Check(uc_hook_add(uc_, &hook, UC_HOOK_CODE, reinterpret_cast<void*>(&Machine::OnCode), this, begin, end - 1),
          "emulator hook");
}

// Stubs are 16-byte slots from kStubBase + 0x100 upward, which gives 4080 of them. Each one starts
// as a lone ret.
std::uint32_t Machine::NewStub() {
    if (nextStub_ + 16 > kStubBase + kStubSize) throw AsiFault("too many emulator stubs");
    const std::uint32_t address = nextStub_;
    nextStub_ += 16;
    WriteStubCode(address, {kRet});
    return address;
}

void Machine::ForgetCode(std::uint32_t address, std::uint32_t size) {
    // The end is computed in 64 bits, so a range that ends at the top of the address space does
    // not wrap.
    if (size) uc_ctl_remove_cache(uc_, address, std::uint64_t{address} + size);
}

void Machine::WriteStubCode(std::uint32_t address, const std::vector<std::uint8_t>& code) {
    // Going through Write makes the engine drop any translated code at the stub, so rewritten stub
    // code runs in its new form.
    Write(address, code.data(), static_cast<std::uint32_t>(code.size()));
}

void Machine::ObserveGameWrites(WriteObserver observer) {
    writeObserver_ = std::move(observer);
    uc_hook hook;
    // The range of 1 to 0 hooks stores to every address.
    Check(uc_hook_add(uc_, &hook, UC_HOOK_MEM_WRITE, reinterpret_cast<void*>(&Machine::OnWrite), this, 1, 0),
          "emulator hook");
}

void Machine::OnWrite(uc_struct*, int, std::uint64_t address, int size, std::int64_t value, void* self) {
    auto& machine = *static_cast<Machine*>(self);
    const auto at = static_cast<std::uint32_t>(address);
    // The machine's own stack, heap and records are no game memory.
    if ((at >= kStubBase && at < kStackBase + kStackSize) || (at >= kHeapBase && at < kHeapBase + kHeapSize)) return;
    if (!machine.game_.IsMapped(at, static_cast<std::uint32_t>(size))) return;
    const std::uint32_t eip = machine.Get(Reg::Eip), ecx = machine.Get(Reg::Ecx);
    PendingWrite& pending = machine.pendingWrite_;
    // A store the engine retries after mapping the page in is one store.
    if (!pending.bytes.empty() && pending.eip == eip && pending.ecx == ecx && pending.lastAt == at) return;
    pending.lastAt = at;
    // The next step of a repeated move: same instruction, next address, one
    // count less.
    const bool goesOn = !pending.bytes.empty() && pending.eip == eip && ecx + 1 == pending.ecx &&
                        pending.address + pending.bytes.size() == at;
    if (!goesOn) {
        machine.FlushGameWrite();
        pending.address = at;
        pending.eip = eip;
    }
    pending.ecx = ecx;
    // Bytes are appended lowest first, so a 2-byte store of 0x1234 appends 0x34 and then 0x12.
    for (int i = 0; i < size; ++i) pending.bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) >> (8 * i)));
}

void Machine::FlushGameWrite() {
    if (pendingWrite_.bytes.empty()) return;
    std::vector<std::uint8_t> bytes;
    // Swapping the bytes out first leaves the buffer empty even if the observer throws.
    bytes.swap(pendingWrite_.bytes);
    if (writeObserver_) writeObserver_(pendingWrite_.address, bytes);
}

void Machine::OnCode(uc_struct*, std::uint64_t address, std::uint32_t, void* self) {
    auto& machine = *static_cast<Machine*>(self);
    const auto at = static_cast<std::uint32_t>(address);
    try {
        // Flushing first lets the observer see a store before any handler reads or changes that
        // memory.
        machine.FlushGameWrite();
        // An exact-address handler takes priority over any range that covers the same address.
        if (auto found = machine.handlers_.find(at); found != machine.handlers_.end()) {
            found->second(machine);
            return;
        }
        for (const Range& range : machine.ranges_) {
            if (at >= range.begin && at < range.end) {
                range.handler(machine, at);
                return;
            }
        }
    } catch (...) {
        machine.Fail(std::current_exception());
    }
}

bool Machine::OnUnmapped(uc_struct* uc, int type, std::uint64_t address, int, std::int64_t, void* self) {
    auto& machine = *static_cast<Machine*>(self);
    const auto at = static_cast<std::uint32_t>(address);
    // For example, an access at 0x00401234 maps the whole page at 0x00401000.
    const std::uint32_t page = at & ~(kPage - 1);
    if (std::uint8_t* bytes = machine.game_.PageData(page)) {
        // The game's page, shared: both sides see every write.
        if (uc_mem_map_ptr(uc, page, kPage, UC_PROT_ALL, bytes) == UC_ERR_OK) return true;
    }
    const std::uint32_t eip = machine.Get(Reg::Eip);
    machine.Fail(std::make_exception_ptr(sim::GameFault(std::string(AccessName(type)) + " unmapped memory at " +
                                                        HexAddress(at) + " (code at " + machine.Where(eip) + ")")));
    // Returning false stops the engine; Call then throws the fault stored just before.
    return false;
}

// --- registers and calls ---

std::uint32_t Machine::Get(Reg reg) {
    std::uint32_t value = 0;
    uc_reg_read(uc_, UcReg(reg), &value);
    return value;
}

void Machine::Set(Reg reg, std::uint32_t value) { uc_reg_write(uc_, UcReg(reg), &value); }

// At routine entry, ESP points at the return address, so argument 0 is at ESP+4 and argument 2 at
// ESP+12.
std::uint32_t Machine::Arg(int i) { return Get32(Get(Reg::Esp) + 4 + 4 * i); }

float Machine::FloatArg(int i) {
    const std::uint32_t bits = Arg(i);
    float value = 0;
    std::memcpy(&value, &bits, 4);
    return value;
}

// Does what ret popBytes would do. For example, Return(x, 8) for two stdcall arguments moves ESP
// up 12 and sets EIP to the saved address. The saved address is read before ESP moves.
void Machine::Return(std::uint32_t eax, std::uint32_t popBytes) {
    const std::uint32_t esp = Get(Reg::Esp);
    const std::uint32_t back = Get32(esp);
    Set(Reg::Eax, eax);
    Set(Reg::Esp, esp + 4 + popBytes);
    Set(Reg::Eip, back);
}

void Machine::ReturnFloat(float value, std::uint32_t popBytes) {
    // The routine's tail as code: fld dword [cell]; ret popBytes.
    if (!floatCell_) floatCell_ = NewStub();
    // Each pop count gets one stub, built once and reused. All of these stubs share floatCell_,
    // which is itself a 16-byte stub slot.
    std::uint32_t& stub = floatReturns_[popBytes];
    if (!stub) {
        stub = NewStub();
        std::vector<std::uint8_t> code = {0xD9, 0x05};
        for (int i = 0; i < 4; ++i) code.push_back(static_cast<std::uint8_t>(floatCell_ >> (8 * i)));
        // The ret operand is a little-endian 16-bit count.
        code.insert(code.end(), {0xC2, static_cast<std::uint8_t>(popBytes), static_cast<std::uint8_t>(popBytes >> 8)});
        WriteStubCode(stub, code);
    }
    Write(floatCell_, &value, 4);
    // Writing the cell and then jumping lets the engine load st(0) and return on its own.
    Set(Reg::Eip, stub);
}

std::uint32_t Machine::Call(std::uint32_t address, const std::vector<std::uint32_t>& args, std::uint32_t ecx) {
    // Arguments are placed 0x100 below the stack top, under the sentinel. With two arguments, ESP
    // becomes top - 0x100 - 12, [ESP] holds the sentinel and [ESP+4] holds args[0].
    std::uint32_t esp = kStackBase + kStackSize - 0x100;
    esp -= 4 * static_cast<std::uint32_t>(args.size() + 1);
    Set32(esp, kSentinel);
    for (std::size_t i = 0; i < args.size(); ++i) Set32(esp + 4 + 4 * static_cast<std::uint32_t>(i), args[i]);
    Set(Reg::Esp, esp);
    Set(Reg::Ecx, ecx);
    const std::uint32_t zero = 0;
    uc_reg_write(uc_, UC_X86_REG_EBP, &zero);
    fault_ = nullptr;
    // Reaching the instruction limit ends the run without an error but with EIP away from the
    // sentinel, which leads to the "did not return" fault.
    const uc_err err = uc_emu_start(uc_, address, kSentinel, 0, instructionLimit_);
    if (!fault_) {
        try {
            FlushGameWrite();
        } catch (...) {
            fault_ = std::current_exception();
        }
    }
    // A stored fault takes priority over the engine's error, because a stop by Fail follows from
    // it. exchange clears the fault so the next Call starts clean.
    if (fault_) std::rethrow_exception(std::exchange(fault_, nullptr));
    const std::uint32_t eip = Get(Reg::Eip);
    if (err != UC_ERR_OK) throw AsiFault(std::string(uc_strerror(err)) + " at " + Where(eip));
    if (eip != kSentinel) throw AsiFault("the library did not return (stopped at " + Where(eip) + ")");
    return Get(Reg::Eax);
}

void Machine::Fail(std::exception_ptr fault) {
    // Only the first fault is kept; later ones in the same run are dropped.
    if (!fault_) fault_ = std::move(fault);
    uc_emu_stop(uc_);
}

std::string Machine::Where(std::uint32_t address) const {
    std::string where = HexAddress(address);
    if (locator_) {
        const std::string symbol = locator_(address);
        // An empty symbol from the locator adds nothing.
        if (!symbol.empty()) where += " in " + symbol;
    }
    return where;
}

}  // namespace asi
