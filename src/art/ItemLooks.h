#pragma once
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "art/ItemArt.h"

namespace yr {

// What each item of each smithy's line looks like, read from the smithies content; an item
// without a description gets a look derived from its smithy and index, so that every item id
// draws something and neighbours in a line never look alike.
class ItemLooks {
  public:
    // Reads item kinds and colours from the smithies document; unknown fields are ignored.
    void LoadSmithies(const nlohmann::json& doc);
    void SetItem(const std::string& smithy, int index, const ItemDescription& item);

    ItemDescription Describe(const std::string& smithy, int index) const;
    int SmithyOrder(const std::string& smithy) const;  // its place in the content, else a hash
    const std::vector<std::string>& Smithies() const { return order_; }
    int ItemCount(const std::string& smithy) const;

  private:
    void LoadColourTables(const nlohmann::json& doc);
    std::vector<std::string> order_;
    std::map<std::string, std::map<int, ItemDescription>> items_;
    std::map<std::string, int> counts_;
    std::map<std::string, ItemPalette> mainColours_;  // from the content's colour tables
    std::map<std::string, Color> bandings_;
};

}  // namespace yr
