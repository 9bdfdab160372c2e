/*
 * Answers lookups for the smithy at currentShop_: its items, their pictures and names, the last
 * item index, and the colours for a main and banding pair. The item lookups all read allItems, so
 * their answers change as soon as currentShop_ does. The colour lookup reads two maps that
 * BuildColourDictionaries must have filled first.
 */
#include <stdexcept>

#include "board/MergeManager.h"

namespace yr {

const std::vector<ItemData>& MergeManager::allItems() const {
    static const std::vector<ItemData> kNone;
    const std::vector<Smithy>& smithies = catalogue_.smithies;
    // An index outside the catalogue gives the empty list, so GetMaxIndex returns -1 and Merge
    // never finds an item below it.
    if (currentShop_ < 0 || currentShop_ >= static_cast<int>(smithies.size())) return kNone;
    return smithies[currentShop_].shopItems;
}

const ItemData& MergeManager::GetItemData(int index) const {
    // at() throws std::out_of_range for an index the smithy does not have, and the picture and
    // name lookups pass that on.
    return allItems().at(index);
}

const std::string& MergeManager::GetTextureAt(int index) const {
    return GetItemData(index).normalTex;
}

const std::string& MergeManager::GetName(int index) const {
    return GetItemData(index).itemName;
}

std::int32_t MergeManager::GetMaxIndex() const {
    return static_cast<std::int32_t>(allItems().size()) - 1;
}

ColourProfile MergeManager::GetColourProfile(ItemColour mainColour,
                                             SecondaryColour bandingColour) const {
    const ItemColourWrapper& main = colourDictionary_.at(mainColour);
    const SecondaryColourWrapper& banding = secondaryDictionary_.at(bandingColour);
    return ColourProfile(main.mainColour, main.detailColour, banding.colour, main.glowColour,
                         banding.bandingValue, main.mainValue);
}

void MergeManager::BuildColourDictionaries() {
    for (const auto& w : catalogue_.colourWrappers) {
        // emplace keeps the first entry and reports false for a repeated colour, so a second call
        // on filled maps would throw too.
        if (!colourDictionary_.emplace(w.colourID, w).second)
            throw std::invalid_argument("colour table lists a colour twice");
    }
    for (const auto& w : catalogue_.secondaryWrappers) {
        if (!secondaryDictionary_.emplace(w.colourID, w).second)
            throw std::invalid_argument("banding colour table lists a colour twice");
    }
}

}  // namespace yr
