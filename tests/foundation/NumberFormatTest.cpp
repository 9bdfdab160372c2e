/*
 * Pins the exact text that numbers turn into and the numbers that text is read back as. Tables of
 * value and expected text cover the display styles (letters, scientific, long scientific), the
 * fixed patterns and the two storage formats, General and RoundTrip. Two randomized tests then
 * check that RoundTrip loses nothing and that whole amounts agree with the C library. Several
 * expectations depend on rounding the 15-digit decimal form and not the binary value, so a change
 * in the order of rounding steps shows up here.
 */
#include "foundation/NumberFormat.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace yr {
namespace {

using namespace NumberFormat;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kMax = std::numeric_limits<double>::max();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Case {
    double value;
    std::string expected;
};

// Reads a decimal literal built at run time, e.g. Literal("1e" + std::to_string(3 * i)).
double Literal(const std::string& text) {
    // from_chars gives the double nearest to the decimal text, whereas building a power by
    // repeated multiplication could end up slightly off. Text it cannot read leaves 0.
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// A plain function pointer lets one loop serve each format with this signature.
void ExpectAll(std::string (*format)(double), const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        EXPECT_EQ(format(c.value), c.expected) << "value " << c.value;
    }
}

// Values from 1000 up are scaled to a suffix, rounded to three decimals and then cut to three
// digits: 1239.5 becomes 1.2395, rounds to 1.240 and shows as 1.24k. The suffix is not chosen
// again after rounding, so 999999.6 reads 1000k and not 1m. From 1e135 on there is no suffix left
// and the exponent form takes over.
TEST(NumberFormatTest, LettersStyle) {
    ExpectAll(Letters,
              {{0, "0"},
               {1000, "1k"},
               {-5, "-5"},
               {999, "999"},
               {1234.5, "1.23k"},
               {12345, "12.3k"},
               {123456, "123k"},
               {1500000, "1.5m"},
               {1e15, "1A"},
               // Whole numbers below 1000 round half away from zero; negatives are never reduced.
               {0.5, "1"},
               {2.5, "3"},
               {-0.5, "-1"},
               {-0.4, "0"},
               {0.0001, "0"},
               {999.4, "999"},
               {999.5, "1000"},
               {999.9999, "1000"},
               {-1500, "-1500"},
               {-1e20, "-100000000000000000000"},
               // The fraction is cut after rounding to three decimals, not rounded again.
               {1999, "1.99k"},
               {1000.4, "1k"},
               {999999.4, "999k"},
               {999999.6, "1000k"},
               // 1000.5 / 1000 is 1.000499999...; its 15 digits 1.00050000000000 round up to 1.001,
               // which the cut leaves as 1.00: shown as 1k, the way 1000 shows.
               {1000.5, "1k"},
               {1304, "1.3k"},
               {10040, "10k"},
               {1239.5, "1.24k"},
               // Whole amounts, as most gold is, round and cut the same way, zeros dropped.
               {1001, "1k"},
               {1050, "1.05k"},
               {5550000, "5.55m"},
               {9999995, "10m"},
               {99999949, "100m"},
               {999999500, "1000m"},
               {999999999999999, "1000t"},
               {1.23456e20, "123B"},
               // 10^33 is exactly one G, although repeated division by 1000 would stop just short.
               {1e33, "1G"},
               {1e132, "1NN"},
               // The end of the table.
               {9.99e134, "999NN"},
               {std::nextafter(1e135, 0.0), "1000NN"},
               {1e135, "1.00e+135"},
               {1.5e135, "1.50e+135"},
               {1e300, "1.00e+300"},
               {kMax, "1.80e+308"},
               {kNaN, "NaN"},
               {kInf, "Infinity"},
               {-kInf, "-Infinity"}});
}

TEST(NumberFormatTest, LettersStyleAtEverySuffixStep) {
    // Starts at 1 because entry 0 is the empty suffix for unscaled numbers. Entry i stands for 10
    // to the power 3 * i, so entry 4 goes with 1e12.
    for (int i = 1; i < kSuffixCount; ++i) {
        const std::string power = "e" + std::to_string(3 * i);
        const std::string suffix(kSuffixes[i]);
        EXPECT_EQ(Letters(Literal("1" + power)), "1" + suffix) << power;
        EXPECT_EQ(Letters(Literal("1.5" + power)), "1.5" + suffix) << power;
        EXPECT_EQ(Letters(Literal("999" + power)), "999" + suffix) << power;
    }
    EXPECT_EQ(kSuffixes[0], "");
    EXPECT_EQ(kSuffixes[4], "t");
    EXPECT_EQ(kSuffixes[5], "A");
    // The single letters A to Z fill entries 5 to 30, and the doubled ones AA to NN fill 31 to 44,
    // where 44 means 1e132.
    EXPECT_EQ(kSuffixes[30], "Z");
    EXPECT_EQ(kSuffixes[31], "AA");
    EXPECT_EQ(kSuffixes[44], "NN");
}

// The range is picked before rounding, so 9999.5 still gets the comma form and reads 10,000. The
// mantissa is not normalized after rounding either: 99999 is 9.9999e4 and shows as 10.00e4.
// Negative numbers stay in the first form at any size. Halves go to even below 1000 but away from
// zero above it.
TEST(NumberFormatTest, ScientificStyle) {
    ExpectAll(Scientific,
              {// Below 1000: nearest integer, halves to even, general format.
               {2, "2"},
               {999, "999"},
               {-3, "-3"},
               {999.5, "1000"},
               {998.5, "998"},
               {0.5, "0"},
               {1.5, "2"},
               {-2.5, "-2"},
               {-0.4, "0"},
               {999.4, "999"},
               {-1e20, "-1E+20"},
               // Below 10000: whole number with a thousands comma, halves away from zero.
               {1000, "1,000"},
               {1234.4, "1,234"},
               {1234.5, "1,235"},
               {9999.4, "9,999"},
               {9999.5, "10,000"},
               // Mantissa with two decimals, "e", exponent.
               {10000, "1.00e4"},
               {123456, "1.23e5"},
               {125000, "1.25e5"},
               {99999, "10.00e4"},
               {1e23, "1.00e23"},
               {1.5e300, "1.50e300"},
               {kNaN, "NaN"},
               {kInf, "Infinity"},
               {-kInf, "-Infinity"}});
}

TEST(NumberFormatTest, LongScientificStyle) {
    ExpectAll(LongScientific, {{1234567, "1.23E+6"},
                               {1e6, "1.00E+6"},
                               {999999.5, "1000000"},
                               {999998.5, "999998"},
                               {123, "123"},
                               {5000, "5000"},
                               {-5e6, "-5000000"},
                               {1e20, "1.00E+20"},
                               {kNaN, "NaN"},
                               {kInf, "Infinity"},
                               {-kInf, "-Infinity"}});
}

TEST(NumberFormatTest, DisplayFollowsTheScientificOption) {
    EXPECT_EQ(Display(123456, false), "123k");
    EXPECT_EQ(Display(123456, true), "1.23e5");
}

TEST(NumberFormatTest, Patterns) {
    struct PatternCase {
        std::string (*format)(double);
        double value;
        std::string expected;
    };
    // 2.675 is stored slightly below its decimal value, but its 15 digits are 2.67500000000000, so
    // it rounds up to 2.68. A result that rounds to zero loses its minus sign. Grouping shows at
    // least two digits, hence 05. Exponent2 writes at least three exponent digits and, unlike
    // Scientific, carries a full mantissa over: 9.995e140 becomes 1.00e+141.
    const std::vector<PatternCase> cases = {
        {WholeNumber, 1234.5, "1235"},
        {WholeNumber, -1234.5, "-1235"},
        {WholeNumber, 0.49999999999999994, "1"},  // its 15 digits are 0.500000000000000
        {UpToThreeDecimals, 2, "2"},
        {UpToThreeDecimals, 1.5, "1.5"},
        {UpToThreeDecimals, 1.2345, "1.235"},
        {UpToThreeDecimals, 0.0004, "0"},
        {UpToThreeDecimals, 0.0005, "0.001"},
        {UpToThreeDecimals, -0.0004, "0"},
        {TwoDecimals, 2.675, "2.68"},
        {TwoDecimals, 0, "0.00"},
        {TwoDecimals, 9.9999, "10.00"},
        {TwoDecimals, 1.23456, "1.23"},
        {TwoDecimals, -0.001, "0.00"},
        {GroupedWholeNumber, 1234567.8, "1,234,568"},
        {GroupedWholeNumber, 5, "05"},
        {GroupedWholeNumber, 123, "123"},
        {Exponent2, 1.5e135, "1.50e+135"},
        {Exponent2, 9.995e140, "1.00e+141"},
        {Exponent2, 1.234e-5, "1.23e-005"},
        {Exponent2, 0, "0.00e+000"},
        {Exponent2, -2e200, "-2.00e+200"}};
    for (const PatternCase& c : cases) EXPECT_EQ(c.format(c.value), c.expected) << c.value;
}

// At most 15 significant digits, with trailing zeros dropped. The exponent form starts at 1e15 and
// below 0.0001, and rounding comes before that choice: 999999999999999.9 rounds up to sixteen
// digits and so reads 1E+15. Negative zero loses its sign.
TEST(NumberFormatTest, GeneralFormat) {
    ExpectAll(General, {{50, "50"},
                        {0, "0"},
                        {-0.0, "0"},
                        {-2.5, "-2.5"},
                        {0.1, "0.1"},
                        {0.1 + 0.2, "0.3"},
                        {1.0 / 3, "0.333333333333333"},
                        {999999999999999, "999999999999999"},
                        {999999999999999.9, "1E+15"},
                        {1e15, "1E+15"},
                        {1.5e20, "1.5E+20"},
                        {1e100, "1E+100"},
                        {123456789012345678.0, "1.23456789012346E+17"},
                        {0.0001, "0.0001"},
                        {0.00001, "1E-05"},
                        {1.5e-7, "1.5E-07"},
                        {-1e-300, "-1E-300"},
                        {kNaN, "NaN"},
                        {kInf, "Infinity"},
                        {-kInf, "-Infinity"}});
}

TEST(NumberFormatTest, RoundTripFormat) {
    ExpectAll(RoundTrip, {{0.1 + 0.2, "0.30000000000000004"},
                          {0.1, "0.1"},
                          {50, "50"},
                          {-0.0, "0"},
                          {1e16 + 2, "10000000000000002"},
                          {123456789012345678.0, "1.2345678901234568E+17"},
                          {kMax, "1.7976931348623157E+308"},
                          {5e-324, "4.94065645841247E-324"},
                          {kNaN, "NaN"},
                          {kInf, "Infinity"}});
}

TEST(NumberFormatTest, RoundTripReadsBackTheIdenticalDouble) {
    // The fixed seed makes a failing value come up again on the next run.
    std::mt19937_64 bits(20240601);
    // The edges random patterns would hardly hit: the largest doubles of both signs, the smallest
    // subnormal and the smallest normal one.
    std::vector<double> values = {0.1 + 0.2, kMax, -kMax, 5e-324, 2.2250738585072014e-308};
    while (values.size() < 20000) {
        const std::uint64_t pattern = bits();
        double value = 0;
        // Copying random bits reaches every exponent and both signs, where a uniform distribution
        // would yield hardly any small numbers. Infinities and NaN are dropped below, as NaN never
        // equals itself.
        std::memcpy(&value, &pattern, sizeof value);
        if (std::isfinite(value)) values.push_back(value);
    }
    for (double value : values) {
        double readBack = 0;
        // ASSERT stops at the first bad value; otherwise one mistake could print thousands of
        // failures.
        ASSERT_TRUE(TryParseDouble(RoundTrip(value), readBack)) << RoundTrip(value);
        ASSERT_EQ(readBack, value) << RoundTrip(value);
    }
}

// Whole amounts (most gold is) take a short way to their digits: at every magnitude, and next to
// values that are not whole, they must read as the C library's %G does at the same precision.
TEST(NumberFormatTest, WholeAmountsShowTheSameDigitsAsAnyOther) {
    // The reference text. 64 characters are ample for 17 digits with sign, point and exponent.
    auto printed = [](double value, int precision) {
        char text[64];
        std::snprintf(text, sizeof text, "%.*G", precision, value);
        return std::string(text);
    };
    std::mt19937_64 bits(20240602);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int i = 0; i < 20000; ++i) {
        // The power runs from 10^0 to 10^18, so whole numbers of up to 18 digits occur, on both
        // sides of the 15-digit limit. Odd rounds are made negative.
        double whole = std::floor(unit(bits) * std::pow(10.0, static_cast<double>(i % 19)));
        if (i % 2) whole = -whole;
        // The neighbours are half a unit up and the very next double, which must not be mistaken
        // for whole numbers. From 2^52 on a half no longer fits into a double, so the second value
        // is whole again.
        for (double value : {whole, whole + 0.5, std::nextafter(whole, kInf)}) {
            // Negating a zero gives negative zero, which %G prints as -0 while General writes 0.
            if (value == 0) continue;
            ASSERT_EQ(General(value), printed(value, 15)) << printed(value, 17);
            const std::string general = General(value);
            double readBack = 0;
            // Works out independently which form RoundTrip must choose: the short text if it reads
            // back exactly, otherwise 17 digits.
            const bool exact = TryParseDouble(general, readBack) && readBack == value;
            ASSERT_EQ(RoundTrip(value), exact ? general : printed(value, 17));
        }
    }
}

