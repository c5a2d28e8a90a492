// Fuzzes the readers of numbers and colours in the settings files against a
// plain reference: the same value, or none, for any text, with no undefined
// behaviour on the way. The float readers are held to the standard library's
// from_chars.
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "files/number_text.h"

namespace {

void Fail(const char* what, const std::string& text) {
    std::fprintf(stderr, "%s for \"%s\"\n", what, text.c_str());
    std::abort();
}

bool Blank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

int Digit(char c, int base) {
    int d = -1;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
    return d < base ? d : -1;
}

// Leading blanks, a sign, an optional prefix for base 16, then digits; the
// magnitude in 128 bits so nothing the text holds can overflow it unseen.
struct Reading {
    bool digits = false, negative = false;
    unsigned __int128 magnitude = 0;
    bool huge = false;
};

Reading Read(const std::string& text, int base) {
    Reading r;
    std::size_t i = 0;
    while (i < text.size() && Blank(text[i])) ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) r.negative = text[i++] == '-';
    if (base == 16 && i + 2 < text.size() && text[i] == '0' && (text[i + 1] | 0x20) == 'x' &&
        Digit(text[i + 2], 16) >= 0)
        i += 2;
    for (; i < text.size() && Digit(text[i], base) >= 0; ++i) {
        r.digits = true;
        r.magnitude = r.magnitude * static_cast<unsigned>(base) + static_cast<unsigned>(Digit(text[i], base));
        if (r.magnitude > 0xFFFFFFFFFFull) {
            r.huge = true;
            r.magnitude = 0xFFFFFFFFFFull;
        }
    }
    return r;
}

std::optional<std::int32_t> Decimal(const std::string& text) {
    const Reading r = Read(text, 10);
    if (!r.digits || r.huge) return std::nullopt;
    const long long value = r.negative ? -static_cast<long long>(r.magnitude) : static_cast<long long>(r.magnitude);
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::optional<std::uint32_t> Hexadecimal(const std::string& text) {
    const Reading r = Read(text, 16);
    if (!r.digits || r.huge || r.magnitude > 0xFFFFFFFFu) return std::nullopt;
    const auto value = static_cast<std::uint32_t>(r.magnitude);
    return r.negative ? 0u - value : value;
}

template <typename Number>
std::optional<Number> LeadingNumber(const std::string& text) {
    Number value{};
    const auto [stop, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (error != std::errc() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Bit for bit, so that -0 and 0 differ.
template <typename Number>
bool Same(std::optional<Number> a, std::optional<Number> b) {
    if (!a || !b) return !a && !b;
    return std::memcmp(&*a, &*b, sizeof(Number)) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (ParseDecimal(text) != Decimal(text)) Fail("decimal reading differs", text);
    const std::optional<std::uint32_t> hex = Hexadecimal(text);
    if (ParseHexadecimal(text) != hex) Fail("hexadecimal reading differs", text);
    const Reading r = Read(text, 16);
    const std::uint32_t saturated = !r.digits ? 0u : hex ? *hex : 0xFFFFFFFFu;
    if (ParseSaturatedHexadecimal(text) != saturated) Fail("saturated colour differs", text);
    const char* const end = text.data() + text.size();
    if (!Same(ReadLeadingFloat(text.data(), end), LeadingNumber<float>(text))) Fail("float reading differs", text);
    if (!Same(ReadLeadingDouble(text.data(), end), LeadingNumber<double>(text))) Fail("double reading differs", text);
    return 0;
}
