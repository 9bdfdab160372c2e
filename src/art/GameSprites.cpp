/*
 * Ties sprite ids to the code that paints them. A prefix is registered with a function that gets
 * the rest of the id and the wanted size and returns a picture, so nothing is painted while
 * registering. The item and wall painters share one read-only ItemLooks, which turns a smithy and
 * an index into something to draw. The aliases at the end map short screen names onto the same
 * ids.
 */
#include "art/GameSprites.h"

#include <algorithm>
#include <cctype>

#include "art/BackgroundArt.h"
#include "art/BoxArt.h"
#include "art/IconArt.h"
#include "art/RewardArt.h"
#include "art/RuneArt.h"
#include "art/SpriteId.h"
#include "art/UiArt.h"
#include "platform/art/SpriteFactory.h"

namespace yr {
namespace {

// A size of 0 gives each kind's own size; pictures other than walls are square.
int Side(int width, int height, int fallback) {
    // The smaller side wins, so a request for 200 by 64 paints at 64. A zero or negative side
    // gives 0 here and so the fallback, and 1024 bounds the memory and time one picture can take.
    int side = std::clamp(std::min(width, height), 0, 1024);
    return side > 0 ? side : fallback;
}

}  // namespace

void GameSprites::Register(SpriteFactory& factory, std::shared_ptr<const ItemLooks> items) {
    // The lambda holds its own shared_ptr, so the looks live as long as the registered function
    // does.
    factory.RegisterPrefix("item", [items](const std::string& rest, int width, int height) {
        // The function receives the id without its prefix while ParseItem reads a whole id, so the
        // prefix is put back.
        auto item = SpriteId::ParseItem("item/" + rest);
        if (!item) return PixelBuffer();
        PixelBuffer normal = ItemArt::Draw(items->Describe(item->smithy, item->index),
                                           Side(width, height, ItemArt::kSize));
        // The blink picture is derived from the finished normal one, so the two cannot differ in
        // shape.
        return item->blink ? ItemArt::Blink(normal) : normal;
    });
    factory.RegisterPrefix("icon", [](const std::string& name, int width, int height) {
        return IconArt::Draw(name, Side(width, height, IconArt::kSize));
    });
    factory.RegisterPrefix("ui", [](const std::string& name, int width, int height) {
        return UiArt::Draw(name, Side(width, height, UiArt::kSize));
    });
    // Walls keep width and height apart instead of going through Side, as they need not be square.
    // Unless both are positive, BackgroundArt's default size is used.
    factory.RegisterPrefix("background", [items](const std::string& smithy, int width, int height) {
        // Painted at the size shown, as cheap as stretching a smaller one and sharp.
        if (width > 0 && height > 0)
            return BackgroundArt::Draw(items->SmithyOrder(smithy), std::min(width, 4096),
                                       std::min(height, 4096));
        return BackgroundArt::Draw(items->SmithyOrder(smithy));
    });
    factory.RegisterPrefix("reward", [](const std::string& name, int width, int height) {
        // Unlike the kinds that use Side, a size of 0 is passed on to RewardArt::Draw as it is.
        return RewardArt::Draw(name, std::clamp(std::min(width, height), 0, 1024));
    });
    factory.RegisterPrefix("rune", [](const std::string& effect, int width, int height) {
        return RuneArt::Draw(effect, Side(width, height, RuneArt::kSize));
    });
    factory.RegisterPrefix("box", [](const std::string& tier, int width, int height) {
        // Exactly one digit gets through: "12" or "a" gives an empty picture here, while "7"
        // passes and BoxArt::Draw returns the empty buffer. The cast keeps isdigit defined for
        // negative chars.
        if (tier.size() != 1 || !std::isdigit(static_cast<unsigned char>(tier[0])))
            return PixelBuffer();
        return BoxArt::Draw(tier[0] - '0', Side(width, height, BoxArt::kSize));
    });
    factory.RegisterName(SpriteFactory::kWindowIcon, [](const std::string&, int width, int height) {
        // Tier 8 is high enough for the glow and the gem that ItemArt adds, and too low for its
        // sparkles.
        return ItemArt::Draw({ItemKind::Sword, ItemPalette::FromIndices(5, 0), 8},
                             Side(width, height, kWindowIconSize));
    });

    // The options and shop icons are listed by name because the "icon_" rule below would turn them
    // into "icon/options" and "icon/shop", which IconArt does not know.
    for (const auto& [from, to] :
         std::initializer_list<std::pair<const char*, const char*>>{{"slot_tile", "ui/slot"},
                                                                    {"slot_next", "ui/spawn"},
                                                                    {"slot_glow", "ui/glow"},
                                                                    {"badge_appendix", "ui/badge"},
                                                                    {"lock", "icon/lock"},
                                                                    {"cross", "ui/cross"},
                                                                    {"icon_options", "icon/gear"},
                                                                    {"icon_shop", "icon/shops"}})
        factory.RegisterAlias(from, to);
    factory.RegisterAliasPrefix("icon_", "icon/");
    factory.RegisterAliasPrefix("back_", "background/");
}

}  // namespace yr
