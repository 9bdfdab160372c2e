#pragma once
#include <string>

#include "art/ItemPalette.h"
#include "platform/art/PixelBuffer.h"

namespace yr {

enum class ItemKind {
    Dagger,
    Sword,
    Axe,
    Mace,
    Bow,
    Hammer,
    Helmet,
    Shield,
    Circlet,
    Wand,
    Staff,
    Hat
};

// What an item picture is made from: its kind, its colours, its place in the item line
// (higher tiers grow gems, a glow and sparkles) and a shape variant.
struct ItemDescription {
    ItemKind kind = ItemKind::Sword;
    ItemPalette palette;
    int tier = 0;
    int variant = -1;  // the shape variant within the kind; -1 derives it from the tier
};

// Paints item pictures from their description, and their brighter blink frame.
class ItemArt {
  public:
    static constexpr int kSize = 96;
    static constexpr int kKindCount = 12;

    static PixelBuffer Draw(const ItemDescription& item, int size = kSize);
    static PixelBuffer Blink(const PixelBuffer& normal) { return normal.Brightened(0.45f); }

    // "sword", "Sword" or "1" name a kind; false when nothing matches.
    static bool ParseKind(const std::string& text, ItemKind& out);
    static const char* KindName(ItemKind kind);
};

}  // namespace yr
