// The browser build writes and reads floating-point numbers with the stand-ins in
// FloatChars.h; here they are held to the standard library's own to_chars and from_chars.
#include "platform/FloatChars.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace yr {
namespace {

template <typename T>
std::string Standard(T value, bool scientific) {
    // The shortest form of a double takes at most 24 characters, so 64 is ample. to_chars writes
    // no terminating null, hence the string is cut at result.ptr.
    char text[64];
    auto result =
        scientific ? std::to_chars(text, text + sizeof text, value, std::chars_format::scientific)
                   : std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

template <typename T>
void ExpectWrittenAsStandard(T value) {
    EXPECT_EQ(float_chars::Shortest(value, false), Standard(value, false)) << value;
    EXPECT_EQ(float_chars::Shortest(value, true), Standard(value, true)) << value;
}

TEST(FloatCharsTest, WritesTheStandardsShortestTexts) {
    // Without a format the standard picks the shorter of fixed and scientific, and fixed on a tie:
    // 0.001 stays "0.001" against "1e-03", while 1e-5 becomes "1e-05". The list has values on both
    // sides of that choice, besides signed zero, the smallest subnormal and the infinities.
    for (double v :
         {0.0, -0.0, 1.0, -1.0, 0.1, 100.0, 1e15, 1e16, 1e21, 1e22, 1.5e20, 1.5e-7, 123456789012.0,
          1e-5, 0.001, 5e-324, std::numeric_limits<double>::max(),
          std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()})
        ExpectWrittenAsStandard(v);
    // These must stay floats: the shortest digits that identify 0.3f are "0.3", but the same value
    // widened to double needs many more.
    for (float v : {0.0f, 2.4f, 0.3f, 1e10f, 16777216.0f, 1e-30f, 3.4e38f})
        ExpectWrittenAsStandard(v);
}

TEST(FloatCharsTest, WritesAnyBitPatternAsTheStandardDoes) {
    // The fixed seed gives the same numbers on each run, so a failure can be repeated.
    std::mt19937_64 bits(7);
    for (int i = 0; i < 20000; ++i) {
        uint64_t b = bits();
        double d;
        // Copying random bits spreads the values over the whole range of exponents, which a
        // uniform draw of numbers would not do.
        std::memcpy(&d, &b, sizeof d);
        if (std::isfinite(d)) ExpectWrittenAsStandard(d);
        uint32_t b32 = static_cast<uint32_t>(b >> 17);
        float f;
        std::memcpy(&f, &b32, sizeof f);
        if (std::isfinite(f)) ExpectWrittenAsStandard(f);
        // Stops at the first bad value instead of printing thousands of failures.
        if (HasFailure()) return;
    }
}

TEST(FloatCharsTest, WritesGivenDigitsAsTheStandardDoes) {
    std::mt19937_64 bits(11);
    for (int i = 0; i < 5000 && !HasFailure(); ++i) {
        uint64_t b = bits();
        double d;
        std::memcpy(&d, &b, sizeof d);
        if (!std::isfinite(d)) continue;
        // Gives precisions from 0 to 17.
        const int precision = static_cast<int>(b % 18);
        for (auto format : {std::chars_format::scientific, std::chars_format::fixed,
                            std::chars_format::general}) {
            // Fixed notation spells out the whole integer part, over 300 digits for the largest
            // doubles; this bound keeps it to about 31.
            if (format == std::chars_format::fixed && std::fabs(d) > 1e30) continue;
            char text[400];
            auto result = std::to_chars(text, text + sizeof text, d, format, precision);
            EXPECT_EQ(float_chars::WithPrecision(d, format, precision),
                      std::string(text, result.ptr))
                << d << " " << precision;
        }
    }
}

TEST(FloatCharsTest, ReadsAsTheStandardDoes) {
    for (const char* text : {"1.5",
                             "-2",
                             "0",
                             "-0",
                             "1e5",
                             "1E-5",
                             ".5",
                             "5.",
                             "12abc",
                             "1e",
                             "1e+",
                             "+1",
                             " 1",
                             "-",
                             "",
                             "abc",
                             "0x10",
                             "-0x1p3",
                             "1e400",
                             "-1e400",
                             "inf",
                             "-infinity",
                             "nan",
                             "123456789012345678901234567890",
                             "2.2250738585072014e-308",
                             "4.9e-324",
                             "1e-400"}) {
        // No text here reads as -7, so a Read that reports success without storing a value is
        // caught.
        double mine = -7, theirs = -7;
        const char* end = text + std::strlen(text);
        auto a = float_chars::Read(text, end, mine);
        auto b = std::from_chars(text, end, theirs);
        EXPECT_EQ(a.ec, b.ec) << text;
        // The end pointer shows how much was taken: "12abc" stops after 2 characters, "1e+" after
        // 1 because its exponent has no digits, and "0x10" after the leading 0.
        EXPECT_EQ(a.ptr - text, b.ptr - text) << text;
        // The values are compared only after a successful read, and not for NaN, which is unequal
        // even to itself.
        if (b.ec == std::errc() && !std::isnan(theirs)) {
            EXPECT_EQ(mine, theirs) << text;
        }
    }
    float mine = 0, theirs = 0;
    // 1e39 fits a double but not a float, whose limit is about 3.4e38, so reading it as a double
    // and narrowing would miss the range error.
    const char* big = "1e39";
    EXPECT_EQ(float_chars::Read(big, big + 4, mine).ec, std::from_chars(big, big + 4, theirs).ec);
}

}  // namespace
}  // namespace yr
