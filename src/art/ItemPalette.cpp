/*
 * Turns a body colour and a banding colour, given by name or by number, into the four paint
 * colours of an item. Names are resolved to table rows first, then take the same path as numbers.
 */
#include "art/ItemPalette.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace yr {
namespace {

struct MainEntry {
    const char* name;
    uint32_t main, detail, glow;
};
// A row's position is its colour index, so reordering rows changes what stored numbers mean.
constexpr std::array<MainEntry, 7> kMain{{
    {"red", 0xC8382E, 0xF2A33A, 0xFF6A4A},
    {"white", 0xE4E1D8, 0x8FA9C2, 0xFFFFFF},
    {"black", 0x3A3A46, 0x8A6FD1, 0xB48CFF},
    {"purple", 0x7D3FB8, 0xE27BD8, 0xD59BFF},
    {"brown", 0x8A5A33, 0xD9B07A, 0xFFC27A},
    {"blue", 0x3467C8, 0x7FD3F2, 0x6FC8FF},
    {"green", 0x3E9A48, 0xB6E36A, 0x8CFF8A},
}};

struct BandEntry {
    const char* name;
    uint32_t colour;
};
constexpr std::array<BandEntry, 2> kBand{{{"gold", 0xE8B23A}, {"silver", 0xC9D1D9}}};

std::string Lower(std::string s) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The second remainder handles negatives: -1 with n = 7 gives -1, then 6, while 9 gives 2.
int Wrap(int i, int n) {
    return ((i % n) + n) % n;
}

}  // namespace

bool ItemPalette::FromNames(const std::string& mainName, const std::string& bandingName,
                            ItemPalette& out) {
    std::string m = Lower(mainName), b = Lower(bandingName);
    int mi = -1, bi = -1;
    for (size_t i = 0; i < kMain.size(); ++i)
        if (m == kMain[i].name) mi = static_cast<int>(i);
    for (size_t i = 0; i < kBand.size(); ++i)
        if (b == kBand[i].name) bi = static_cast<int>(i);
    if (mi < 0 || bi < 0) return false;
    out = FromIndices(mi, bi);
    return true;
}

ItemPalette ItemPalette::FromIndices(int mainIndex, int bandingIndex) {
    const MainEntry& m = kMain[Wrap(mainIndex, static_cast<int>(kMain.size()))];
    const BandEntry& b = kBand[Wrap(bandingIndex, static_cast<int>(kBand.size()))];
    // The order follows the fields of ItemPalette, so banding sits between detail and glow.
    return {Color::FromHex(m.main), Color::FromHex(m.detail), Color::FromHex(b.colour),
            Color::FromHex(m.glow)};
}

}  // namespace yr
