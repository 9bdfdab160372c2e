#include "foundation/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

#include "platform/FloatChars.h"

namespace yr::NumberFormat {

const std::array<std::string_view, kSuffixCount> kSuffixes = {
    "",  "k",  "m",  "b",  "t",  "A",  "B",  "C",  "D",  "E",  "F",  "G",  "H",  "I",  "J",
    "K", "L",  "M",  "N",  "O",  "P",  "Q",  "R",  "S",  "T",  "U",  "V",  "W",  "X",  "Y",
    "Z", "AA", "BB", "CC", "DD", "EE", "FF", "GG", "HH", "II", "JJ", "KK", "LL", "MM", "NN"};

namespace {

constexpr int kPatternPrecision = 15;
constexpr int kRoundTripPrecision = 17;

// ---- The number buffer the patterns work on ----

// A finite value as 0.d1d2...dn x 10^scale. digits has no trailing '0'; it is empty for zero.
struct Digits {
    bool negative = false;
    std::string digits;
    int scale = 0;
};

char DigitAt(const Digits& d, int index) {
    return index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[index] : '0';
}

// Parses the "d.ddde+XX" text of std::to_chars into a number buffer.
Digits FromScientificText(std::string_view text, bool negative) {
    Digits d;
    d.negative = negative;
    const std::size_t e = text.find('e');
    for (char c : text.substr(0, e)) {
        if (c != '.') d.digits += c;
    }
    std::string_view exponentText = text.substr(e + 1);
    if (exponentText.front() == '+') exponentText.remove_prefix(1);
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    d.scale = exponent + 1;
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

// The value correctly rounded to `precision` significant digits (exact ties to even).
Digits ToDigits(double value, int precision) {
    if (value == 0) return Digits{std::signbit(value), "", 0};
    char buffer[64];
    const auto result = ToChars(buffer, buffer + sizeof buffer, std::fabs(value),
                                std::chars_format::scientific, precision - 1);
    return FromScientificText({buffer, static_cast<size_t>(result.ptr - buffer)},
                              std::signbit(value));
}

// Keeps the first `keep` digits, rounding half away from zero on the digit that follows.
// A result of zero loses its sign, so -0.4 shows as 0.
void RoundHalfAwayAt(Digits& d, int keep) {
    if (keep < static_cast<int>(d.digits.size())) {
        const bool up = keep >= 0 && d.digits[keep] >= '5';
        d.digits.resize(keep < 0 ? 0 : keep);
        if (up) {
            while (!d.digits.empty() && d.digits.back() == '9') d.digits.pop_back();
            if (d.digits.empty()) {
                d.digits = "1";
                ++d.scale;
            } else {
                ++d.digits.back();
            }
        }
        while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    }
    if (d.digits.empty()) {
        d.scale = 0;
        d.negative = false;
    }
}

std::string SignOf(const Digits& d) {
    return d.negative && !d.digits.empty() ? "-" : "";
}

std::string NonFiniteText(double value) {
    if (std::isnan(value)) return "NaN";
    return value > 0 ? "Infinity" : "-Infinity";
}

// ---- Fixed-point patterns: "0", "0.###", "0.00", "0,0" ----

struct FixedPattern {
    int minIntegerDigits;
    int minDecimals;
    int maxDecimals;
    bool grouped;
};

std::string GroupThousands(const std::string& integer) {
    std::string grouped;
    for (std::size_t k = 0; k < integer.size(); ++k) {
        if (k > 0 && (integer.size() - k) % 3 == 0) grouped += ',';
        grouped += integer[k];
    }
    return grouped;
}

std::string FormatFixed(double value, FixedPattern pattern) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    Digits d = ToDigits(value, kPatternPrecision);
    RoundHalfAwayAt(d, d.scale + pattern.maxDecimals);

    std::string integer;
    for (int k = 0; k < d.scale; ++k) integer += DigitAt(d, k);
    if (static_cast<int>(integer.size()) < pattern.minIntegerDigits) {
        integer.insert(0, pattern.minIntegerDigits - integer.size(), '0');
    }
    if (pattern.grouped) integer = GroupThousands(integer);

    std::string fraction;
    for (int k = 0; k < pattern.maxDecimals; ++k) fraction += DigitAt(d, d.scale + k);
    while (static_cast<int>(fraction.size()) > pattern.minDecimals && fraction.back() == '0') {
        fraction.pop_back();
    }
    return SignOf(d) + integer + (fraction.empty() ? "" : "." + fraction);
}

// ---- General format with a given number of significant digits ----

std::string ExponentSuffix(char letter, int exponent, std::size_t minDigits) {
    std::string digits = std::to_string(std::abs(exponent));
    if (digits.size() < minDigits) digits.insert(0, minDigits - digits.size(), '0');
    return std::string(1, letter) + (exponent < 0 ? '-' : '+') + digits;
}

// An integral value below 10^precision shows exactly its integer digits: nothing to round. The
// gold amounts in the records handed to the store each second mostly are such values.
bool IsPlainInteger(double value, int precision) {
    double limit = 1;
    for (int k = 0; k < precision; ++k) limit *= 10;
    return precision <= kRoundTripPrecision && value == std::trunc(value) &&
           std::fabs(value) < limit;
}

std::string IntegerText(double value) {
    char buffer[24];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(value));
    return std::string(buffer, result.ptr);
}

std::string FormatGeneral(double value, int precision) {
    if (IsPlainInteger(value, precision)) return IntegerText(value);
    if (!std::isfinite(value)) return NonFiniteText(value);
    const Digits d = ToDigits(value, precision);
    if (d.digits.empty()) return "0";
    const bool scientific = d.scale > precision || d.scale < -3;
    const int pointAt = scientific ? 1 : d.scale;
    const int size = static_cast<int>(d.digits.size());

    std::string text = SignOf(d);
    if (pointAt > 0) {
        for (int k = 0; k < pointAt; ++k) text += DigitAt(d, k);
    } else {
        text += '0';
    }
    if (pointAt < size) {
        text += '.';
        if (pointAt < 0) text.append(-pointAt, '0');
        text += d.digits.substr(pointAt > 0 ? pointAt : 0);
    }
    if (scientific) text += ExponentSuffix('E', d.scale - 1, 2);
    return text;
}

// ---- Decimal scaling for the styles ----

// A positive finite value split on its shortest round-trip digits: mantissa text in [1, 10)
// and the power of ten. Working on these digits keeps exact powers of ten exact: 10^33 is
// 1 x 10^33, where dividing by 1000 eleven times would drift to 999.99999999999989 x 10^30.
struct DecimalSplit {
    std::string mantissa;
    int exponent = 0;
};

DecimalSplit SplitShortest(double value) {
    char buffer[64];
    const auto result =
        ToChars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
    const std::size_t e = text.find('e');
    DecimalSplit split{std::string(text.substr(0, e)), 0};
    std::string_view exponentText = text.substr(e + 1);
    if (exponentText.front() == '+') exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), split.exponent);
    return split;
}

