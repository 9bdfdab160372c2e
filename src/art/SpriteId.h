#pragma once
#include <optional>
#include <string>

namespace yr {

// The names by which game code asks for generated pictures:
//   "item/<smithyId>/<index>"        an item of a smithy's line (index 0 is the lowest)
//   "item/<smithyId>/<index>/blink"  the same item's blink frame
//   "icon/<name>"                    a button or counter icon (IconArt)
//   "background/<smithyId>"          a smithy's back wall
//   "ui/<name>"                      plain shapes to tint (UiArt)
//   "rune/<effect>[/<tier>]"         a rune symbol to tint: earnings, haste, fortune, with the
//                                    shape of tier 0 … 4 in its corner (RuneArt)
//   "box/<tier>"                     a closed lucky box, tier 0 … 4 (BoxArt)
//   "reward/<name>"                  the reward screens' and the tutorial's pictures (RewardArt)
class SpriteId {
  public:
    struct ItemRef {
        std::string smithy;
        int index = 0;
        bool blink = false;
    };

    static std::string Item(const std::string& smithy, int index, bool blink = false);
    static std::string Icon(const std::string& name) { return "icon/" + name; }
    static std::string Background(const std::string& smithy) { return "background/" + smithy; }
    static std::string Ui(const std::string& name) { return "ui/" + name; }

    static std::optional<ItemRef> ParseItem(const std::string& id);
    // The part after "<prefix>/", or nothing when the id has another prefix.
    static std::optional<std::string> After(const std::string& id, const std::string& prefix);
};

}  // namespace yr
