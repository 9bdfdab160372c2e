#pragma once
#include <string>
#include <vector>

#include "board/ColourProfile.h"
#include "board/ItemMeshes.h"
#include "board/Smithy.h"

namespace yr {

class Content;
class ContentReader;

// The game's row of smithies with their item lines, and the colour and mesh tables the item
// pictures are made from, as read from content/smithies.json. Everything is checked on
// reading: a fault is a ContentError naming the file and the entry.
struct SmithyCatalogue {
    std::vector<Smithy> smithies;
    std::vector<ItemColourWrapper> colourWrappers;
    std::vector<SecondaryColourWrapper> secondaryWrappers;
    std::vector<ItemMeshes> itemMeshes;

    static constexpr const char* kFile = "smithies";
    // Far beyond any row or line the game has; item and smithy numbers stay small with them.
    static constexpr int kMaxSmithies = 1000;
    static constexpr int kMaxLineItems = 1000;

    static SmithyCatalogue FromContent(const Content& content);
    static SmithyCatalogue FromJson(const ContentReader& root);

    // Texture ids of an item picture and of its blink frame.
    static std::string ItemTextureId(const std::string& smithyId, int index);
    static std::string BlinkTextureId(const std::string& smithyId, int index);
};

// "#RRGGBB" or "#RRGGBBAA"; throws ContentError through the reader when malformed.
Color ReadColour(const ContentReader& reader, const std::string& key);

}  // namespace yr
