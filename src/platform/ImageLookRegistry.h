#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ImageLook.h"

namespace yr {

class Image;

// Lets the game decide what an image shows from its material (its named textures and
// floats) and which pictures carry a number in their corner. Without hooks an image shows
// its sprite and no picture has a number.
class ImageLookRegistry {
  public:
    // Fills `look` and returns true when it decides for this image; the first that decides
    // wins, in the order registered.
    using Chooser = std::function<bool(const Image& image, ImageLook& look)>;
    // The number drawn in a picture's corner; 0 for none.
    using Badge = std::function<int(const std::string& sprite)>;

    static ImageLookRegistry& Global();

    // A chooser registered again under the same name replaces the earlier one.
    void RegisterChooser(const std::string& name, Chooser chooser);
    void SetBadge(Badge badge) { badge_ = std::move(badge); }
    void Clear();

    ImageLook LookOf(const Image& image) const;
    int BadgeOf(const std::string& sprite) const { return badge_ ? badge_(sprite) : 0; }

  private:
    std::vector<std::pair<std::string, Chooser>> choosers_;
    Badge badge_;
};

}  // namespace yr
