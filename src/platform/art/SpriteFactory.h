#pragma once
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "art/ItemArt.h"
#include "platform/art/PixelBuffer.h"

namespace yr {

// Makes the picture behind every sprite id (see SpriteId). Item descriptions come from the
// smithies content; an item without one gets a look derived from its smithy and index, so
// that every id draws something and neighbours in a line never look alike.
class SpriteFactory {
  public:
    // Reads item kinds and colours from the smithies document; unknown fields are ignored.
    void LoadSmithies(const nlohmann::json& doc);
    void SetItem(const std::string& smithy, int index, const ItemDescription& item);

    ItemDescription Describe(const std::string& smithy, int index) const;
    int SmithyOrder(const std::string& smithy) const;  // its place in the content, else a hash
    const std::vector<std::string>& Smithies() const { return order_; }
    int ItemCount(const std::string& smithy) const;

    // Empty for an id that names nothing. A size of 0 gives each kind's own size; pictures
    // are square except backgrounds.
    PixelBuffer Make(const std::string& id, int width = 0, int height = 0) const;
    // The canonical id of a short name the screens use ("icon_gold", "back_weaponSmith",
    // "slot_tile" …); other ids come back unchanged.
    static std::string Canonical(const std::string& id);

  private:
    void LoadColourTables(const nlohmann::json& doc);
    std::vector<std::string> order_;
    std::map<std::string, std::map<int, ItemDescription>> items_;
    std::map<std::string, int> counts_;
    std::map<std::string, ItemPalette> mainColours_;  // from the content's colour tables
    std::map<std::string, Color> bandings_;
};

}  // namespace yr
