/*
 * Keeps named choosers in order and asks them in turn what an image shows, falling back to its own
 * sprite.
 */
#include "platform/ImageLookRegistry.h"

#include "platform/Image.h"

namespace yr {

ImageLookRegistry& ImageLookRegistry::Global() {
    static ImageLookRegistry registry;
    return registry;
}

void ImageLookRegistry::RegisterChooser(const std::string& name, Chooser chooser) {
    for (auto& [known, existing] : choosers_)
        if (known == name) {
            // Replaced in place, so it keeps its turn.
            existing = std::move(chooser);
            return;
        }
    choosers_.emplace_back(name, std::move(chooser));
}

void ImageLookRegistry::Clear() {
    choosers_.clear();
    badge_ = nullptr;
}

ImageLook ImageLookRegistry::LookOf(const Image& image) const {
    for (const auto& [name, chooser] : choosers_) {
        // Fresh for each chooser, so one that declines leaves nothing behind.
        ImageLook look;
        if (chooser(image, look)) return look;
    }
    return {image.sprite, false};
}

}  // namespace yr
