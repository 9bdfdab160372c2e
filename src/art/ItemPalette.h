#pragma once
#include <string>

#include "platform/Color.h"

namespace yr {

// The four colours an item picture is painted in: body, details, bands and glow. The default
// tables cover the item colours (Red, White, Black, Purple, Brown, Blue, Green) and the
// banding colours (Gold, Silver).
struct ItemPalette {
    Color main = Color::FromHex(0x9AA3AD);
    Color detail = Color::FromHex(0x6B4A2E);
    Color banding = Color::FromHex(0xE8B23A);
    Color glow = Color::FromHex(0xFFE27A);

    // Names are matched without regard to case; false (and the palette untouched) when
    // either name is unknown.
    static bool FromNames(const std::string& mainName, const std::string& bandingName,
                          ItemPalette& out);
    // By the enumeration values: colour 0 … 6, banding 0 … 1 (wrapped into range).
    static ItemPalette FromIndices(int mainIndex, int bandingIndex);
};

}  // namespace yr
