// The float readers of the data files: the number at the start of a value,
// with the standard library's from_chars (general form) as the reference it
// must agree with for every text, and the values the files rely on.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>

#include "files/number_text.h"

namespace {

// Reference result: from_chars in general form, with any error (including out-of-range results) or
// a non-finite value mapped to none.
template <typename Number>
std::optional<Number> Reference(const std::string& text) {
    Number value{};
    const auto [stop, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (error != std::errc() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Both readers take a [begin, end) range rather than a terminated string.
std::optional<float> Float(const std::string& text) { return ReadLeadingFloat(text.data(), text.data() + text.size()); }
std::optional<double> Double(const std::string& text) {
    return ReadLeadingDouble(text.data(), text.data() + text.size());
}

// Same value bit for bit (so -0 and 0 differ), or both none.
template <typename Number>
bool Same(std::optional<Number> a, std::optional<Number> b) {
    // Two nones compare equal; a none and a value never do.
    if (!a || !b) return !a && !b;
    // Bytewise comparison tells -0 from 0 and needs no NaN rule, which == would not give.
    return std::memcmp(&*a, &*b, sizeof(Number)) == 0;
}

struct FloatCase {
    const char* text;
    std::optional<float> expected;
};

TEST(FloatText, ReadsTheLeadingNumberAndNothingElse) {
    const FloatCase cases[] = {
        {"0", 0.0f},
        {"1.5", 1.5f},
        {"-2.25", -2.25f},
        {"-0", -0.0f},
        {"-0.0e7", -0.0f},
        {".5", 0.5f},
        {"5.", 5.0f},
        {"1.e2", 100.0f},
        {"2e3", 2000.0f},
        {"2E+3", 2000.0f},
        {"-.5e-1", -0.05f},
        {"12abc", 12.0f},
        {"3.0 4.0", 3.0f},
        {"1e", 1.0f},        // an exponent without digits is not read
        {"1e+", 1.0f},
        {"1e+5x", 100000.0f},
        {"0x10", 0.0f},      // no hexadecimal form: the 0 is the number
        {"0.1", 0.1f},
        {"123456789", 123456789.0f},
        {"0000000000000000000000000000000000000001.5", 1.5f},
        {"1.00000000000000000000000000000000000000000000000001", 1.0f},
        {"", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {".e5", std::nullopt},
        {"e5", std::nullopt},
        {" 1", std::nullopt},  // blanks and "+" are the callers' to skip
        {"+1", std::nullopt},
        {"--1", std::nullopt},
        {"inf", std::nullopt},
        {"-infinity", std::nullopt},
        {"nan", std::nullopt},
        {"nan(1)", std::nullopt},
    };
    // Each text has to match both the listed value and the reference, so the table also checks
    // that the two agree.
    for (const FloatCase& c : cases) {
        EXPECT_TRUE(Same(Float(c.text), c.expected)) << "\"" << c.text << "\"";
        EXPECT_TRUE(Same(Float(c.text), Reference<float>(c.text))) << "\"" << c.text << "\"";
    }
}

TEST(FloatText, RangeEdgesAgreeWithTheReference) {
    // Texts around the float and double limits: largest finite, rounding to infinity, smallest
    // normal and subnormal, rounding to zero, and huge exponents on zero mantissas.
    const char* const texts[] = {
        "3.4028235e38",  "3.40282346e38", "3.4028236e38", "-3.4028236e38", "1e39", "1e50",
        "1e99999999999", "1.17549435e-38", "1e-40",       "1e-45",          "1.4e-45",
        "7.1e-46",       "7e-46",          "1e-50",       "-1e-50",         "1e-99999999999",
        "0e99999999999", "0.000e-99999",   "0.1e-44",
        "1.8e308",       "1e-320",         "2.4703282292062328e-324", "2.4703282292062327e-324", "1e-400",
        "0.30000000000000004", "9007199254740993", "123456789012345678901234567890",
    };
    for (const char* text : texts) {
        EXPECT_TRUE(Same(Float(text), Reference<float>(text))) << "float \"" << text << "\"";
        EXPECT_TRUE(Same(Double(text), Reference<double>(text))) << "double \"" << text << "\"";
    }
    // Some of these texts overflow or underflow in one type but not the other; the reader must
    // report none exactly where the reference does.
    EXPECT_FALSE(Float("3.4028236e38"));  // rounds to infinity
    EXPECT_FALSE(Float("1e-50"));         // rounds to zero
    EXPECT_EQ(Float("1e-45"), 1.40129846e-45f);  // the smallest float
    EXPECT_EQ(Double("1e50"), 1e50);
    EXPECT_FALSE(Double("1e-400"));
}

TEST(FloatText, LongTextsAgreeWithTheReference) {
    // Four hundred nines is beyond double's range, so both readers must give none, while a sign in
    // front must not change that.
    std::string digits(400, '9');
    std::string small = "0." + std::string(44, '0') + "7";  // 7e-45
    std::string tiny = "0." + std::string(400, '0') + "1";
    // "1" with thirty zeros and e-30 is exactly 1, so long mantissas must be cancelled by the
    // exponent, not clipped first.
    for (const std::string& text : {digits, "-" + digits, small, tiny, digits + "e-400", "1" + std::string(30, '0') + "e-30"}) {
        EXPECT_TRUE(Same(Float(text), Reference<float>(text))) << "float \"" << text << "\"";
        EXPECT_TRUE(Same(Double(text), Reference<double>(text))) << "double \"" << text << "\"";
    }
}

TEST(FloatText, ReadsOnlyTheGivenRange) {
    const std::string text = "12345";
    // The end pointer stops reading: three characters give 123, one character gives 2, and an
    // empty range gives none.
    EXPECT_EQ(ReadLeadingFloat(text.data(), text.data() + 3), 123.0f);
    EXPECT_EQ(ReadLeadingDouble(text.data() + 1, text.data() + 2), 2.0);
    EXPECT_FALSE(ReadLeadingFloat(text.data(), text.data()));
}

}  // namespace