// The split value divided by 10^power, read back as the nearest double.
double ScaledDown(const DecimalSplit& split, int power) {
    const std::string text = split.mantissa + "e" + std::to_string(split.exponent - power);
    double value = 0;
    FromChars(text.data(), text.data() + text.size(), value);
    return value;
}

// Letters step 3: a fraction keeps at most four characters, and never ends in a point. Nor
// in a zero the cut left, so that one amount reads one way: 1.004k is 1k, as 1k is.
void CutFraction(std::string& text) {
    if (text.find('.') == std::string::npos) return;
    if (text.size() > 4) text.resize(4);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
}

// Letters of a whole amount of at least 1000 and under 10^15 (most gold is one): its digits are
// exact, so the steps below are taken on them directly, with the same rounding.
bool WholeLetters(double value, std::string& text) {
    if (!(value >= 1000 && value < 1e15) || value != std::trunc(value)) return false;
    char digits[24];
    const char* end =
        std::to_chars(digits, digits + sizeof digits, static_cast<long long>(value)).ptr;
    const int count = static_cast<int>(end - digits);
    const int index = (count - 1) / 3;
    const int whole = count - 3 * index;  // digits before the point, 1 to 3
    // Three decimals, rounded half away from zero on the fourth.
    long long kept = 0;
    for (int k = 0; k < whole + 3; ++k) kept = kept * 10 + (digits[k] - '0');
    if (whole + 3 < count && digits[whole + 3] >= '5') ++kept;
    text = std::to_string(kept / 1000);
    if (int fraction = static_cast<int>(kept % 1000)) {
        text += '.';
        for (int place = 100; fraction > 0; place /= 10) {
            text += static_cast<char>('0' + fraction / place);
            fraction %= place;
        }
    }
    CutFraction(text);
    text.append(kSuffixes[index]);
    return true;
}