// The last value is 2^52 + 1, where adding 0.5 and taking the floor would wrongly give the next
// even number.
TEST(NumberFormatTest, RoundHalfEven) {
    const std::vector<std::pair<double, double>> cases = {
        {998.5, 998}, {999.5, 1000}, {0.5, 0},   {1.5, 2},
        {-2.5, -2},   {2.4, 2},      {-2.6, -3}, {4503599627370497.0, 4503599627370497.0}};
    for (auto [value, expected] : cases) EXPECT_EQ(RoundHalfEven(value), expected) << value;
}

// Spaces and tabs around the number and commas between digits are accepted. A number too large for
// a double reads as infinity and one too small as 0, and both count as success.
TEST(NumberFormatTest, ParseDoubleAccepts) {
    const std::vector<std::pair<std::string, double>> cases = {{"0", 0},
                                                               {"50", 50},
                                                               {" 12.5\t", 12.5},
                                                               {"-3", -3},
                                                               {"+3", 3},
                                                               {"1E+20", 1e20},
                                                               {"1e-05", 1e-5},
                                                               {"1.5E-07", 1.5e-7},
                                                               {"1,234.5", 1234.5},
                                                               {".5", 0.5},
                                                               {"5.", 5},
                                                               {"007", 7},
                                                               {"0.30000000000000004", 0.1 + 0.2},
                                                               {"1e400", kInf},
                                                               {"-1e400", -kInf},
                                                               {"1e-400", 0},
                                                               {"Infinity", kInf},
                                                               {"-Infinity", -kInf}};
    for (const auto& [text, expected] : cases) {
        // Starts at -1, which no case expects, so an output that was never written is noticed.
        double value = -1;
        EXPECT_TRUE(TryParseDouble(text, value)) << text;
        EXPECT_EQ(value, expected) << text;
    }
    // Checked apart from the table because NaN compares unequal even to itself.
    double nan = 0;
    EXPECT_TRUE(TryParseDouble("NaN", nan));
    EXPECT_TRUE(std::isnan(nan));
}

