#include "art/ItemMaterial.h"

#include "art/SpriteId.h"
#include "platform/Image.h"
#include "platform/ImageLookRegistry.h"

namespace yr {

void ItemMaterial::Register(ImageLookRegistry& registry) {
    registry.RegisterChooser("item slot", [](const Image& image, ImageLook& look) {
        const std::string& normal = image.GetTexture("_NormalTex");
        if (normal.empty()) return false;
        const std::string& blink = image.GetTexture("_BlinkTex");
        look.sprite = image.GetFloat("_Blink") > 0.5f && !blink.empty() ? blink : normal;
        // An empty slot looks empty: no faded item, and so no level badge either.
        look.hidden = image.floats.count("_Active") && image.GetFloat("_Active") < 0.5f;
        return true;
    });
    // A treat picture: its "_Texture" tinted toward its tier's "_TargetHue" at "_Alpha";
    // nothing shows until it has a texture.
    registry.RegisterChooser("treat", [](const Image& image, ImageLook& look) {
        if (!image.textures.count("_Texture") && !image.floats.count("_Alpha")) return false;
        look.sprite = image.GetTexture("_Texture");
        look.hidden = look.sprite.empty();
        look.tint = image.GetColour("_TargetHue");
        look.alpha = image.GetFloat("_Alpha", 1.0f);
        return true;
    });
    registry.SetBadge([](const std::string& sprite) {
        auto item = SpriteId::ParseItem(sprite);
        return item ? item->index + 1 : 0;
    });
}

}  // namespace yr
