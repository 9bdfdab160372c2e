/*
 * Loads the item looks from the catalogue before anything is registered, then hands them on as
 * shared, read-only data to the sprite pictures. The tweens and the item material go into their
 * own global registries and take nothing from the catalogue.
 */
#include "art/GameLook.h"

#include <memory>

#include "art/BoostTweens.h"
#include "art/GameSprites.h"
#include "art/GameTweens.h"
#include "art/ItemLooks.h"
#include "art/ItemMaterial.h"
#include "platform/ImageLookRegistry.h"
#include "platform/TweenRegistry.h"
#include "platform/art/SpriteFactory.h"

namespace yr {

void RegisterGameLook(const SmithyCatalogue& catalogue) {
    auto items = std::make_shared<ItemLooks>();
    items->Load(catalogue);
    GameSprites::Register(SpriteFactory::Global(), std::move(items));
    GameTweens::Register(TweenRegistry::Global());
    BoostTweens::Register(TweenRegistry::Global());
    ItemMaterial::Register(ImageLookRegistry::Global());
}

}  // namespace yr
