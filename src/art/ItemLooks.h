#pragma once
#include <map>
#include <string>
#include <vector>

#include "art/ItemArt.h"
#include "board/SmithyCatalogue.h"

namespace yr {

// What each item of each smithy's line looks like, taken from the parsed catalogue; an item
// without a description gets a look derived from its smithy and index, so that every item id
// draws something and neighbours in a line never look alike.
class ItemLooks {
  public:
    void Load(const SmithyCatalogue& catalogue);
    void SetItem(const std::string& smithy, int index, const ItemDescription& item);

    ItemDescription Describe(const std::string& smithy, int index) const;
    int SmithyOrder(const std::string& smithy) const;  // its place in the content, else a hash
    const std::vector<std::string>& Smithies() const { return order_; }
    int ItemCount(const std::string& smithy) const;

  private:
    void LoadColourTables(const SmithyCatalogue& catalogue);
    std::vector<std::string> order_;
    std::map<std::string, std::map<int, ItemDescription>> items_;
    std::map<std::string, int> counts_;
    std::map<int, ItemPalette> mainColours_;  // by colour, from the catalogue's tables
    std::map<int, Color> bandings_;
};

}  // namespace yr
