/*
 * Shows game messages and formats label text. Every shown text is copied into one buffer that the
 * game reads while the message is up. Each FormatText form formats into its own buffer and returns
 * a copy of it. Only the pointer from FormatTextBuffer stays tied to a buffer that later calls
 * overwrite.
 */
#include "common/messages.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "host/routines.h"

namespace {

constexpr std::uint32_t kMessageTimeMs = 1000;

// The game keeps the text pointer while the message shows, so the text lives
// here until the next message replaces it.
char g_messageText[256];

char g_intBuffer[kFormatBufferSize];
char g_floatBuffer[kFormatBufferSize];
char g_twoFloatBuffer[kFormatBufferSize];

}  // namespace

void ShowMessage(const char* text) {
    // Copied through "%s", so a percent sign in text is shown as it is; a text over 255 characters
    // is cut.
    std::snprintf(g_messageText, sizeof g_messageText, "%s", text);
    host::ShowGameMessage(g_messageText, kMessageTimeMs, 0, false);
}

void ShowFormattedMessage(const char* format, ...) {
    char message[kActionMessageSize];
    std::va_list values;
    va_start(values, format);
    // Output past 63 characters is dropped, and the message is always terminated.
    std::vsnprintf(message, sizeof message, format, values);
    va_end(values);
    ShowMessage(message);
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"

namespace {

FormattedText Copy(const char* buffer) {
    FormattedText result;
    // Copies the whole 4096-byte buffer, including any bytes past the terminator.
    std::memcpy(result.text, buffer, kFormatBufferSize);
    return result;
}

}  // namespace

FormattedText FormatText(const char* format, std::int32_t value) {
    std::snprintf(g_intBuffer, sizeof g_intBuffer, format, value);
    return Copy(g_intBuffer);
}

FormattedText FormatText(const char* format, float value) {
    std::snprintf(g_floatBuffer, sizeof g_floatBuffer, format, static_cast<double>(value));
    return Copy(g_floatBuffer);
}

// The two-float FormatText goes through here too, so either two-float form overwrites the text
// this returned.
const char* FormatTextBuffer(const char* format, float first, float second) {
    std::snprintf(g_twoFloatBuffer, sizeof g_twoFloatBuffer, format, static_cast<double>(first),
                  static_cast<double>(second));
    return g_twoFloatBuffer;
}

#pragma GCC diagnostic pop

FormattedText FormatText(const char* format, float first, float second) {
    return Copy(FormatTextBuffer(format, first, second));
}
