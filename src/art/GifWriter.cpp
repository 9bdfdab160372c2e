#include "art/GifWriter.h"

#include <algorithm>
#include <unordered_map>

namespace yr {

namespace {

// Packs codes least significant bit first into data sub-blocks of at most 255 bytes.
class CodeWriter {
  public:
    explicit CodeWriter(std::string& out) : out_(out) {}
    void Write(int code, int bits) {
        acc_ |= static_cast<unsigned long>(code) << count_;
        count_ += bits;
        while (count_ >= 8) {
            Byte(static_cast<char>(acc_ & 0xFF));
            acc_ >>= 8;
            count_ -= 8;
        }
    }
    void Finish() {
        if (count_ > 0) Byte(static_cast<char>(acc_ & 0xFF));
        Flush();
        out_ += '\0';
    }

  private:
    void Byte(char b) {
        block_ += b;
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
        const unsigned key = (static_cast<unsigned>(prefix) << 8) | pixels[i];
        auto it = table.find(key);
        if (it != table.end()) {
            prefix = it->second;
            continue;
        }
        writer.Write(prefix, codeSize);
        table[key] = ++maxCode;
        if (maxCode >= (1 << codeSize)) ++codeSize;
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
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}

unsigned char Level(float v) {
    return static_cast<unsigned char>(std::clamp(v, 0.0f, 1.0f) * 5 + 0.5f);
}

}  // namespace

std::string GifWriter::Encode(const std::vector<PixelBuffer>& frames, int delayCs) {
    if (frames.empty()) return {};
    const int w = frames[0].Width(), h = frames[0].Height();
    std::string out = "GIF89a";
    Word(out, w);
    Word(out, h);
    out += static_cast<char>(0xF7);  // a global table of 256 colours
    out += '\0';
    out += '\0';
    for (int i = 0; i < 256; ++i) {
        const int c = i < 216 ? i : 0;
        out += static_cast<char>((c / 36) * 51);
        out += static_cast<char>((c / 6 % 6) * 51);
        out += static_cast<char>((c % 6) * 51);
    }
    out += std::string("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    for (const PixelBuffer& frame : frames) {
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
                const Color c = frame.At(x, y);
                pixels.push_back(static_cast<unsigned char>(
                    Level(c.r * c.a) * 36 + Level(c.g * c.a) * 6 + Level(c.b * c.a)));
            }
        Lzw(pixels, out);
    }
    out += ';';
    return out;
}

}  // namespace yr