TEST(NumberFormatTest, ParseDoubleRejects) {
    // Only the exact spellings NaN and Infinity are read, so inf and nan fail. A comma may not
    // come first, and a unit, a second sign or a space inside the number spoils the whole text.
    for (const char* text :
         {"",   " ",   "abc",   "1.2.3", "1e",  "1e+", "e5",    "--1", "- 1", "0x10",
          ",5", "1;2", "12abc", "1.5f",  "inf", "nan", "1 000", ".",   "-",   "Infinityx"}) {
        // On failure the output keeps its former value, here 42, whereas ParseDouble turns the
        // same failure into 0.
        double value = 42;
        EXPECT_FALSE(TryParseDouble(text, value)) << text;
        EXPECT_EQ(value, 42) << text;
        EXPECT_EQ(ParseDouble(text), 0) << text;
    }
}

TEST(NumberFormatTest, ParseInt32) {
    // The smallest value is written as a subtraction because 2147483648 does not fit a 32-bit int.
    const std::vector<std::pair<std::string, std::int32_t>> accepted = {
        {"0", 0},
        {"17", 17},
        {"-3", -3},
        {" 5 ", 5},
        {"+5", 5},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1}};
    for (const auto& [text, expected] : accepted) {
        std::int32_t value = -1;
        EXPECT_TRUE(TryParseInt32(text, value)) << text;
        EXPECT_EQ(value, expected) << text;
    }
    // One step past either end of the range is refused and not clamped. Fractions, exponents and
    // commas are refused as well, although TryParseDouble takes them.
    for (const char* text : {"", "-", "1.0", "1e3", "2147483648", "-2147483649", "abc", "1,000"}) {
        std::int32_t value = 42;
        EXPECT_FALSE(TryParseInt32(text, value)) << text;
        EXPECT_EQ(value, 42) << text;
    }
}

}  // namespace
}  // namespace yr
