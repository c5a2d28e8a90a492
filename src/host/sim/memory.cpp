/*
 * Keeps the simulated game's memory as 4 KiB pages in a map keyed by page number, each created
 * zero-filled by Map the first time a range touches it. Read and Write first check with IsMapped
 * that every page of the range exists, throw GameFault with the address if not, then copy one
 * page-sized piece at a time. Allocate is a bump allocator that starts at heapNext_ and leaves an
 * unmapped page after each block. AllocateText and ReadText build on Write and Get.
 */
#include "host/sim/memory.h"

#include <cstdio>
#include <cstring>

#include "host/sim/game_fault.h"

namespace sim {

std::string Hex(unsigned value, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%0*X", digits, value);
    return text;
}

void Memory::Map(GameAddr addr, std::uint32_t size) {
    // The end is computed in 64 bits so that a range reaching past 4 GiB does not wrap. For
    // example, addr 0x1FF0 with size 0x20 gives end 0x2010, and the loop touches pages 1 and 2.
    const std::uint64_t end = std::uint64_t{addr} + size;
    for (std::uint64_t page = addr / kPageSize; page * kPageSize < end; ++page) {
        auto& slot = pages_[static_cast<std::uint32_t>(page)];
        // An existing page is left as it is, so its contents survive a second Map.
        if (!slot) slot = std::make_unique<Page>(Page{});
    }
}

bool Memory::IsMapped(GameAddr addr, std::uint32_t size) const {
    // A size of 0 is checked as 1, so even an empty access needs the page holding addr.
    const std::uint64_t end = std::uint64_t{addr} + (size ? size : 1);
    for (std::uint64_t page = addr / kPageSize; page * kPageSize < end; ++page) {
        // Page numbers above 0xFFFFF lie beyond the 32-bit space, so such a range counts as
        // unmapped.
        if (page > 0xFFFFF || !pages_.count(static_cast<std::uint32_t>(page))) return false;
    }
    return true;
}

void Memory::Read(GameAddr addr, void* out, std::uint32_t size) const {
    auto* bytes = static_cast<std::uint8_t*>(out);
    if (!IsMapped(addr, size)) throw GameFault("read of unmapped game memory at " + Hex(addr));
    // Pages are separate arrays, so the copy splits at each page edge. For example, addr 0x1FFE
    // with size 4 copies 2 bytes from page 1 and then 2 from page 2.
    for (std::uint32_t done = 0; done < size;) {
        const GameAddr at = addr + done;
        const std::uint32_t offset = at % kPageSize;
        const std::uint32_t chunk = std::min(size - done, kPageSize - offset);
        std::memcpy(bytes + done, pages_.at(at / kPageSize)->data() + offset, chunk);
        done += chunk;
    }
}

void Memory::Write(GameAddr addr, const void* in, std::uint32_t size) {
    const auto* bytes = static_cast<const std::uint8_t*>(in);
    if (!IsMapped(addr, size)) throw GameFault("write to unmapped game memory at " + Hex(addr));
    for (std::uint32_t done = 0; done < size;) {
        const GameAddr at = addr + done;
        const std::uint32_t offset = at % kPageSize;
        const std::uint32_t chunk = std::min(size - done, kPageSize - offset);
        std::memcpy(pages_.at(at / kPageSize)->data() + offset, bytes + done, chunk);
        done += chunk;
    }
}

std::uint8_t* Memory::PageData(GameAddr page) {
    auto found = pages_.find(page / kPageSize);
    // Null also for an address that is not page-aligned, even when its page is mapped.
    return found == pages_.end() || page % kPageSize ? nullptr : found->second->data();
}

GameAddr Memory::Allocate(std::uint32_t size) {
    const GameAddr addr = heapNext_;
    const std::uint32_t rounded = (size + 15u) & ~15u;
    // Blocks sit apart by at least one unmapped page, so an overrun faults.
    heapNext_ += ((rounded + kPageSize - 1) / kPageSize + 1) * kPageSize;
    Map(addr, rounded ? rounded : 16);
    return addr;
}

GameAddr Memory::AllocateText(const std::string& text) {
    // One extra byte holds the NUL terminator.
    const GameAddr addr = Allocate(static_cast<std::uint32_t>(text.size() + 1));
    Write(addr, text.c_str(), static_cast<std::uint32_t>(text.size() + 1));
    return addr;
}

std::string Memory::ReadText(GameAddr addr, std::uint32_t maxLength) const {
    std::string text;
    // Bytes are read one at a time, so an unmapped byte throws before the NUL is reached. Text
    // without a NUL is cut at maxLength.
    for (std::uint32_t i = 0; i < maxLength; ++i) {
        const char c = Get<char>(addr + i);
        if (c == '\0') break;
        text.push_back(c);
    }
    return text;
}

}  // namespace sim
