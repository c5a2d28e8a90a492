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

// The decimal number at the start of first to last: an optional "-", digits
// with an optional point among or after them (at least one digit), and an
// optional exponent ("e" or "E", an optional sign, digits) that counts only
// when complete. What follows the number is not read. The value is the
// nearest float (or double). None where no number starts there, and where
// the number lies beyond the type's range: it would round to an infinity, or
// to zero though a digit is not zero. Only finite values come out.
std::optional<float> ReadLeadingFloat(const char* first, const char* last);
std::optional<double> ReadLeadingDouble(const char* first, const char* last);

// Decimal reading of a float value: leading blanks, an optional plus sign,
// then the leading number as above, the rest ignored. No number, "+-", a
// number out of the float's range, an infinity or NaN: none.
std::optional<float> ParseFloat(const std::string& text);