// Scientific step 3: m x 10^n with 1 <= m < 10, m shown with two decimals.
std::string MantissaAndExponent(double value, std::string_view joiner) {
    const DecimalSplit split = SplitShortest(value);
    return TwoDecimals(ScaledDown(split, split.exponent)) + std::string(joiner) +
           std::to_string(split.exponent);
}

// ---- Parsing helpers ----

bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view TrimWhite(std::string_view text) {
    while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
    return text;
}

// For a clean number text that from_chars found out of range: infinity if it is huge, zero
// if it is tiny, judged by the position of its first significant digit.
double OutOfRangeValue(std::string_view clean) {
    const bool negative = !clean.empty() && clean.front() == '-';
    const std::size_t e = clean.find_first_of("eE");
    long long magnitude = 0;
    bool seenPoint = false;
    bool seenSignificant = false;
    for (char c : clean.substr(0, e)) {
        if (c == '.') {
            seenPoint = true;
        } else if (IsDigit(c)) {
            if (c != '0') seenSignificant = true;
            if (!seenPoint && seenSignificant) ++magnitude;
            if (seenPoint && !seenSignificant) --magnitude;
        }
    }
    if (e != std::string_view::npos) {
        // Clamped so that a runaway exponent cannot overflow the sum.
        const long long exponent =
            std::strtoll(std::string(clean.substr(e + 1)).c_str(), nullptr, 10);
        magnitude += std::clamp(exponent, -1000000000LL, 1000000000LL);
    }
    const double result = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -result : result;
}

// Copies the digits of an invariant-culture number into clean, dropping group separators.
// Returns the number of characters of text consumed, or 0 if no digit was found.
std::size_t ReadNumber(std::string_view text, std::string& clean) {
    std::size_t p = 0;
    if (p < text.size() && (text[p] == '+' || text[p] == '-')) {
        if (text[p] == '-') clean += '-';
        ++p;
    }
    bool anyDigit = false;
    for (; p < text.size() && (IsDigit(text[p]) || (text[p] == ',' && anyDigit)); ++p) {
        if (text[p] != ',') clean += text[p];
        anyDigit = anyDigit || IsDigit(text[p]);
    }
    if (p < text.size() && text[p] == '.') {
        clean += text[p++];
        for (; p < text.size() && IsDigit(text[p]); ++p) {
            clean += text[p];
            anyDigit = true;
        }
    }
    if (!anyDigit) return 0;
    if (p < text.size() && (text[p] == 'e' || text[p] == 'E')) {
        std::size_t q = p + 1;
        std::string exponent = "e";
        if (q < text.size() && (text[q] == '+' || text[q] == '-')) exponent += text[q++];
        if (q < text.size() && IsDigit(text[q])) {
            for (; q < text.size() && IsDigit(text[q]); ++q) exponent += text[q];
            clean += exponent;
            p = q;
        }
    }
    return p;
}

}  // namespace

// ---- Patterns ----

