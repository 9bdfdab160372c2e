/*
 * Reads and writes single code points of UTF-8 text. Next moves on by at least one byte even over
 * broken input, so a loop that runs while i is below the size comes to an end; i must be below the
 * size at each call.
 */
#pragma once
#include <string>
#include <string_view>

namespace yr::utf8 {

// The code point at text[i], moving i past it; a byte that starts no sequence stands for itself.
inline char32_t Next(std::string_view text, size_t& i) {
    const auto byte = [&text](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    int length = lead < 0x80           ? 1
                 : (lead >> 5) == 0x6  ? 2
                 : (lead >> 4) == 0xE  ? 3
                 : (lead >> 3) == 0x1E ? 4
                                       : 1;
    // A sequence cut off by the end of the text is read as a single byte, never past the end.
    if (i + length > text.size()) length = 1;
    // The mask drops the length bits of the lead: for 0xC3 0x9F, 0xC3 & 0x1F is 3, and adding the
    // low six bits of 0x9F gives 0xDF.
    char32_t code = length == 1 ? lead : lead & (0xFF >> (length + 1));
    for (int k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            length = 1;
            code = lead;
            break;
        }
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    i += length;
    return code;
}

// The reverse of Next: 0x178 is written as 0xC5 0xB8.
inline void Append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace yr::utf8
