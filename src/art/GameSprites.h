#pragma once
#include <memory>

#include "art/ItemLooks.h"

namespace yr {

class SpriteFactory;

// The game's pictures as sprite ids (see SpriteId): items of every smithy's line, icons,
// plain shapes to tint, the smithies' walls, rune badges, the window icon and the short
// names the screens use.
class GameSprites {
  public:
    static constexpr int kWindowIconSize = 32;  // window managers show icons at 16 to 48

    static void Register(SpriteFactory& factory, std::shared_ptr<const ItemLooks> items);
};

}  // namespace yr
