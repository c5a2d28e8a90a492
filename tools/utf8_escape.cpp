/*
 * Copies each maximal valid UTF-8 sequence unchanged and replaces every other byte with a
 * four-character \xNN escape, one byte at a time. SequenceLength decides validity at each
 * position. The text overload walks through the string, and the JSON overload applies it to every
 * string value and object key, recursing through arrays and objects.
 */
#include "utf8_escape.h"

#include <cstdio>

namespace {

// The length of the valid UTF-8 sequence at `at`, 0 when there is none.
std::size_t SequenceLength(const std::string& text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    // A lead byte of 0x80 to 0xC1 or 0xF5 to 0xFF is a stray continuation byte, would start an
    // overlong form, or lies above the Unicode range, so it reaches the final branch and gets 0.
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // E0 with a second byte below A0, and F0 with one below 90, would encode overlong forms.
        // F4 above 8F would go past U+10FFFF.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is invalid. Its lead byte alone is escaped, and
    // each byte after it is then checked on its own.
    if (at + length > text.size()) return 0;
    if (byte(at + 1) < low || byte(at + 1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
    return length;
}

}  // namespace

std::string EscapeInvalidUtf8(const std::string& text) {
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        // For example, C3 A9 is copied as one character, while a lone FF becomes "\xFF".
        if (const std::size_t length = SequenceLength(text, at)) {
            out.append(text, at, length);
            at += length;
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(text[at]));
            out += escaped;
            ++at;
        }
    }
    return out;
}

void EscapeInvalidUtf8(nlohmann::json& value) {
    if (value.is_string()) {
        value = EscapeInvalidUtf8(value.get_ref<const std::string&>());
    } else if (value.is_array()) {
        for (nlohmann::json& element : value) EscapeInvalidUtf8(element);
    } else if (value.is_object()) {
        // Keys cannot be renamed in place, so the object is rebuilt with escaped keys and the
        // already escaped values moved across.
        nlohmann::json escaped = nlohmann::json::object();
        for (auto& [key, element] : value.items()) {
            EscapeInvalidUtf8(element);
            escaped[EscapeInvalidUtf8(key)] = std::move(element);
        }
        value = std::move(escaped);
    }
}
