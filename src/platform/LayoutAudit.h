#pragma once
#include <string>
#include <vector>

namespace yr {

// A rectangle in canvas pixels (origin top left, y down).
struct LayoutRect {
    float x = 0.0f, y = 0.0f, w = 0.0f, h = 0.0f;

    float Right() const { return x + w; }
    float Bottom() const { return y + h; }
    bool Empty() const { return w <= 0.0f || h <= 0.0f; }
    // The overlap of two rectangles (empty when they only touch).
    LayoutRect Overlap(const LayoutRect& o) const;
    // Whether `inner` lies inside this rectangle shrunk by `inset` on every side, give or take
    // `slack`.
    bool Holds(const LayoutRect& inner, float inset, float slack) const;
};

// One thing on screen the layout rules read: a text, a button, a picture or a bar, where it
// was drawn this frame. Identity and family come from the node that drew it.
struct LayoutItem {
    enum class Kind { Text, Button, Picture, Bar };
    Kind kind = Kind::Text;
    std::string name;                  // the node's name
    const void* node = nullptr;        // the node that drew it
    std::vector<const void*> lineage;  // its node and every ancestor, nearest first
    LayoutRect rect;                   // a text's ink; the drawn box of anything else
    bool inWorld = false;              // on the board: a hint's picture may point at it

    // The panel, row or button it sits on, kept clear of its rim (texts), or in whose middle a
    // row of like pictures is centred.
    bool hasContainer = false;
    LayoutRect container;
    std::string containerName;
    float containerRim = 0.0f;

    // Texts only.
    std::string text;
    LayoutRect box;       // the label's own box
    float fit = 1.0f;     // the size drawn over the size the player asked for
    float roundedFit = 1.0f;  // the least fit one output pixel of rounding explains
    bool spills = false;  // wrapped lines that need more height than the box has
    // The scroll view's window the text shows through, if any.
    bool hasViewport = false;
    LayoutRect viewport;

    bool DescendsFrom(const void* ancestor) const;
};

// The rules a screen's layout must keep, read from what was drawn: no text clipped by its box
// or its panel, no two texts, buttons or bars over each other (nor a text under an icon or a
// button in a text's box), no button or text off the screen, and a short row of like pictures
// centred under the full rows above it. Faults are one line each, naming the nodes.
class LayoutAudit {
  public:
    // How far an item may stray before it counts, in canvas pixels: the rounding of small
    // output pixels and of glyph edges.
    float slack = 1.5f;
    // Below this share of the asked size a squeezed text no longer reads as the player asked.
    float minFit = 0.97f;

    std::vector<std::string> Faults(const std::vector<LayoutItem>& items,
                                    const LayoutRect& screen) const;

  private:
    void TextFaults(const LayoutItem& text, const LayoutRect& screen,
                    std::vector<std::string>& out) const;
    bool Clash(const LayoutItem& a, const LayoutItem& b) const;
    void RowFaults(const std::vector<LayoutItem>& items, std::vector<std::string>& out) const;
};

}  // namespace yr
