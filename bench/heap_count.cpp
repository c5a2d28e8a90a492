/*
 * Replaces the global operator new and delete. Each new goes through Counted, which counts the
 * allocation while g_countingAllocations is set and picks out plug-in callers by return address.
 * It also keeps g_liveBytes and g_peakBytes in malloc's usable size, and delete subtracts the same
 * usable size, so live bytes track what malloc reserved rather than what was asked for.
 */
#include "heap_count.h"

#include <dlfcn.h>
#include <malloc.h>

#include <cstdlib>
#include <cstring>
#include <new>

std::size_t g_liveBytes = 0;
std::size_t g_peakBytes = 0;
bool g_countingAllocations = false;
long g_allocations = 0;
long g_pluginAllocations = 0;

namespace {

bool CalledFromPlugin(void* returnAddress) {
    Dl_info info{};
    // dladdr maps the address to the loaded object that holds it. Any object whose path contains
    // "Orvex" counts as the plug-in.
    return dladdr(returnAddress, &info) != 0 && info.dli_fname != nullptr && std::strstr(info.dli_fname, "Orvex") != nullptr;
}

// `caller`: the return address of the operator new the program called.
void* Counted(std::size_t size, void* caller) {
    if (g_countingAllocations) {
        ++g_allocations;
        if (CalledFromPlugin(caller)) ++g_pluginAllocations;
    }
    // A zero-byte request still gets a distinct non-null block.
    void* p = std::malloc(size == 0 ? 1 : size);
    if (!p) return nullptr;
    g_liveBytes += malloc_usable_size(p);
    if (g_liveBytes > g_peakBytes) g_peakBytes = g_liveBytes;
    return p;
}

void* CountedOrThrow(std::size_t size, void* caller) {
    if (void* p = Counted(size, caller)) return p;
    throw std::bad_alloc();
}

}  // namespace

// Each operator takes the return address itself and passes it down, so the address is that of
// operator new's caller rather than of a helper.
void* operator new(std::size_t size) { return CountedOrThrow(size, __builtin_return_address(0)); }
void* operator new[](std::size_t size) { return CountedOrThrow(size, __builtin_return_address(0)); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Counted(size, __builtin_return_address(0)); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Counted(size, __builtin_return_address(0)); }
void operator delete(void* p) noexcept {
    if (p) g_liveBytes -= malloc_usable_size(p);
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
void operator delete[](void* p) noexcept { operator delete(p); }
void operator delete[](void* p, std::size_t) noexcept { operator delete(p); }
