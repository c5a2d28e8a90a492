#include "heap_count.h"

#include <malloc.h>

#include <cstdlib>
#include <new>

std::size_t g_liveBytes = 0;
std::size_t g_peakBytes = 0;

namespace {

void* Counted(std::size_t size) {
    void* p = std::malloc(size == 0 ? 1 : size);
    if (!p) return nullptr;
    g_liveBytes += malloc_usable_size(p);
    if (g_liveBytes > g_peakBytes) g_peakBytes = g_liveBytes;
    return p;
}

}  // namespace

void* operator new(std::size_t size) {
    if (void* p = Counted(size)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Counted(size); }
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept {
    if (p) g_liveBytes -= malloc_usable_size(p);
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
void operator delete[](void* p) noexcept { operator delete(p); }
void operator delete[](void* p, std::size_t) noexcept { operator delete(p); }
