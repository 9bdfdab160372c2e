/*
 * Pins painted pictures to stored 64-bit hashes. The test registers the game's sprites over three
 * smithies, has the factory paint each id of a table at its size, and compares the hash of the
 * result; two panels painted directly get the same check. A hash tells that a picture changed but
 * not where, and a single changed byte is enough to fail.
 */
#include "platform/art/PixelBuffer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "art/GameSprites.h"
#include "platform/art/PanelArt.h"
#include "platform/art/SpriteFactory.h"

namespace yr {
namespace {

// FNV-1a: XOR the value in, then multiply by the prime, wrapping modulo 2^64 as unsigned
// arithmetic does. The stored values depend on this order of steps and on the order in which
// values are mixed, so changing either means taking all of them anew.
uint64_t Fingerprint(const PixelBuffer& p) {
    uint64_t h = 14695981039346656037ull;
    auto mix = [&h](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    // The size goes in first, so pictures with the same bytes in another shape, such as 2x8 and
    // 4x4, do not share a hash for that reason. Each side is mixed as one value, not byte by byte.
    mix(static_cast<uint64_t>(p.Width()));
    mix(static_cast<uint64_t>(p.Height()));
    for (uint8_t b : p.Bytes8()) mix(b);
    return h;
}

// The pictures as the window paints them, pinned to the pixel: the painting code is kept
// fast, and a faster path must paint exactly what the plain one did.
TEST(PixelBufferTest, PaintedPicturesKeepTheirExactPixels) {
    struct Case {
        const char* id;
        int width, height;
        uint64_t fingerprint;
    };
    const Case cases[] = {
        {"background/weaponSmith", 0, 0, 0xce32dded136d5179ull},
        {"background/weaponSmith", 540, 960, 0x838d1ffbf725667bull},  // painted at its size
        {"background/armourSmith", 0, 0, 0x7cc33860e476ef76ull},
        {"background/other", 300, 500, 0xc1ab04cdf4725c1cull},
        {"item/weaponSmith/0", 0, 0, 0xb35bebdd42052bb4ull},
        {"item/weaponSmith/0", 104, 104, 0x64e3f13ee061e34bull},
        {"item/weaponSmith/5/blink", 0, 0, 0xba4befb23d19ed06ull},
        {"item/armourSmith/7", 0, 0, 0xccf614770c79c1a3ull},
        {"item/magicSmith/11", 72, 72, 0xea5162dad2a9e738ull},
        {"item/magicSmith/24", 0, 0, 0x51ad4c90100698d3ull},
        {"item/weaponSmith/33", 0, 0, 0x33e11a3c5578efd9ull},
        {"item/armourSmith/14", 0, 0, 0x139e6aed3f745c61ull},
        {"item/weaponSmith/20", 0, 0, 0x0ee9da8ca0325b0dull},
        {"item/weaponSmith/1", 0, 0, 0x4f9924d50b1282e6ull},
        {"item/weaponSmith/4", 0, 0, 0xa3faa69893a6ba07ull},
        {"item/armourSmith/9", 0, 0, 0x376fba4f8e1a94f3ull},
        {"item/magicSmith/10", 0, 0, 0xc3f4e4dd59daa605ull},
        {"icon/gold", 0, 0, 0x679d21e0b5047655ull},
        {"icon/gem", 40, 40, 0x61bab5520ebef679ull},
        {"icon/gear", 48, 48, 0x269f07eaf6e497cdull},
        {"icon/upgrade", 52, 52, 0x1c859d4dd8971029ull},
        {"icon/shops", 0, 0, 0xc04b514884966d29ull},
        {"icon/library", 0, 0, 0x3be2718a5781d897ull},
        {"ui/slot", 104, 104, 0x0a66be9fb045be09ull},
        {"ui/level", 31, 31, 0x6bd68b06a7452e3aull},
        {"ui/glow", 0, 0, 0x23f6e3384aecb26dull},
        {"ui/ring", 0, 0, 0x404d585d9c2c384dull},
        {"ui/badge", 0, 0, 0xde34ec878f700075ull},
        {"ui/cross", 0, 0, 0x9a724dd8fa798a1dull},
        {"rune/haste", 0, 0, 0xcce4f7070cdaba2dull},
        {"rune/fortune", 48, 48, 0x1722fdfef2d0c099ull},
        {"box/3", 0, 0, 0x89c1b9838259750eull},
    };
    auto looks = std::make_shared<ItemLooks>();
    SmithyCatalogue catalogue;
    for (const char* id : {"weaponSmith", "armourSmith", "magicSmith"}) {
        // The smithies hold no items, so the item ids in the table are painted from what the looks
        // make up for items the content does not describe. Edits to the game's content therefore
        // do not move these hashes.
        Smithy smithy;
        smithy.id = id;
        catalogue.smithies.push_back(smithy);
    }
    looks->Load(catalogue);
    SpriteFactory factory;
    GameSprites::Register(factory, looks);
    for (const Case& c : cases) {
        uint64_t got = Fingerprint(factory.Make(c.id, c.width, c.height));
        EXPECT_EQ(got, c.fingerprint) << c.id << " at " << c.width << "x" << c.height;
    }
    // Panels are painted from a PanelLook and not from an id, so they stand outside the table.
    PanelLook rimmed{84, 84, 14, 3, Color::FromHex(0xD9892E), Color::FromHex(0x1E1814), 0.12f};
    PanelLook plain{
        540, 150, 0, 0, Color::FromHex(0x1E1410, 0.72f), Color::FromHex(0x1E1814, 0.72f), 0};
    EXPECT_EQ(Fingerprint(PanelArt::Draw(rimmed)), 0x2c7420535eb524c9ull);
    EXPECT_EQ(Fingerprint(PanelArt::Draw(plain)), 0x0631164867ea1fd7ull);
}

}  // namespace
}  // namespace yr
