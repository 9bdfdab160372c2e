/*
 * Converts between bytes and text in groups of three bytes to four characters, each character
 * carrying six bits. Both directions share one alphabet, and the decoder's reverse table is built
 * from it at compile time.
 */
#include "platform/Base64.h"

#include <array>

namespace yr {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int, 256> ReverseAlphabet() {
    std::array<int, 256> reverse{};
    // -1 marks characters outside the alphabet, '=' among them.
    for (int& value : reverse) value = -1;
    for (int i = 0; i < 64; ++i) reverse[static_cast<unsigned char>(kAlphabet[i])] = i;
    return reverse;
}
constexpr std::array<int, 256> kReverse = ReverseAlphabet();

}  // namespace

std::string Base64::Encode(ByteView bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t left = bytes.size() - i;
        // Absent bytes count as zero: the single byte 0x4D gives indexes 19 and 16, so "TQ==".
        const uint32_t triple = (uint32_t{bytes[i]} << 16) |
                                (left > 1 ? uint32_t{bytes[i + 1]} << 8 : 0) |
                                (left > 2 ? uint32_t{bytes[i + 2]} : 0);
        out += kAlphabet[(triple >> 18) & 63];
        out += kAlphabet[(triple >> 12) & 63];
        out += left > 1 ? kAlphabet[(triple >> 6) & 63] : '=';
        out += left > 2 ? kAlphabet[triple & 63] : '=';
    }
    return out;
}

std::optional<Bytes> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    Bytes out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        // Only the last group may be padded; an '=' in an earlier one meets -1 in the table and is
        // refused.
        const int padding = last ? (text[i + 3] == '=') + (text[i + 2] == '=') : 0;
        if (padding == 1 && text[i + 2] == '=') return std::nullopt;  // "x=y=" is not padding
        uint32_t triple = 0;
        for (int k = 0; k < 4; ++k) {
            const int value =
                k >= 4 - padding ? 0 : kReverse[static_cast<unsigned char>(text[i + k])];
            if (value < 0) return std::nullopt;
            triple = (triple << 6) | static_cast<uint32_t>(value);
        }
        // "TQ==" gathers to 0x4D0000 with padding 2, so only 0x4D is kept.
        out.push_back(static_cast<uint8_t>(triple >> 16));
        if (padding < 2) out.push_back(static_cast<uint8_t>(triple >> 8));
        if (padding < 1) out.push_back(static_cast<uint8_t>(triple));
    }
    return out;
}

}  // namespace yr
