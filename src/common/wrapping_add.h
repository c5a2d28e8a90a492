// Integer steps without bounds wrap as 32-bit two's complement numbers, the
// way the game's own integers do, without overflowing a signed type.
#pragma once
#include <cstdint>

inline std::int32_t WrappingAdd(std::int32_t value, std::int32_t step) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) + static_cast<std::uint32_t>(step));
}
