// Numbers in the text of the settings and data files.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

// Decimal reading of a setting: leading blanks, an optional sign, digits up
// to the first other character. No digit, or a number outside 32 bits: none.
std::optional<std::int32_t> ParseDecimal(const std::string& text);

// Hexadecimal reading of a colour: leading blanks, an optional sign, an
// optional "0x" or "0X", hexadecimal digits of either case up to the first
// other character; "-" gives the two's complement. No digit, or a number
// above 0xFFFFFFFF: none.
std::optional<std::uint32_t> ParseHexadecimal(const std::string& text);

// The hexadecimal reading where no digit gives 0 and a number above
// 0xFFFFFFFF gives 0xFFFFFFFF.
std::uint32_t ParseSaturatedHexadecimal(const std::string& text);
