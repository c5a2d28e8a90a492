// The C run time's functions the library calls: memory, strings, locale and
// the few error exits (which end the run, naming themselves).
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "asi_process.h"

namespace asi {

namespace {

constexpr std::uint32_t kFileRecordSize = 32;
constexpr std::uint32_t kStandardFiles = 3;

std::uint32_t Arg(Process& p, int i) { return p.machine.Arg(i); }

std::vector<std::uint8_t> Bytes(Process& p, std::uint32_t address, std::uint32_t size) {
    std::vector<std::uint8_t> bytes(size);
    p.machine.Read(address, bytes.data(), size);
    return bytes;
}

// Maps any comparison to -1, 0 or 1; the library receives -1 as 0xFFFFFFFF.
int Sign(int value) { return (value > 0) - (value < 0); }

// Never returns. The message names the return address found at the top of the stack, that is,
// where the library made the call.
std::uint32_t Exit(Process& p, const char* what) {
    throw AsiFault(std::string("the library called ") + what + " (from " +
                   p.machine.Where(p.machine.Get32(p.machine.Get(Reg::Esp))) + ")");
}

// A heap block of the library's, or 0 with errno ENOMEM, as the C library
// gives when the heap has no room for it (or while allocations are refused).
std::uint32_t Allocate(Process& p, std::uint64_t size) {
    // While refusals remain, each allocation fails and uses one up. The 64-bit size lets calloc's
    // product fail here instead of wrapping: 0x10000 * 0x10000 = 2^32 exceeds UINT32_MAX.
    if (p.allocationsToRefuse > 0) --p.allocationsToRefuse;
    else if (size <= UINT32_MAX)
        if (const std::uint32_t block = p.machine.AllocateForLibrary(static_cast<std::uint32_t>(size))) return block;
    p.SetErrno(ENOMEM);
    return 0;
}

std::uint32_t CopyText(Process& p, const std::string& text, bool library) {
    const auto size = static_cast<std::uint32_t>(text.size() + 1);
    // Library copies come from the library's heap and can fail with ENOMEM; the run time's own
    // texts use the emulator's allocation.
    const std::uint32_t copy = library ? Allocate(p, size) : p.machine.Allocate(size);
    if (copy) p.machine.Write(copy, text.c_str(), size);
    return copy;
}

// The run time's own texts.
std::uint32_t CachedText(Process& p, const char* key, const char* text) {
    // operator[] creates a zero cell on first use, so each key's text is copied once and the same
    // address is returned afterwards.
    std::uint32_t& cell = p.dataCells[key];
    if (!cell) cell = CopyText(p, text, false);
    return cell;
}

const ImportModel kCrt[] = {
    {"malloc", 0, [](Process& p) { return Allocate(p, Arg(p, 0)); }},
    {"calloc", 0, [](Process& p) { return Allocate(p, std::uint64_t{Arg(p, 0)} * Arg(p, 1)); }},
    {"free", 0, [](Process& p) { p.machine.Free(Arg(p, 0)); return 0u; }},
    {"realloc", 0, [](Process& p) {
         const std::uint32_t old = Arg(p, 0), size = Arg(p, 1);
         // A new block is always allocated, and min(old size, new size) bytes are copied into it.
         // If the allocation fails, the old block is left as it was.
         const std::uint32_t block = Allocate(p, size);
         if (!block) return 0u;
         if (old) {
             const std::uint32_t keep = std::min(p.machine.BlockSize(old), size);
             const auto bytes = Bytes(p, old, keep);
             p.machine.Write(block, bytes.data(), keep);
             p.machine.Free(old);
         }
         return block;
     }},
    {"memcpy", 0, [](Process& p) {
         // The whole source is read into a host buffer before anything is written, so overlapping
         // ranges come out right; memmove takes the same path.
         const auto bytes = Bytes(p, Arg(p, 1), Arg(p, 2));
         p.machine.Write(Arg(p, 0), bytes.data(), Arg(p, 2));
         return Arg(p, 0);
     }},
    {"memmove", 0, [](Process& p) {
         const auto bytes = Bytes(p, Arg(p, 1), Arg(p, 2));
         p.machine.Write(Arg(p, 0), bytes.data(), Arg(p, 2));
         return Arg(p, 0);
     }},
    {"memset", 0, [](Process& p) {
         // The fill value is the argument's low byte.
         const std::vector<std::uint8_t> bytes(Arg(p, 2), static_cast<std::uint8_t>(Arg(p, 1)));
         p.machine.Write(Arg(p, 0), bytes.data(), Arg(p, 2));
         return Arg(p, 0);
     }},
    {"memcmp", 0, [](Process& p) {
         const auto a = Bytes(p, Arg(p, 0), Arg(p, 2)), b = Bytes(p, Arg(p, 1), Arg(p, 2));
         return static_cast<std::uint32_t>(Sign(std::memcmp(a.data(), b.data(), a.size())));
     }},
    {"memchr", 0, [](Process& p) {
         const auto bytes = Bytes(p, Arg(p, 0), Arg(p, 2));
         for (std::uint32_t i = 0; i < bytes.size(); ++i)
             if (bytes[i] == static_cast<std::uint8_t>(Arg(p, 1))) return Arg(p, 0) + i;
         // No match within the count gives 0, a null pointer.
         return 0u;
     }},
    {"strlen", 0, [](Process& p) { return static_cast<std::uint32_t>(p.machine.ReadText(Arg(p, 0)).size()); }},
    {"wcslen", 0, [](Process& p) { return static_cast<std::uint32_t>(p.machine.ReadWideText(Arg(p, 0)).size()); }},
    {"strcmp", 0, [](Process& p) {
         return static_cast<std::uint32_t>(Sign(p.machine.ReadText(Arg(p, 0)).compare(p.machine.ReadText(Arg(p, 1)))));
     }},
    {"strncmp", 0, [](Process& p) {
         // Each side is read up to n characters and then compared, so differences past n are not
         // seen.
         const std::uint32_t n = Arg(p, 2);
         return static_cast<std::uint32_t>(
             Sign(p.machine.ReadText(Arg(p, 0), n).compare(p.machine.ReadText(Arg(p, 1), n))));
     }},
    {"strchr", 0, [](Process& p) {
         const std::string text = p.machine.ReadText(Arg(p, 0));
         const char c = static_cast<char>(Arg(p, 1));
         // Searching for the terminator returns its address: "abc" at 0x1000 gives 0x1003.
         if (!c) return Arg(p, 0) + static_cast<std::uint32_t>(text.size());
         const std::size_t at = text.find(c);
         return at == std::string::npos ? 0u : Arg(p, 0) + static_cast<std::uint32_t>(at);
     }},
    {"_strdup", 0, [](Process& p) { return CopyText(p, p.machine.ReadText(Arg(p, 0)), true); }},
    {"atoi", 0, [](Process& p) {
         return static_cast<std::uint32_t>(std::atoi(p.machine.ReadText(Arg(p, 0)).c_str()));
     }},
    {"strerror", 0, [](Process& p) { return CachedText(p, "strerror", "error"); }},
    {"_errno", 0, [](Process& p) {
         // Makes sure the cell exists before handing out its address; the library reads and writes
         // errno through that address.
         if (!p.errnoCell) p.SetErrno(0);
         return p.errnoCell;
     }},
    {"_lock", 0, [](Process&) { return 0u; }},
    {"_unlock", 0, [](Process&) { return 0u; }},
    {"setlocale", 0, [](Process& p) { return CachedText(p, "setlocale", "C"); }},
    {"localeconv", 0, [](Process& p) {
         // Built once: a 64-byte block whose first three pointer fields are set.
         std::uint32_t& lconv = p.dataCells["localeconv"];
         if (!lconv) {
             lconv = p.machine.Allocate(64);
             p.machine.Set32(lconv, CopyText(p, ".", false));  // decimal point
             p.machine.Set32(lconv + 4, CopyText(p, "", false));  // thousands separator
             p.machine.Set32(lconv + 8, CopyText(p, "", false));  // grouping
         }
         return lconv;
     }},
    // The simulated process's own generator, the one the Linux build of the
    // plug-in draws from: both builds see the same numbers in a run.
    {"rand", 0, [](Process&) { return static_cast<std::uint32_t>(std::rand() & 0x7FFF); }},
    {"_ultoa", 0, [](Process& p) {
         const std::uint32_t radix = Arg(p, 2);
         // A radix outside 2 to 36 ends the run rather than returning.
         if (radix < 2 || radix > 36) throw AsiFault("_ultoa with radix " + std::to_string(radix));
         std::uint32_t value = Arg(p, 0);
         std::string digits;
         do {
             // Digits are inserted at the front, so 255 in radix 16 gives "f" and then "ff". The
             // do-while makes 0 give "0".
             digits.insert(digits.begin(), "0123456789abcdefghijklmnopqrstuvwxyz"[value % radix]);
             value /= radix;
         } while (value);
         // Writes the terminator as well; the caller's buffer must have room for it.
         p.machine.Write(Arg(p, 1), digits.c_str(), static_cast<std::uint32_t>(digits.size() + 1));
         return Arg(p, 1);
     }},
    {"abort", 0, [](Process& p) { return Exit(p, "abort"); }},
    {"exit", 0, [](Process& p) { return Exit(p, "exit"); }},
    {"_amsg_exit", 0, [](Process& p) { return Exit(p, "_amsg_exit"); }},
};

const ImportTableRegistration kCrtTable(kCrt, sizeof kCrt / sizeof kCrt[0]);

}  // namespace

// These two names are served as data rather than functions.
bool IsImportedDataName(const std::string& name) { return name == "_iob" || name == "__mb_cur_max"; }

// isData reports whether the name was one of the data names; each cell is allocated on first
// request and then reused.
std::uint32_t ImportedData(Process& process, const std::string& name, bool& isData) {
    isData = true;
    std::uint32_t& cell = process.dataCells[name];
    if (name == "_iob") {
        if (!cell) cell = process.machine.Allocate(kFileRecordSize * kStandardFiles);
        return cell;
    }
    if (name == "__mb_cur_max") {
        if (!cell) {
            cell = process.machine.Allocate(4);
            // __mb_cur_max reads as 1.
            process.machine.Set32(cell, 1);
        }
        return cell;
    }
    isData = false;
    return 0;
}

}  // namespace asi