std::string WholeNumber(double value) {
    return FormatFixed(value, {1, 0, 0, false});
}
std::string UpToThreeDecimals(double value) {
    return FormatFixed(value, {1, 0, 3, false});
}
std::string TwoDecimals(double value) {
    return FormatFixed(value, {1, 2, 2, false});
}
std::string GroupedWholeNumber(double value) {
    return FormatFixed(value, {2, 0, 0, true});
}

std::string Exponent2(double value) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    Digits d = ToDigits(value, kPatternPrecision);
    RoundHalfAwayAt(d, 3);
    const int exponent = d.digits.empty() ? 0 : d.scale - 1;
    return SignOf(d) + DigitAt(d, 0) + "." + DigitAt(d, 1) + DigitAt(d, 2) +
           ExponentSuffix('e', exponent, 3);
}

std::string General(double value) {
    return FormatGeneral(value, kPatternPrecision);
}

std::string RoundTrip(double value) {
    if (IsPlainInteger(value, kPatternPrecision)) return IntegerText(value);
    const std::string general = General(value);
    double readBack = 0;
    if (!std::isfinite(value) || (TryParseDouble(general, readBack) && readBack == value)) {
        return general;
    }
    return FormatGeneral(value, kRoundTripPrecision);
}

double RoundHalfEven(double value) {
    if (!std::isfinite(value)) return value;
    if (std::fabs(value - std::trunc(value)) == 0.5) return 2.0 * std::round(value / 2.0);
    return std::round(value);
}

// ---- Display styles ----

std::string Letters(double value) {
    if (std::string whole; WholeLetters(value, whole)) return whole;
    if (!std::isfinite(value)) return NonFiniteText(value);
    // Step 1: divide by 1000 while the value is at least 1000, counting the suffix index.
    double reduced = value;
    int index = 0;
    if (value >= 1000) {
        const DecimalSplit split = SplitShortest(value);
        index = split.exponent / 3;
        if (index >= kSuffixCount) return Exponent2(value);
        reduced = ScaledDown(split, 3 * index);
    }
    // Steps 2 to 4.
    std::string text = index == 0 ? WholeNumber(reduced) : UpToThreeDecimals(reduced);
    CutFraction(text);
    return text.append(kSuffixes[index]);
}

std::string Scientific(double value) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    if (value < 1000) return General(RoundHalfEven(value));
    if (value < 10000) return GroupedWholeNumber(value);
    return MantissaAndExponent(value, "e");
}

std::string LongScientific(double value) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    if (value < 1000000) return General(RoundHalfEven(value));
    return MantissaAndExponent(value, "E+");
}

std::string Display(double value, bool useScientific) {
    return useScientific ? Scientific(value) : Letters(value);
}

// ---- Reading numbers back ----

bool TryParseDouble(std::string_view text, double& value) {
    text = TrimWhite(text);
    if (text == "NaN") {
        value = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    if (text == "Infinity" || text == "+Infinity" || text == "-Infinity") {
        value = (text.front() == '-' ? -1 : 1) * std::numeric_limits<double>::infinity();
        return true;
    }
    std::string clean;
    const std::size_t consumed = ReadNumber(text, clean);
    if (consumed == 0 || consumed != text.size()) return false;

    double parsed = 0;
    const auto [end, error] = FromChars(clean.data(), clean.data() + clean.size(), parsed);
    if (error == std::errc::result_out_of_range) {
        parsed = OutOfRangeValue(clean);
    } else if (error != std::errc() || end != clean.data() + clean.size()) {
        return false;
    }
    value = parsed;
    return true;
}

double ParseDouble(std::string_view text) {
    double value = 0;
    return TryParseDouble(text, value) ? value : 0.0;
}

bool TryParseInt32(std::string_view text, std::int32_t& value) {
    text = TrimWhite(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return false;
    constexpr long long kLimit = 2147483648LL;  // |INT32_MIN|
    long long magnitude = 0;
    for (char c : text) {
        if (!IsDigit(c)) return false;
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > kLimit) return false;
    }
    if (!negative && magnitude == kLimit) return false;
    value = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
    return true;
}

}  // namespace yr::NumberFormat
