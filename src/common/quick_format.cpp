#include "common/quick_format.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

constexpr std::uint64_t kPowersOfTen[] = {1,      10,      100,      1000,      10000,
                                          100000, 1000000, 10000000, 100000000, 1000000000};

// The text goes to [o, end); one byte past end stays for the terminator.
// Each writer returns where the text goes on.
char* Put(char* o, char* end, const char* text) {
    while (*text != '\0' && o < end) *o++ = *text++;
    return o;
}

char* PutChar(char* o, char* end, char c) {
    if (o < end) *o++ = c;
    return o;
}

// The decimal digits of n, at least `width` of them.
char* PutDigits(char* o, char* end, std::uint64_t n, int width = 1) {
    char digits[24];
    char* d = digits + sizeof digits;
    do {
        *--d = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n != 0);
    while (digits + sizeof digits - d < width) *--d = '0';
    while (d < digits + sizeof digits && o < end) *o++ = *d++;
    return o;
}

// "00" to "99", two characters each.
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The number of decimal digits of n: from its bit length to within one, then
// one comparison.
int DigitCount(std::uint32_t n) {
    const int guess = ((32 - __builtin_clz(n | 1)) * 1233) >> 12;  // floor(log10(2^bits))
    return guess + (n >= kPowersOfTen[guess] ? 1 : 0);
}

char* PutInt(char* o, char* end, int value) {
    std::uint32_t magnitude = static_cast<std::uint32_t>(value);
    if (value < 0) {
        o = PutChar(o, end, '-');
        magnitude = 0u - magnitude;
    }
    if (magnitude < 10) return PutChar(o, end, static_cast<char>('0' + magnitude));
    // Written in place, two digits at a time from the last back, where the
    // room allows.
    const int length = DigitCount(magnitude);
    if (end - o < length) return PutDigits(o, end, magnitude);
    char* d = o + length;
    while (magnitude >= 100) {
        const std::uint32_t pair = (magnitude % 100) * 2;
        magnitude /= 100;
        *--d = kDigitPairs[pair + 1];
        *--d = kDigitPairs[pair];
    }
    if (magnitude >= 10) {
        *--d = kDigitPairs[magnitude * 2 + 1];
        *--d = kDigitPairs[magnitude * 2];
    } else {
        *--d = static_cast<char>('0' + magnitude);
    }
    return o + length;
}

// A positive finite value a float holds exactly, as m * 2^e with m below 2^24.
bool FloatParts(double a, std::uint64_t& m, int& e) {
    const auto f = static_cast<float>(a);
    if (!(a > 0.0) || !std::isfinite(a) || static_cast<double>(f) != a) return false;
    std::uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    const int biased = static_cast<int>(bits >> 23);
    m = bits & 0x7FFFFFu;
    if (biased == 0) {
        e = -149;  // subnormal
    } else {
        m |= 0x800000u;
        e = biased - 150;
    }
    return true;
}

// a * 10^k (a = m * 2^e) split into its whole part and whether the rest is
// below, at or above a half; false where 64 bits do not hold it.
struct Scaled {
    std::uint64_t whole = 0;
    int rest = 0;  // -1 below a half (or none), 0 a half, 1 above
    std::uint64_t Rounded() const { return whole + ((rest > 0 || (rest == 0 && (whole & 1) != 0)) ? 1 : 0); }
};

bool Scale(std::uint64_t m, int e, int k, Scaled& out) {
    const std::uint64_t product = m * kPowersOfTen[k];  // below 2^54
    if (e >= 0) {
        if (e > 9) return false;
        out = {product << e, -1};
        return true;
    }
    const int shift = -e;
    if (shift > 62) return false;
    const std::uint64_t rest = product & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    out = {product >> shift, rest < half ? -1 : rest == half ? 0 : 1};
    return true;
}

__attribute__((noinline, cold)) char* PutByLibrary(char* o, char* end, const char* form, double value) {
    char text[512];
    std::snprintf(text, sizeof text, form, value);
    return Put(o, end, text);
}

// "%g": six significant digits; the fixed notation for decimal exponents -4
// to 5 after rounding, trailing zeros dropped.
__attribute__((noinline)) char* PutG(char* o, char* end, double value) {
    if (value == 0.0) {
        return Put(o, end, std::signbit(value) ? "-0" : "0");
    }
    std::uint64_t m = 0;
    int e = 0;
    const double a = std::fabs(value);
    if (!FloatParts(a, m, e) || a < 1e-5 || a >= 1e6) return PutByLibrary(o, end, "%g", value);

    // The decimal exponent: the one whose six leading digits hold a. The
    // binary exponent gives it to within one: floor(log10(2) * b) for
    // a in [2^b, 2^(b+1)).
    const int binary = e + 63 - __builtin_clzll(m);
    int exponent = (binary * 1233) >> 12;
    if (exponent > 5) exponent = 5;
    if (exponent < -4) exponent = -4;
    Scaled s;
    while (true) {
        if (!Scale(m, e, 5 - exponent, s)) return PutByLibrary(o, end, "%g", value);
        if (s.whole >= kPowersOfTen[6]) {
            if (exponent == 5) return PutByLibrary(o, end, "%g", value);
            ++exponent;
            continue;
        }
        if (s.whole >= kPowersOfTen[5]) break;
        if (exponent == -4) return PutByLibrary(o, end, "%g", value);
        --exponent;
    }
    std::uint64_t digits = s.Rounded();
    if (digits == kPowersOfTen[6]) {
        digits = kPowersOfTen[5];
        ++exponent;
    }
    if (exponent > 5) return PutByLibrary(o, end, "%g", value);

    if (value < 0) o = PutChar(o, end, '-');
    // digits * 10^(exponent - 5): whole part and fraction.
    const int fractionDigits = 5 - exponent;  // 1 to 9
    const std::uint64_t unit = kPowersOfTen[fractionDigits];
    std::uint64_t fraction = digits % unit;
    o = PutDigits(o, end, digits / unit);
    if (fraction == 0) return o;
    int shown = fractionDigits;
    while (fraction % 10 == 0) {
        fraction /= 10;
        --shown;
    }
    o = PutChar(o, end, '.');
    return PutDigits(o, end, fraction, shown);
}

