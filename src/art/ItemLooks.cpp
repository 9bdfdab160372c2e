/*
 * Stores how each smithy's items look and computes a look for items that have none stored. Loading
 * fills the colour tables, then builds one description per shop item by starting from the computed
 * look and overwriting what the catalogue supplies. Lookups try the stored descriptions first. A
 * smithy's place in the order list picks its theme of kinds, so registering smithies in another
 * sequence changes the computed looks.
 */
#include "art/ItemLooks.h"

#include <algorithm>

#include "platform/art/Paint.h"

namespace yr {
namespace {

// FNV-1a over the bytes; unsigned overflow wraps by design, and equal text gives an equal number
// on each run.
uint32_t HashText(const std::string& s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

const std::vector<ItemKind>& KindsOfTheme(int theme) {
    static const std::vector<std::vector<ItemKind>> sets{
        {ItemKind::Dagger, ItemKind::Sword, ItemKind::Axe, ItemKind::Mace, ItemKind::Bow,
         ItemKind::Hammer},
        {ItemKind::Helmet, ItemKind::Shield, ItemKind::Circlet},
        {ItemKind::Wand, ItemKind::Staff, ItemKind::Hat}};
    return sets[static_cast<size_t>(theme) % sets.size()];
}

}  // namespace

void ItemLooks::LoadColourTables(const SmithyCatalogue& catalogue) {
    for (const ItemColourWrapper& c : catalogue.colourWrappers) {
        // Supplies the default detail for the blend below; its gold banding is a placeholder that
        // Load replaces.
        ItemPalette p = ItemPalette::FromIndices(static_cast<int>(c.colourID), 0);
        p.main = c.mainColour;
        p.glow = c.glowColour;
        // The pictures need a detail colour that stands apart from the body: the table's
        // is a darker body colour, so it is lifted towards the default detail.
        p.detail = Mix(c.detailColour, p.detail, 0.5f);
        mainColours_[static_cast<int>(c.colourID)] = p;
    }
    for (const SecondaryColourWrapper& b : catalogue.secondaryWrappers)
        bandings_[static_cast<int>(b.colourID)] = b.colour;
}

void ItemLooks::Load(const SmithyCatalogue& catalogue) {
    // The tables come first, since the loop below looks each item's colours up in them.
    LoadColourTables(catalogue);
    for (const Smithy& smithy : catalogue.smithies) {
        const std::string& id = smithy.id;
        if (std::find(order_.begin(), order_.end(), id) == order_.end()) order_.push_back(id);
        counts_[id] = static_cast<int>(smithy.shopItems.size());
        for (size_t i = 0; i < smithy.shopItems.size(); ++i) {
            const ItemData& item = smithy.shopItems[i];
            // The id is already in order_ here, so a computed look uses the smithy's real theme;
            // its kind stays when the type name does not parse.
            ItemDescription d = Describe(id, static_cast<int>(i));
            ItemKind kind;
            if (ItemArt::ParseKind(std::string(ItemTypeName(item.itemType)), kind)) d.kind = kind;
            const int main = static_cast<int>(item.mainColour);
            const int band = static_cast<int>(item.bandingColour);
            d.palette = ItemPalette::FromIndices(main, band);
            if (auto m = mainColours_.find(main); m != mainColours_.end()) {
                // Saved because the table palette assigned next carries only the placeholder
                // banding.
                const Color banding = d.palette.banding;
                d.palette = m->second;
                d.palette.banding = banding;
            }
            if (auto b = bandings_.find(band); b != bandings_.end()) d.palette.banding = b->second;
            d.tier = static_cast<int>(i);
            d.variant = item.variant;
            items_[id][static_cast<int>(i)] = d;
        }
    }
}

void ItemLooks::SetItem(const std::string& smithy, int index, const ItemDescription& item) {
    if (std::find(order_.begin(), order_.end(), smithy) == order_.end()) order_.push_back(smithy);
    items_[smithy][index] = item;
    // Setting index 4 of a new smithy makes its count 5, and items 0 to 3 get computed looks.
    counts_[smithy] = std::max(counts_[smithy], index + 1);
}

int ItemLooks::SmithyOrder(const std::string& smithy) const {
    auto it = std::find(order_.begin(), order_.end(), smithy);
    if (it != order_.end()) return static_cast<int>(it - order_.begin());
    return static_cast<int>(HashText(smithy) % 97);
}

int ItemLooks::ItemCount(const std::string& smithy) const {
    auto it = counts_.find(smithy);
    return it == counts_.end() ? 0 : it->second;
}

ItemDescription ItemLooks::Describe(const std::string& smithy, int index) const {
    if (auto s = items_.find(smithy); s != items_.end()) {
        if (auto i = s->second.find(index); i != s->second.end()) return i->second;
    }
    int theme = SmithyOrder(smithy);
    const auto& kinds = KindsOfTheme(theme);
    int n = static_cast<int>(kinds.size());
    ItemDescription d;
    // Theme 1 has three kinds, so index 4 is a Shield (4 % 3 = 1) in colour 4 / 3 + 2 = 3, purple,
    // with silver bands. Each full round of kinds moves to the next colour and swaps the banding.
    d.kind = kinds[static_cast<size_t>(index % n)];
    d.palette = ItemPalette::FromIndices(index / n + theme * 2, (index / n) % 2);
    d.tier = index;
    return d;
}

}  // namespace yr
