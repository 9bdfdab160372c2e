/*
 * Encodes frames as one GIF byte string. A first pass over the frames builds a shared palette
 * together with a table from 4-bit colours to palette indices; a second pass turns each frame into
 * indices through that table and compresses them with LZW. CodeWriter sits below the compressor
 * and packs its codes of varying width into length-prefixed blocks. Both passes must sort colours
 * with the same Bucket function, or the indices would not fit the palette.
 */
#include "art/GifWriter.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace yr {

namespace {

// Packs codes least significant bit first into data sub-blocks of at most 255 bytes.
class CodeWriter {
  public:
    explicit CodeWriter(std::string& out) : out_(out) {}
    void Write(int code, int bits) {
        // At most 7 bits are left over from the last call and a code has at most 12, so 19 bits
        // are the most held here, which fits even a 32-bit long.
        acc_ |= static_cast<unsigned long>(code) << count_;
        count_ += bits;
        while (count_ >= 8) {
            Byte(static_cast<char>(acc_ & 0xFF));
            acc_ >>= 8;
            count_ -= 8;
        }
    }
    void Finish() {
        // The last partial byte goes out with its upper bits zero. The empty block after the flush
        // tells the decoder that the image data ends, so Finish must be the last call.
        if (count_ > 0) Byte(static_cast<char>(acc_ & 0xFF));
        Flush();
        out_ += '\0';
    }

  private:
    void Byte(char b) {
        block_ += b;
        // The length in front of a block is a single byte, so 255 is the most a block can hold.
        if (block_.size() == 255) Flush();
    }
    void Flush() {
        if (block_.empty()) return;
        out_ += static_cast<char>(block_.size());
        out_ += block_;
        block_.clear();
    }
    std::string& out_;
    std::string block_;
    unsigned long acc_ = 0;
    int count_ = 0;
};

// Grows `prefix`, the code of the longest run already in the table, pixel by pixel. When the run
// plus the next pixel is new, the prefix is written, the longer run gets the next free code and a
// new run starts at that pixel. For pixels 5 5 5 it writes 5, stores "5 5" as 258, and then finds
// that entry for the remaining two.
void Lzw(const std::vector<unsigned char>& pixels, std::string& out) {
    constexpr int kMinCode = 8;
    constexpr int kClear = 1 << kMinCode;
    constexpr int kEnd = kClear + 1;
    out += static_cast<char>(kMinCode);
    CodeWriter writer(out);
    std::unordered_map<unsigned, int> table;
    int codeSize = kMinCode + 1;
    int maxCode = kEnd;
    writer.Write(kClear, codeSize);
    int prefix = pixels.empty() ? 0 : pixels[0];
    for (size_t i = 1; i < pixels.size(); ++i) {
        // A code has at most 12 bits, so shifting it by 8 leaves room for the pixel and different
        // pairs never share a key.
        const unsigned key = (static_cast<unsigned>(prefix) << 8) | pixels[i];
        auto it = table.find(key);
        if (it != table.end()) {
            prefix = it->second;
            continue;
        }
        writer.Write(prefix, codeSize);
        table[key] = ++maxCode;
        // The decoder adds its entries one code later than this side does. The width therefore
        // grows from 9 to 10 when code 512 is handed out, not at 511.
        if (maxCode >= (1 << codeSize)) ++codeSize;
        // GIF codes stop at 12 bits. At 4095 the table is full, so the clear code goes out in the
        // old width before the table, the width and the counter start over.
        if (maxCode == 4095) {
            writer.Write(kClear, codeSize);
            table.clear();
            codeSize = kMinCode + 1;
            maxCode = kEnd;
        }
        prefix = pixels[i];
    }
    writer.Write(prefix, codeSize);
    writer.Write(kEnd, codeSize);
    writer.Finish();
}

void Word(std::string& out, int v) {
    // Low byte first, as GIF stores its numbers: 300 becomes 0x2C 0x01. Bits above the lowest 16
    // are dropped.
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}

int Bucket(const Color& c) {
    // Scaling by alpha puts the colour on black, as the frames are written without transparency. A
    // value of 0.5 becomes 8 of 15, and the three channels join into an index from 0 to 4095.
    auto q = [](float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 15.0f + 0.5f); };
    return q(c.r * c.a) << 8 | q(c.g * c.a) << 4 | q(c.b * c.a);
}