// The "%g" texts made last, by the value's bits: the labels over the world
// show the same few values on every frame. A "%g" text is at most 13
// characters ("-1.79769e+308").
constexpr std::size_t kKeptGSize = 16;
constexpr int kKeptGSlotBits = 8;
struct KeptG {
    std::uint64_t bits = 0;
    std::uint8_t length = 0;  // 0: the slot is empty
    char text[kKeptGSize] = {};
};
KeptG g_keptG[1u << kKeptGSlotBits];

KeptG& KeptGSlot(std::uint64_t bits) {
    return g_keptG[(bits * 0x9E3779B97F4A7C15ull) >> (64 - kKeptGSlotBits)];
}

// The kept text at o, cut where the room ends.
char* PutKeptText(char* o, char* end, const KeptG& kept) {
    const std::size_t room = static_cast<std::size_t>(end - o);
    const std::size_t length = kept.length < room ? kept.length : room;
    std::memcpy(o, kept.text, length);
    return o + length;
}

// A value the slot does not hold yet: formatted into the slot first.
__attribute__((noinline)) char* PutNewKeptG(char* o, char* end, KeptG& kept, std::uint64_t bits, double value) {
    char* const textEnd = PutG(kept.text, kept.text + kKeptGSize - 1, value);
    kept.bits = bits;
    kept.length = static_cast<std::uint8_t>(textEnd - kept.text);
    return PutKeptText(o, end, kept);
}

// The held value's path makes no call, so that it saves no registers.
char* PutKeptG(char* o, char* end, double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    KeptG& kept = KeptGSlot(bits);
    if (kept.bits != bits || kept.length == 0) return PutNewKeptG(o, end, kept, bits, value);
    if (end - o >= static_cast<std::ptrdiff_t>(kKeptGSize)) {
        std::memcpy(o, kept.text, kKeptGSize);  // the whole slot: room for it, the length tells the end
        return o + kept.length;
    }
    return PutKeptText(o, end, kept);
}

// "%f": six decimals.
__attribute__((noinline)) char* PutF(char* o, char* end, double value) {
    std::uint64_t m = 0;
    int e = 0;
    Scaled s;
    const double a = std::fabs(value);
    if (a == 0.0) s = {0, -1};
    else if (!FloatParts(a, m, e) || !Scale(m, e, 6, s)) return PutByLibrary(o, end, "%f", value);
    const std::uint64_t rounded = s.Rounded();
    if (std::signbit(value)) o = PutChar(o, end, '-');
    o = PutDigits(o, end, rounded / kPowersOfTen[6]);
    o = PutChar(o, end, '.');
    return PutDigits(o, end, rounded % kPowersOfTen[6], 6);
}

}  // namespace

char* AppendText(char* o, char* end, const char* text) { return Put(o, end, text); }
char* AppendInt(char* o, char* end, int value) { return PutInt(o, end, value); }
char* AppendG(char* o, char* end, double value) { return PutKeptG(o, end, value); }

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"

std::size_t QuickFormatV(char* out, std::size_t size, const char* format, std::va_list values) {
    std::va_list again;
    va_copy(again, values);
    char* o = out;
    char* const end = out + size - 1;
    for (const char* p = format;; ++p) {
        // The literal text up to the next conversion, in one copy.
        const char* percent = std::strchr(p, '%');
        const std::size_t run = percent != nullptr ? static_cast<std::size_t>(percent - p) : std::strlen(p);
        const std::size_t room = static_cast<std::size_t>(end - o);
        std::memcpy(o, p, run < room ? run : room);
        o += run < room ? run : room;
        if (percent == nullptr) break;
        p = percent;
        switch (p[1]) {
            case '%': o = PutChar(o, end, '%'); break;
            case 'd': o = PutInt(o, end, va_arg(values, int)); break;
            case 's': {
                const char* text = va_arg(values, const char*);
                o = Put(o, end, text != nullptr ? text : "(null)");
                break;
            }
            case 'g': o = PutKeptG(o, end, va_arg(values, double)); break;
            case 'f': o = PutF(o, end, va_arg(values, double)); break;
            default: {
                // A form this formatter does not know: the C library does all of it.
                const int written = std::vsnprintf(out, size, format, again);
                va_end(again);
                const std::size_t length = written < 0 ? 0 : static_cast<std::size_t>(written);
                return length < size ? length : size - 1;
            }
        }
        ++p;
    }
    va_end(again);
    *o = '\0';
    return static_cast<std::size_t>(o - out);
}

#pragma GCC diagnostic pop

std::size_t QuickFormat(char* out, std::size_t size, const char* format, ...) {
    std::va_list values;
    va_start(values, format);
    const std::size_t length = QuickFormatV(out, size, format, values);
    va_end(values);
    return length;
}
