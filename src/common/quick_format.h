// A printf-style formatter for the texts drawn on every frame, at a small
// part of the C library's cost. It writes exactly what vsnprintf writes for
// the same form and values: literal text, "%%", "%d", "%s", "%g" and "%f"
// are done here (the float forms for the values a float holds, in the
// range their fixed notation covers); any other conversion, and any value
// outside that range, goes through the C library for that conversion alone.
#pragma once
#include <cstdarg>
#include <cstddef>

// As vsnprintf(out, size, format, values): the text cut to size - 1 bytes
// and terminated (size > 0). Returns the length written.
std::size_t QuickFormatV(char* out, std::size_t size, const char* format, std::va_list values);
std::size_t QuickFormat(char* out, std::size_t size, const char* format, ...) __attribute__((format(printf, 3, 4)));

// The formatter's pieces, for a text put together in code: each writes at
// o, never at or past end, and returns where the text goes on; the caller
// puts the terminating zero there (bytes between there and end may have
// been written over). With end = buffer + size - 1 the text is what
// vsnprintf gives for the same form, cut the same way.
char* AppendText(char* o, char* end, const char* text);
char* AppendInt(char* o, char* end, int value);   // as "%d"
char* AppendG(char* o, char* end, double value);  // as "%g"

// A literal text: copied whole where it fits.
template <std::size_t N>
inline char* AppendLiteral(char* o, char* end, const char (&text)[N]) {
    if (end - o >= static_cast<std::ptrdiff_t>(N - 1)) {
        for (std::size_t i = 0; i + 1 < N; ++i) o[i] = text[i];
        return o + (N - 1);
    }
    return AppendText(o, end, text);
}
