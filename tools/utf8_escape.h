// Texts from the game and the plug-in are bytes: a settings value in a
// Windows code page or a name cut mid-character is no valid UTF-8. The
// report shows such bytes escaped as \xNN instead of failing.
#pragma once
#include <nlohmann/json.hpp>
#include <string>

// The text with every byte outside a valid UTF-8 sequence written as \xNN.
std::string EscapeInvalidUtf8(const std::string& text);

// Escapes every string (and object key) inside the value.
void EscapeInvalidUtf8(nlohmann::json& value);
