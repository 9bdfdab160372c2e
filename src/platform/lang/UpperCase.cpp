/*
 * Capitalises UTF-8 text one code point at a time, by fixed offsets and pairs rather than the
 * system's locale.
 */
#include "platform/lang/UpperCase.h"

#include "platform/lang/Utf8.h"

namespace yr {
namespace {

// Latin Extended-A pairs its letters, capital first, except in two runs that start off by one.
char32_t UpperExtendedA(char32_t c) {
    // Here the capital is the odd one: 0x17A gives 0x179.
    const bool oddCapitals = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    // Here it is the even one: 0x101 gives 0x100. Code points outside both sets of runs, such as
    // the dotless i at 0x131, have no neighbour as their capital and stay.
    const bool evenCapitals =
        (c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177);
    if (oddCapitals && c % 2 == 0) return c - 1;
    if (evenCapitals && c % 2 == 1) return c - 1;
    return c;
}

}  // namespace

std::string UpperCase(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        // Kept so that a character without a rule is copied with the bytes it came in.
        const size_t start = i;
        const char32_t c = utf8::Next(text, i);
        // 0xF7 is left out below because 0x20 less would turn the division sign into the times
        // sign; 0xFF less 0x20 would be 0xDF, so its capital is named outright.
        if (c >= 'a' && c <= 'z')
            out += static_cast<char>(c - 0x20);
        else if (c == 0xDF)
            out += "SS";
        else if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
            utf8::Append(out, c - 0x20);
        else if (c == 0xFF)
            utf8::Append(out, 0x178);
        else if (c >= 0x100 && c <= 0x17F)
            utf8::Append(out, UpperExtendedA(c));
        else
            out.append(text.substr(start, i - start));
    }
    return out;
}

}  // namespace yr
