/*
 * Reads numbers from setting and data text. The integer readers skip leading blanks as
 * ini::IsBlank defines them, take one optional sign, and read digits up to the first other
 * character. The checked and the saturating hexadecimal readings both use ReadHexadecimal and
 * differ only in how they treat its status. The float readers let FindDecimal mark where a plain
 * decimal number ends, convert a copy of just that span with strtof or strtod, and refuse results
 * that became infinite or fell to zero from a digit that is not zero.
 */
#include "files/number_text.h"

#include <cmath>
#include <cstdlib>

#include "files/ini_text.h"

namespace {

using ini::IsBlank;

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The status tells the two public hexadecimal readings apart: OutOfRange carries 0xFFFFFFFF, which
// the saturating reading returns as it is, and NoDigits carries 0.
struct HexReading {
    enum class Status { Ok, NoDigits, OutOfRange } status;
    std::uint32_t value;
};

HexReading ReadHexadecimal(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // "0x" counts as a prefix only when a digit follows; otherwise its 0 is the number.
    if (i + 2 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X') &&
        HexDigit(text[i + 2]) >= 0) {
        // For the text "0x" alone the test above fails, because i + 2 equals the size, so the loop
        // reads the 0 and stops at the x, giving 0.
        i += 2;
    }
    std::uint64_t value = 0;
    bool digits = false;
    bool outOfRange = false;
    for (; i < text.size() && HexDigit(text[i]) >= 0; ++i) {
        digits = true;
        value = value * 16 + static_cast<std::uint64_t>(HexDigit(text[i]));
        if (value > 0xFFFFFFFFull) {
            outOfRange = true;
            value = 0xFFFFFFFFull;  // keeps the sum bounded while the digits run on
        }
    }
    if (!digits) return {HexReading::Status::NoDigits, 0};
    if (outOfRange) return {HexReading::Status::OutOfRange, 0xFFFFFFFFu};
    auto number = static_cast<std::uint32_t>(value);
    // Unsigned wraparound gives the two's complement, so "-1" reads 0xFFFFFFFF and "-0" stays 0.
    if (negative) number = 0u - number;
    return {HexReading::Status::Ok, number};
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Where the decimal number at first ends (first itself when none starts
// there), and whether a digit of it before the exponent is not zero.
struct DecimalSpan {
    const char* stop;
    bool nonZeroDigit;
};

// A lone "-" or "." yields first, while ".5" and "5." both count as numbers. In "1.5e" or "1.5e+"
// the exponent is incomplete, so the span stops after "1.5".
DecimalSpan FindDecimal(const char* first, const char* last) {
    const char* at = first;
    if (at != last && *at == '-') ++at;
    bool digits = false;
    bool nonZero = false;
    for (; at != last && IsDigit(*at); ++at) {
        digits = true;
        nonZero = nonZero || *at != '0';
    }
    if (at != last && *at == '.') {
        for (++at; at != last && IsDigit(*at); ++at) {
            digits = true;
            nonZero = nonZero || *at != '0';
        }
    }
    if (!digits) return {first, false};
    if (at != last && (*at == 'e' || *at == 'E')) {
        const char* exponent = at + 1;
        if (exponent != last && (*exponent == '+' || *exponent == '-')) ++exponent;
        if (exponent != last && IsDigit(*exponent)) {
            while (exponent != last && IsDigit(*exponent)) ++exponent;
            at = exponent;
        }
    }
    return {at, nonZero};
}

// The C library's correctly rounded conversion reads a copy holding just the
// number, so that nothing after it (and no hexadecimal, "inf" or "nan" form)
// is read.
template <typename Number, Number (*Convert)(const char*, char**)>
std::optional<Number> ReadLeading(const char* first, const char* last) {
    const DecimalSpan span = FindDecimal(first, last);
    if (span.stop == first) return std::nullopt;
    const std::string number(first, span.stop);
    const Number value = Convert(number.c_str(), nullptr);
    // For float, "1e-99" has a digit that is not zero yet converts to 0, so it gives none, while
    // "0e-99" gives 0.
    if (!std::isfinite(value) || (value == 0 && span.nonZeroDigit)) return std::nullopt;
    return value;
}

float ConvertFloat(const char* text, char** end) { return std::strtof(text, end); }
double ConvertDouble(const char* text, char** end) { return std::strtod(text, end); }

}  // namespace

std::optional<float> ReadLeadingFloat(const char* first, const char* last) {
    return ReadLeading<float, ConvertFloat>(first, last);
}

std::optional<double> ReadLeadingDouble(const char* first, const char* last) {
    return ReadLeading<double, ConvertDouble>(first, last);
}

std::optional<std::int32_t> ParseDecimal(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    std::int64_t value = 0;
    bool digits = false;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        digits = true;
        value = value * 10 + (text[i] - '0');
        // The bound lets 2147483648 through so that "-2147483648" can be read; the check after the
        // sign then refuses 2147483648 when no minus came before it.
        if (value > 2147483648LL) return std::nullopt;
    }
    if (!digits) return std::nullopt;
    if (negative) value = -value;
    if (value > 2147483647LL) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::optional<std::uint32_t> ParseHexadecimal(const std::string& text) {
    const HexReading reading = ReadHexadecimal(text);
    if (reading.status != HexReading::Status::Ok) return std::nullopt;
    return reading.value;
}

std::uint32_t ParseSaturatedHexadecimal(const std::string& text) { return ReadHexadecimal(text).value; }

std::optional<float> ParseFloat(const std::string& text) {
    const char* at = text.data();
    const char* const end = at + text.size();
    while (at != end && IsBlank(*at)) ++at;
    if (at != end && *at == '+') {
        ++at;
        // ReadLeading accepts only a "-", so the plus is skipped here, and "+-5" is refused rather
        // than read as -5.
        if (at != end && *at == '-') return std::nullopt;
    }
    return ReadLeadingFloat(at, end);
}