// The 256 most used colours of all frames (to 4 bits a channel, each the mean of what fell
// into it), and for every 4-bit colour the index of the nearest of them.
struct Palette {
    std::vector<std::array<int, 3>> colours;
    std::vector<unsigned char> indexOf = std::vector<unsigned char>(4096, 0);
};

Palette MakePalette(const std::vector<PixelBuffer>& frames) {
    std::vector<long> count(4096, 0);
    std::vector<std::array<double, 3>> sum(4096, {0, 0, 0});
    for (const PixelBuffer& frame : frames)
        for (int y = 0; y < frame.Height(); ++y)
            for (int x = 0; x < frame.Width(); ++x) {
                const Color c = frame.At(x, y);
                const int b = Bucket(c);
                ++count[b];
                sum[b][0] += c.r * c.a;
                sum[b][1] += c.g * c.a;
                sum[b][2] += c.b * c.a;
            }
    std::vector<int> order(4096);
    for (int i = 0; i < 4096; ++i) order[i] = i;
    // The stable sort keeps equally used buckets in index order, so the same frames always give
    // the same palette.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return count[a] > count[b]; });
    Palette palette;
    // Stops at the first unused bucket, so count[b] is never 0 in the division below, and 256
    // entries still fit the one-byte indices.
    for (int i = 0; i < 256 && count[order[i]] > 0; ++i) {
        const int b = order[i];
        std::array<int, 3> c{};
        for (int k = 0; k < 3; ++k) c[k] = static_cast<int>(sum[b][k] / count[b] * 255.0 + 0.5);
        palette.colours.push_back(c);
    }
    // Frames without pixels leave no colour; one black entry keeps the lookups into the list
    // valid.
    if (palette.colours.empty()) palette.colours.push_back({0, 0, 0});
    for (int b = 0; b < 4096; ++b) {
        // Multiplying by 17 spreads 0 to 15 over 0 to 255 exactly. Bucket 0x8F0 stands for red
        // 136, green 255, blue 0.
        const int r = (b >> 8) * 17, g = (b >> 4 & 15) * 17, bl = (b & 15) * 17;
        int best = 0, bestDistance = 1 << 30;
        for (size_t i = 0; i < palette.colours.size(); ++i) {
            const auto& c = palette.colours[i];
            const int d =
                (c[0] - r) * (c[0] - r) + (c[1] - g) * (c[1] - g) + (c[2] - bl) * (c[2] - bl);
            // With a strict comparison a tie goes to the earlier entry, which is the more used
            // colour.
            if (d < bestDistance) {
                bestDistance = d;
                best = static_cast<int>(i);
            }
        }
        palette.indexOf[b] = static_cast<unsigned char>(best);
    }
    return palette;
}

}  // namespace

std::string GifWriter::Encode(const std::vector<PixelBuffer>& frames, int delayCs) {
    if (frames.empty()) return {};
    // The first frame's size holds for the whole file, and the loops below read each frame with
    // it, so the frames must be of one size.
    const int w = frames[0].Width(), h = frames[0].Height();
    std::string out = "GIF89a";
    Word(out, w);
    Word(out, h);
    out += static_cast<char>(0xF7);  // a global table of 256 colours
    out += '\0';
    out += '\0';
    const Palette palette = MakePalette(frames);
    for (size_t i = 0; i < 256; ++i) {
        // The header promises 256 entries, so a shorter palette is filled up with its first
        // colour.
        const auto& c = palette.colours[i < palette.colours.size() ? i : 0];
        for (int k = 0; k < 3; ++k) out += static_cast<char>(c[k]);
    }
    // This extension makes the clip repeat without end. The explicit length is needed because the
    // text contains zero bytes, at which the plain string constructor would stop.
    out += std::string("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    for (const PixelBuffer& frame : frames) {
        // The control block comes before its image and carries the delay; its flags leave the
        // finished frame in place and name no transparent colour.
        out += std::string("\x21\xF9\x04\x04", 4);
        Word(out, delayCs);
        out += std::string("\x00\x00", 2);
        out += ',';
        Word(out, 0);
        Word(out, 0);
        Word(out, w);
        Word(out, h);
        out += '\0';
        std::vector<unsigned char> pixels;
        pixels.reserve(static_cast<size_t>(w) * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                pixels.push_back(palette.indexOf[Bucket(frame.At(x, y))]);
            }
        Lzw(pixels, out);
    }
    out += ';';
    return out;
}

}  // namespace yr
