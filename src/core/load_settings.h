// Reading the "Options" section of the settings file into Settings.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

// Fills Settings from the file; a missing file, section or key changes nothing.
void LoadSettings();

// Decimal reading of a setting: leading blanks, an optional sign, digits up
// to the first other character. No digit, or a number outside 32 bits: none.
std::optional<std::int32_t> ParseDecimal(const std::string& text);
