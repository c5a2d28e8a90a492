// The quick formatter writes byte for byte what the C library's vsnprintf
// writes for the same form and values, cut to the same size.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "common/quick_format.h"
#include "menu/row_text.h"

namespace {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"

// The reference text. Every size used here is at least 1, so vsnprintf always leaves a terminated
// string.
std::string Library(std::size_t size, const char* format, ...) {
    char text[512];
    std::va_list values;
    va_start(values, format);
    std::vsnprintf(text, size, format, values);
    va_end(values);
    return text;
}

std::string Quick(std::size_t size, const char* format, ...) {
    char text[512];
    // The buffer is filled with 'x' first, so a missing terminator or a stray byte shows up in the
    // returned string and in the length check.
    std::memset(text, 'x', sizeof text);
    std::va_list values;
    va_start(values, format);
    const std::size_t length = QuickFormatV(text, size, format, values);
    va_end(values);
    // The returned length has to be the length actually written after cutting.
    EXPECT_EQ(length, std::strlen(text));
    return text;
}

#pragma GCC diagnostic pop

// Lets random 32-bit patterns reach NaNs, infinities and subnormals as well as ordinary values.
float FloatOfBits(std::uint32_t bits) {
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

void ExpectFloatForms(float value) {
    // Passed as double, as a float argument to a variadic call is promoted.
    const double v = static_cast<double>(value);
    for (const char* form : {"%g", "%f", "HP: %g", "%s, Time: %g"}) {
        if (std::strstr(form, "%s")) {
            EXPECT_EQ(Quick(64, form, "ANIM", v), Library(64, form, "ANIM", v)) << form << " of " << value;
        } else {
            EXPECT_EQ(Quick(64, form, v), Library(64, form, v)) << form << " of " << value;
        }
    }
}

TEST(QuickFormat, FloatFormsMatchTheLibraryAtTheEdges) {
    // Rounding ties and the points where %g changes form: 999999.5 rounds to "1e+06", and 0.0001
    // stays "0.0001" while 0.000099999 becomes "9.9999e-05".
    const float cases[] = {
        0.0f, -0.0f, 1.0f, -1.0f, 0.5f, 1.5f, 2.5f, 0.1f, 0.2f, 1.0f / 3.0f, 2.0f / 3.0f, 100.0f, 1000.0f,
        1500.0f, 1234.5f, 99999.95f, 99999.5f, 999999.4f, 999999.5f, 999999.0f, 1e6f, 1e6f + 64.0f, 1234565.0f,
        1234575.0f, 123456.5f, 12345.65f, 9.999995f, 0.0001f, 0.000099999f, 0.00009999995f, 0.00001f, 1e-5f,
        1.5e-5f, 1e-7f, 3.4e-10f, 5e-3f, 16777216.0f, 16777215.0f, 8388607.5f, 4294967296.0f, 1e15f, 1e20f, FLT_MAX,
        -FLT_MAX, FLT_MIN, FLT_TRUE_MIN, std::numeric_limits<float>::infinity(),
        -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN(),
        -std::numeric_limits<float>::quiet_NaN(), 0.0000005f, 0.0000015f, 0.0000025f, 0.4999999f, 0.5000001f,
        1000.0005f, 1.0000005f, 9.9999995f, 0.099999995f, 1700.0f, -1700.5f, 0.0f - 0.0000001f};
    for (float value : cases) ExpectFloatForms(value);
}

TEST(QuickFormat, FloatFormsMatchTheLibraryOverManyFloats) {
    // A fixed seed makes every run check the same floats.
    std::mt19937 random(2086);
    std::uniform_int_distribution<std::uint32_t> bits;
    std::uniform_real_distribution<float> everyday(-100000.0f, 100000.0f);
    std::uniform_int_distribution<int> exponent(-12, 12);
    for (int i = 0; i < 20000; ++i) {
        ExpectFloatForms(FloatOfBits(bits(random)));
        ExpectFloatForms(everyday(random));
        // Everyday magnitudes scaled by an even power of two from 2^-24 to 2^24.
        ExpectFloatForms(static_cast<float>(std::ldexp(everyday(random) / 100000.0f, exponent(random) * 2)));
        // Decimal-looking values near rounding ties: n / 10^k.
        const int n = static_cast<int>(bits(random) % 20000000);
        // k = bits % 9 ranges from 0 to 8, and n is below 2 * 10^7.
        ExpectFloatForms(static_cast<float>(n) / static_cast<float>(std::pow(10.0, bits(random) % 9)));
    }
}

TEST(QuickFormat, OtherFormsMatchTheLibrary) {
    // Includes INT_MIN, whose magnitude no int holds; n / -7 adds mixed signs in the second
    // conversion.
    const int ints[] = {0, 1, -1, 9, 10, 99, 100, 12345, -12345, std::numeric_limits<int>::max(),
                        std::numeric_limits<int>::min()};
    for (int n : ints) {
        EXPECT_EQ(Quick(64, "%d", n), Library(64, "%d", n));
        EXPECT_EQ(Quick(64, "Money: %d", n), Library(64, "Money: %d", n));
        EXPECT_EQ(Quick(64, "%d$", n), Library(64, "%d$", n));
        EXPECT_EQ(Quick(64, "%d:%d", n, n / -7), Library(64, "%d:%d", n, n / -7));
    }
    EXPECT_EQ(Quick(64, "Slot %d: %s Ammo: %d", 3, "Desert Eagle", 70), Library(64, "Slot %d: %s Ammo: %d", 3, "Desert Eagle", 70));
    EXPECT_EQ(Quick(64, "%s HP: %g", "INFERNUS", 1000.0), Library(64, "%s HP: %g", "INFERNUS", 1000.0));
    EXPECT_EQ(Quick(64, "100%% %s", ""), Library(64, "100%% %s", ""));
    EXPECT_EQ(Quick(64, "no conversion"), Library(64, "no conversion"));
    // Forms done by the library: widths, precisions, other conversions.
    EXPECT_EQ(Quick(64, "%.2f km/h %d", 12.345, 4), Library(64, "%.2f km/h %d", 12.345, 4));
    EXPECT_EQ(Quick(64, "X: %5d %x %c", 42, 255, 'z'), Library(64, "X: %5d %x %c", 42, 255, 'z'));
    // A double that no float holds is formatted by the library too.
    EXPECT_EQ(Quick(64, "%g %f", 0.1, 1.0 / 3.0), Library(64, "%g %f", 0.1, 1.0 / 3.0));
}

TEST(QuickFormat, LongTextIsCutLikeTheLibrary) {
    const std::string long70(70, 'a');
    // At size 1 only the terminator fits; at 64 the 70 a's and the 1e30 %f text are cut.
    for (std::size_t size : {1u, 2u, 10u, 64u}) {
        EXPECT_EQ(Quick(size, "%s", long70.c_str()), Library(size, "%s", long70.c_str())) << size;
        EXPECT_EQ(Quick(size, "Label %d: %g", 123456, 0.000123), Library(size, "Label %d: %g", 123456, 0.000123)) << size;
        EXPECT_EQ(Quick(size, "%s %.3f", long70.c_str(), 1.5), Library(size, "%s %.3f", long70.c_str(), 1.5)) << size;
        EXPECT_EQ(Quick(size, "%f", 1e30), Library(size, "%f", 1e30)) << size;
    }
}

// The pieces put together in code give the printf form's text, cut alike.
std::string Pieced(std::size_t size, float health, float armour) {
    char text[512];
    // Writing stops at end, leaving one byte for the terminator; at size 1 end equals text and
    // only the terminator is written.
    char* const end = text + size - 1;
    char* o = AppendG(text, end, static_cast<double>(health));
    o = AppendLiteral(o, end, " HP ");
    o = AppendG(o, end, static_cast<double>(armour));
    o = AppendLiteral(o, end, " AR");
    o = AppendText(o, end, " / ");
    o = AppendInt(o, end, static_cast<int>(armour));
    *o = '\0';
    return text;
}

TEST(QuickFormat, PiecesMatchTheLibrary) {
    std::mt19937 random(35);
    std::uniform_int_distribution<std::uint32_t> bits;
    for (int i = 0; i < 5000; ++i) {
        // armour is a multiple of 1/8 below 25000, and %d receives its value truncated by the same
        // cast.
        const float health = FloatOfBits(bits(random)), armour = static_cast<float>(bits(random) % 200000) / 8.0f;
        for (std::size_t size : {64u, 12u, 1u}) {
            EXPECT_EQ(Pieced(size, health, armour),
                      Library(size, "%g HP %g AR / %d", static_cast<double>(health), static_cast<double>(armour),
                              static_cast<int>(armour)))
                << health << " " << armour << " in " << size;
        }
    }
}

TEST(QuickFormat, RowTextIsTheLibraryText) {
    RowText row;
    // FormatRow has to give the library's text cut to kRowTextSize, including the 80-character
    // text that does not fit.
    FormatRow(row, "%s, Time: %g", "WALK_CIVI", static_cast<double>(1.0f / 3.0f));
    EXPECT_STREQ(row.text, Library(kRowTextSize, "%s, Time: %g", "WALK_CIVI", static_cast<double>(1.0f / 3.0f)).c_str());
    const std::string long80(80, 'b');
    FormatRow(row, "Selected: %s", long80.c_str());
    EXPECT_STREQ(row.text, Library(kRowTextSize, "Selected: %s", long80.c_str()).c_str());
}

}  // namespace
