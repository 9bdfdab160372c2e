#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace yr {

// Every amount the player sees, and every number the store keeps, is written by these helpers.
//
// The display styles (letters, scientific, long scientific) are built from a handful of .NET
// number patterns, and each pattern is reproduced here the way that runtime prints a double:
// the value is first taken to its 15 significant digits (correctly rounded), and the pattern
// then rounds those digits half away from zero. So 1000.5 / 1000 (really 1.000499999...) shows
// as 1.001 under "0.###", and 2.675 shows as 2.68 under "0.00". Only the round-trip format
// looks further than 15 digits.
//
// Infinities print as "Infinity" / "-Infinity" and NaN as "NaN" in every style.
namespace NumberFormat {

inline constexpr int kSuffixCount = 45;

// Letter suffixes of the letters style: index i stands for 1000^i ("" for i = 0).
extern const std::array<std::string_view, kSuffixCount> kSuffixes;

// ---- Display styles ----

// Letters style: 999, 1.23k, 12.3k, 123k, 1.5m, 1A, ... 999NN, then 1.50e+135.
std::string Letters(double value);

// Scientific style: 998, 1,234, 1.23e5.
std::string Scientific(double value);

// Long scientific style of the analytics reports: 999999, 1.23E+6.
std::string LongScientific(double value);

// The standard display of an amount: scientific style if the player chose it, else letters.
std::string Display(double value, bool useScientific);

// ---- .NET patterns the styles are made of ----

std::string WholeNumber(double value);         // "0": 1234.5 -> 1235, -0.4 -> 0
std::string UpToThreeDecimals(double value);   // "0.###": 1.2345 -> 1.235, 1.5 -> 1.5, 2 -> 2
std::string TwoDecimals(double value);         // "0.00": 1.23456 -> 1.23, 9.9999 -> 10.00
std::string GroupedWholeNumber(double value);  // "0,0": 1234.4 -> 1,234
std::string Exponent2(double value);           // "e2": 1.5e135 -> 1.50e+135

// General format, double.ToString(): 15 significant digits, trailing zeros dropped, exponent
// form "1.5E+20" when the value reaches 10^15 or is below 10^-4 ("1E-05").
std::string General(double value);

// Round-trip format "R": the general format if it reads back as the identical double, else the
// same layout with 17 significant digits (0.1 + 0.2 -> 0.30000000000000004).
std::string RoundTrip(double value);

// Math.Round: nearest integer, halves to the even neighbour (998.5 -> 998, 999.5 -> 1000).
double RoundHalfEven(double value);

// ---- Reading numbers back ----

// Invariant-culture double.TryParse: surrounding white space, a leading sign, digits with ","
// group separators after the first digit, one ".", an exponent "e"/"E" with optional sign, or
// the texts "NaN", "Infinity", "-Infinity". Anything else fails and leaves value untouched.
// Magnitudes beyond the double range read as infinity, tiny ones as zero.
bool TryParseDouble(std::string_view text, double& value);

// TryParseDouble, with 0 for a text that does not parse.
double ParseDouble(std::string_view text);

// Invariant-culture int.TryParse: white space, a leading sign, decimal digits, within 32 bits.
bool TryParseInt32(std::string_view text, std::int32_t& value);

}  // namespace NumberFormat
}  // namespace yr
