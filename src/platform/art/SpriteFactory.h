#pragma once
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/art/PixelBuffer.h"

namespace yr {

// Makes the picture behind a sprite id by asking the painter registered for it: one for the
// whole id ("icon/window") first, else one for its prefix, the part before the first '/'
// ("item" for "item/weaponSmith/3"). The engine paints no picture of its own; the game
// registers its look at start, so the window draws whatever the game names.
class SpriteFactory {
  public:
    // Paints the rest of the id (after "<prefix>/", or the whole id of a named painter) at a
    // size in pixels, 0 meaning the painter's own size; an empty buffer when it names nothing.
    using SpritePainter =
        std::function<PixelBuffer(const std::string& rest, int width, int height)>;

    // The picture the window shows as its icon.
    static constexpr const char* kWindowIcon = "icon/window";

    static SpriteFactory& Global();

    void RegisterPrefix(const std::string& prefix, SpritePainter painter);
    void RegisterName(const std::string& id, SpritePainter painter);
    // Short names the screens use: an exact name ("slot_tile" as "ui/slot"), or a prefix
    // that is replaced ("icon_" as "icon/"). Exact names are looked at first.
    void RegisterAlias(const std::string& from, const std::string& to);
    void RegisterAliasPrefix(const std::string& from, const std::string& to);
    void Clear();

    // The id an alias stands for; other ids come back unchanged.
    std::string Canonical(const std::string& id) const;
    // Empty for an id that names nothing.
    PixelBuffer Make(const std::string& id, int width = 0, int height = 0) const;

  private:
    std::unordered_map<std::string, SpritePainter> byPrefix_;
    std::unordered_map<std::string, SpritePainter> byName_;
    std::unordered_map<std::string, std::string> aliases_;
    std::vector<std::pair<std::string, std::string>> aliasPrefixes_;
};

}  // namespace yr
