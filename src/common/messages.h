// How the plug-in tells the player something, reads a held key, and turns
// numbers into label text.
#pragma once
#include <cstdint>
#include <cstddef>

#include "host/keys.h"

// Shows a text in the game for a second.
void ShowMessage(const char* text);

// Action messages are at most 63 characters; a longer text is cut.
constexpr std::size_t kActionMessageSize = 64;

// Formats an action message (cut to 63 characters) and shows it.
void ShowFormattedMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));

// True while the key is held down. Inline: the key poller asks several keys
// on every frame.
inline bool IsKeyDown(int virtualKey) { return (host::QueryKey(virtualKey) & host::kKeyHeldBit) != 0; }

constexpr std::size_t kFormatBufferSize = 4096;

// A formatted text held by value, so it stays valid after later calls and
// costs no heap.
struct FormattedText {
    char text[kFormatBufferSize];
    const char* c_str() const { return text; }
};

// Formats into a 4096-byte buffer of the form's own (longer output is cut)
// and returns a copy.
FormattedText FormatText(const char* format, std::int32_t value);
FormattedText FormatText(const char* format, float value);
FormattedText FormatText(const char* format, float first, float second);
// The two-float form's buffer itself, valid until that form's next call.
const char* FormatTextBuffer(const char* format, float first, float second);
