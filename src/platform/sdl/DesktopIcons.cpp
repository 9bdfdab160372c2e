/*
 * Paints the window icon at each size asked for, saves the paintings as PNG files and wraps the
 * largest in an SVG. The PNGs come first, because the SVG is built from the largest file read back
 * from disk. The first failure ends the work with its reason in error, and files already written
 * stay.
 */
#include "platform/sdl/DesktopIcons.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/art/SpriteFactory.h"
#include "platform/sdl/SdlImageApi.h"

namespace yr {
namespace {

namespace fs = std::filesystem;

// Packs three bytes into 24 bits and writes them as four digits of six bits each.
std::string Base64(const std::string& bytes) {
    static const char kDigits[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        // Through uint8_t, since a char may be signed and a byte from 0x80 up would then spill
        // ones over the higher bits.
        uint32_t n = static_cast<uint8_t>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) n |= static_cast<uint8_t>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) n |= static_cast<uint8_t>(bytes[i + 2]);
        // With r bytes left, r + 1 digits carry data and the rest is padding: the single byte "M"
        // gives "TQ==".
        for (size_t k = 0; k < 4; ++k)
            out += i + k <= bytes.size() ? kDigits[(n >> (18 - 6 * k)) & 63] : '=';
    }
    return out;
}

bool SavePng(int size, const fs::path& path, std::string& error) {
    const PixelBuffer picture =
        SpriteFactory::Global().Make(SpriteFactory::kWindowIcon, size, size);
    // The surface below is laid over the pixels with this size, so a smaller picture would be read
    // past its end.
    if (picture.Width() != size || picture.Height() != size) {
        error = "the icon painter gave no " + std::to_string(size) + " px picture";
        return false;
    }
    const SdlImageApi* image = SdlImageApi::Get(error);
    if (!image) return false;
    // The surface borrows the picture's pixels without copying them, so picture has to live until
    // the surface is freed. RGBA32 means the bytes R, G, B, A in that order on any machine.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(picture.Data()), size, size, 32,
                                           picture.Pitch(), SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    // An error here is not looked at: if the folder is missing, SavePNG fails and reports it.
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    const bool ok = image->SavePNG(surface, path.c_str()) == 0;
    if (!ok) error = "cannot write " + path.string() + ": " + SDL_GetError();
    SDL_FreeSurface(surface);
    return ok;
}

// The largest painting, as it is: the painter paints pixels, not shapes.
bool SaveSvg(const fs::path& png, int size, const fs::path& path, std::string& error) {
    std::ifstream in(png, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path);
    const std::string side = std::to_string(size);
    // The PNG is embedded in the text, so the SVG needs no file beside it, and the viewBox in the
    // painting's pixels lets it scale to any size.
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << side << "\" height=\"" << side
        << "\" viewBox=\"0 0 " << side << ' ' << side << "\">\n"
        << "  <title>Yarrowen</title>\n"
        << "  <image width=\"" << side << "\" height=\"" << side
        << "\" href=\"data:image/png;base64," << Base64(bytes.str()) << "\"/>\n"
        << "</svg>\n";
    if (!out) error = "cannot write " + path.string();
    return static_cast<bool>(out);
}

}  // namespace

bool DesktopIcons::Write(const std::string& themeFolder, const std::vector<int>& sizes,
                         std::string& error) {
    const fs::path theme(themeFolder);
    // The largest size is taken further down, and an empty list has none to point to.
    if (sizes.empty()) {
        error = "no icon sizes";
        return false;
    }
    for (int size : sizes) {
        const std::string name = std::to_string(size) + "x" + std::to_string(size);
        if (!SavePng(size, theme / name / "apps/yarrowen.png", error)) return false;
    }
    // The sizes may come in any order. The path built from the largest is the one the loop has
    // just written.
    const int largest = *std::max_element(sizes.begin(), sizes.end());
    const std::string name = std::to_string(largest) + "x" + std::to_string(largest);
    return SaveSvg(theme / name / "apps/yarrowen.png", largest,
                   theme / "scalable/apps/yarrowen.svg", error);
}

}  // namespace yr
