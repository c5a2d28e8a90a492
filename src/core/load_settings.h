// Reading the "Options" section of the settings file into Settings.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

class IniFile;

// Fills Settings from the file; a missing file, section or key changes nothing.
void LoadSettings();
// The same from a file already read (its current section may change).
void LoadSettings(IniFile& ini);

// The menu font's two keys, from the section the caller has selected.
void LoadFontSettings(const IniFile& ini);

// Decimal reading of a setting: leading blanks, an optional sign, digits up
// to the first other character. No digit, or a number outside 32 bits: none.
std::optional<std::int32_t> ParseDecimal(const std::string& text);

// Hexadecimal reading of a colour: leading blanks, an optional sign, an
// optional "0x" or "0X", hexadecimal digits of either case up to the first
// other character; "-" gives the two's complement. No digit, or a number
// above 0xFFFFFFFF: none.
std::optional<std::uint32_t> ParseHexadecimal(const std::string& text);
