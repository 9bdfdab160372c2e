#pragma once
// std::to_chars and std::from_chars for every number kind. Where the standard library has
// them only for integers (the browser build's), floating-point numbers are written from
// fmt's shortest digits in the standard's own layout, and read by strtod held to
// from_chars' rules, so both builds write and read the same texts.
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>
#include <type_traits>
#include <version>

#include <fmt/format.h>

namespace yr {

// The stand-ins, built everywhere so that the desktop's tests hold them to the standard's.
namespace float_chars {

inline std::to_chars_result Put(char* first, char* last, const std::string& text) {
    if (text.size() > static_cast<size_t>(last - first)) return {last, std::errc::value_too_large};
    return {std::copy(text.begin(), text.end(), first), std::errc()};
}

// The shortest digits that read back as `value`, as the standard lays them out: plain or
// scientific ("1.5e+20"), whichever is shorter (plain on a tie), or always scientific.
template <typename T>
std::string Shortest(T value, bool scientific) {
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    std::string sign = std::signbit(value) ? "-" : "";
    if (std::isinf(value)) return sign + "inf";
    std::string digits = "0";
    int exponent = 0;  // value = digits × 10^exponent
    if (value != 0) {
        auto decimal = fmt::detail::dragonbox::to_decimal(std::fabs(value));
        digits = std::to_string(decimal.significand);
        exponent = decimal.exponent;
    }
    const int n = static_cast<int>(digits.size());
    const int power = exponent + n - 1;  // of the first digit
    std::string sci = digits.substr(0, 1) + (n > 1 ? "." + digits.substr(1) : "") + "e" +
                      (power < 0 ? "-" : "+") + (std::abs(power) < 10 ? "0" : "") +
                      std::to_string(std::abs(power));
    if (scientific) return sign + sci;
    std::string plain;
    if (exponent >= 0)  // a whole number: its exact digits, as printf's "%.0f" writes them
        plain = fmt::format("{:.0f}", std::fabs(value));
    else if (exponent + n > 0)
        plain = digits.substr(0, static_cast<size_t>(exponent + n)) + "." +
                digits.substr(static_cast<size_t>(exponent + n));
    else
        plain = "0." + std::string(static_cast<size_t>(-(exponent + n)), '0') + digits;
    return sign + (plain.size() <= sci.size() ? plain : sci);
}

// As printf writes it with that many digits (after the point, or in all for the general form).
template <typename T>
std::string WithPrecision(T value, std::chars_format format, int precision) {
    const char* spec = format == std::chars_format::scientific ? "{:.{}e}"
                       : format == std::chars_format::fixed    ? "{:.{}f}"
                                                               : "{:.{}g}";
    return fmt::format(fmt::runtime(spec), value, precision);
}

// strtod held to from_chars' rules: no blanks, no '+', no hexadecimal, out of range said so.
template <typename T>
std::from_chars_result Read(const char* first, const char* last, T& value) {
    const char* digits = first != last && *first == '-' ? first + 1 : first;
    if (digits == last || *digits == '+' || *digits == ' ' || (*digits >= '\t' && *digits <= '\r'))
        return {first, std::errc::invalid_argument};
    std::string text(first, last);
    const size_t at = static_cast<size_t>(digits - first);
    if (text.size() > at + 1 && text[at] == '0' && (text[at + 1] == 'x' || text[at + 1] == 'X'))
        text.resize(at + 1);
    errno = 0;
    char* stop = nullptr;
    const double parsed = std::strtod(text.c_str(), &stop);
    if (stop == text.c_str()) return {first, std::errc::invalid_argument};
    const char* end = first + (stop - text.c_str());
    // Beyond the range, or below the smallest number; a subnormal result is a result.
    if (errno == ERANGE && (std::isinf(parsed) || parsed == 0))
        return {end, std::errc::result_out_of_range};
    if constexpr (std::is_same_v<T, float>) {
        if (std::isfinite(parsed) && std::isinf(static_cast<float>(parsed)))
            return {end, std::errc::result_out_of_range};
    }
    value = static_cast<T>(parsed);
    return {end, std::errc()};
}

}  // namespace float_chars

template <typename T>
std::to_chars_result ToChars(char* first, char* last, T value) {
#if !defined(__cpp_lib_to_chars)
    if constexpr (std::is_floating_point_v<T>)
        return float_chars::Put(first, last, float_chars::Shortest(value, false));
    else
#endif
        return std::to_chars(first, last, value);
}

template <typename T>
std::to_chars_result ToChars(char* first, char* last, T value, std::chars_format format) {
#if !defined(__cpp_lib_to_chars)
    if (format == std::chars_format::scientific)
        return float_chars::Put(first, last, float_chars::Shortest(value, true));
    return ToChars(first, last, value);
#else
    return std::to_chars(first, last, value, format);
#endif
}

template <typename T>
std::to_chars_result ToChars(char* first, char* last, T value, std::chars_format format,
                             int precision) {
#if !defined(__cpp_lib_to_chars)
    return float_chars::Put(first, last, float_chars::WithPrecision(value, format, precision));
#else
    return std::to_chars(first, last, value, format, precision);
#endif
}

template <typename T>
std::from_chars_result FromChars(const char* first, const char* last, T& value) {
#if !defined(__cpp_lib_to_chars)
    if constexpr (std::is_floating_point_v<T>)
        return float_chars::Read(first, last, value);
    else
#endif
        return std::from_chars(first, last, value);
}

}  // namespace yr
