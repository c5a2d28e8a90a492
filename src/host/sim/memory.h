// Paged 32-bit memory of the simulated game process.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "host/game_addr.h"

namespace sim {

class Memory {
public:
    static constexpr std::uint32_t kPageSize = 0x1000;

    // Maps [addr, addr + size) zero-filled; mapping a mapped page keeps it.
    void Map(GameAddr addr, std::uint32_t size);
    bool IsMapped(GameAddr addr, std::uint32_t size) const;
    void Read(GameAddr addr, void* out, std::uint32_t size) const;
    void Write(GameAddr addr, const void* in, std::uint32_t size);

    // The bytes of a mapped page (its address a multiple of kPageSize), for a
    // machine that shares them; null when the page is not mapped.
    std::uint8_t* PageData(GameAddr page);

    // Maps a fresh zeroed block on the simulated heap and returns its address.
    GameAddr Allocate(std::uint32_t size);
    // Stores a NUL-terminated text on the heap.
    GameAddr AllocateText(const std::string& text);
    std::string ReadText(GameAddr addr, std::uint32_t maxLength = 4096) const;

    template <class T>
    T Get(GameAddr addr) const { T v{}; Read(addr, &v, sizeof v); return v; }
    template <class T>
    void Set(GameAddr addr, T v) { Write(addr, &v, sizeof v); }

private:
    using Page = std::array<std::uint8_t, kPageSize>;
    Page* PageAt(GameAddr addr, std::uint32_t size, bool forWrite) const;

    std::map<std::uint32_t, std::unique_ptr<Page>> pages_;
    GameAddr heapNext_ = 0x20000000;
};

}  // namespace sim
