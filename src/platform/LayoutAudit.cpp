/*
 * Checks the drawn items of one screen against the layout rules and returns sorted fault lines.
 * Faults looks at texts and buttons one by one, then at rows of pictures, then at texts whose box
 * something else occupies, and last at each pair of items for overlaps. Positions are compared
 * with a tolerance built on slack, so small rounding differences pass.
 */
#include "platform/LayoutAudit.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace yr {
namespace {

using Kind = LayoutItem::Kind;

// The text as a fault line quotes it: one line, cut short.
std::string Quote(const std::string& text) {
    std::string one;
    for (char c : text) one += c == '\n' ? '/' : c;
    // Over 40 bytes, the first 37 and three dots make 40 again.
    if (one.size() > 40) one = one.substr(0, 37) + "...";
    return "\"" + one + "\"";
}

std::string Named(const LayoutItem& item) {
    std::string s = item.name;
    if (item.kind == Kind::Text) s += " " + Quote(item.text);
    return s;
}

int Round(float v) {
    return static_cast<int>(std::lround(v));
}

// Which pairs of kinds may not lie over each other.
bool Checked(Kind a, Kind b) {
    // Put in the order of the enum (Text, Button, Picture, Bar), so a pair gets the same answer
    // whichever item comes first. The tests below rely on that order: Bar with Button is judged as
    // Button with Bar. A picture is checked against texts only.
    if (a > b) std::swap(a, b);
    if (a == Kind::Text) return true;  // a text over anything
    if (a == Kind::Button) return b == Kind::Button || b == Kind::Bar;
    return a == Kind::Bar && b == Kind::Bar;
}

}  // namespace

LayoutRect LayoutRect::Overlap(const LayoutRect& o) const {
    float left = std::max(x, o.x), top = std::max(y, o.y);
    float right = std::min(Right(), o.Right()), bottom = std::min(Bottom(), o.Bottom());
    // Without this, rectangles that lie apart would give a negative width or height.
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

bool LayoutRect::Holds(const LayoutRect& inner, float inset, float slack) const {
    // An inset of 8 with slack 1.5 asks for 6.5 px of clearance; an inset of 0 gives -1.5, so the
    // inner rectangle may stick out that far.
    const float in = inset - slack;
    return inner.x >= x + in && inner.y >= y + in && inner.Right() <= Right() - in &&
           inner.Bottom() <= Bottom() - in;
}

bool LayoutItem::DescendsFrom(const void* ancestor) const {
    // The pointers are compared for identity only. As a lineage starts with the item's own node,
    // an item also descends from itself here.
    return std::find(lineage.begin(), lineage.end(), ancestor) != lineage.end();
}

bool LayoutAudit::Clash(const LayoutItem& a, const LayoutItem& b) const {
    if (!Checked(a.kind, b.kind)) return false;
    if (a.kind == Kind::Text && b.kind == Kind::Text) {
        // Two texts are excused only for sharing a node, not for one lying under the other in the
        // tree.
        if (a.node == b.node) return false;
    } else if (a.kind == Kind::Text || b.kind == Kind::Text) {
        // A caption on its button, a text on its bar or its picture is where it belongs.
        const LayoutItem& text = a.kind == Kind::Text ? a : b;
        const LayoutItem& other = a.kind == Kind::Text ? b : a;
        if (text.DescendsFrom(other.node)) return false;
    } else if (a.DescendsFrom(b.node) || b.DescendsFrom(a.node)) {
        return false;
    }
    // A pointing hand or a marker over an item on the board points at it.
    if ((a.kind == Kind::Picture && b.inWorld) || (b.kind == Kind::Picture && a.inWorld))
        return false;
    LayoutRect both = a.rect.Overlap(b.rect);
    // Both sides must exceed slack: at 1.5, a shared strip 40 wide and 1 high is no clash.
    return both.w > slack && both.h > slack;
}

void LayoutAudit::TextFaults(const LayoutItem& t, const LayoutRect& screen,
                             std::vector<std::string>& out) const {
    // The lower limit counts: with minFit 0.97 and roundedFit 0.95, a fit of 0.96 passes because
    // rounding explains it.
    if (t.fit < std::min(minFit, t.roundedFit))
        out.push_back(Named(t) + " does not fit its box: squeezed to " +
                      std::to_string(Round(t.fit * 100)) + " % of its size");
    if (t.spills) out.push_back(Named(t) + " runs out of its box");
    if (t.hasContainer && !t.container.Holds(t.rect, t.containerRim, slack))
        out.push_back(Named(t) + " is cut by the edge of " + t.containerName);
    // Only left and right are tested, since scrolling carries texts past the top and bottom.
    if (t.hasViewport &&
        (t.rect.x < t.viewport.x - slack || t.rect.Right() > t.viewport.Right() + slack))
        out.push_back(Named(t) + " is cut by the sides of its scrolling list");
    if (!screen.Holds(t.rect, 0.0f, slack)) out.push_back(Named(t) + " is off screen");
}

// Pictures of one size on one panel, in rows: a row shorter than the longest is centred under
// it (a box's last treats, a calendar's last days).
void LayoutAudit::RowFaults(const std::vector<LayoutItem>& items,
                            std::vector<std::string>& out) const {
    // Grouped by the container's name and size in whole pixels: widths of 63.8 and 64.2 both count
    // as 64. Containers with the same name share a group.
    std::map<std::tuple<std::string, int, int>, std::vector<const LayoutItem*>> groups;
    for (const LayoutItem& item : items)
        if (item.kind == Kind::Picture && item.hasContainer)
            groups[{item.containerName, Round(item.rect.w), Round(item.rect.h)}].push_back(&item);
    for (const auto& [key, members] : groups) {
        struct Row {
            float y, left, right;
            int count;
            const LayoutItem* first;
        };
        std::vector<Row> rows;
        for (const LayoutItem* m : members) {
            // A row keeps the y of its first picture and later ones are compared with that, so
            // small steps cannot add up and stretch the row.
            auto row = std::find_if(rows.begin(), rows.end(), [&](const Row& r) {
                return std::fabs(r.y - m->rect.y) <= slack;
            });
            if (row == rows.end()) {
                rows.push_back({m->rect.y, m->rect.x, m->rect.Right(), 1, m});
                continue;
            }
            row->left = std::min(row->left, m->rect.x);
            row->right = std::max(row->right, m->rect.Right());
            ++row->count;
        }
        auto longest = std::max_element(
            rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.count < b.count; });
        // A group has at least one picture, so `longest` is valid. A lone row has nothing to be
        // centred under, and a column of single pictures has no full row to measure by.
        if (rows.size() < 2 || longest->count < 2) continue;
        const float middle = (longest->left + longest->right) / 2;
        // If the longest row runs from 100 to 400, its middle is 250. A shorter row from 190 to
        // 300 has its middle at 245, which is 5 px off and more than the 3 px allowed at slack
        // 1.5.
        for (const Row& row : rows)
            if (row.count < longest->count &&
                std::fabs((row.left + row.right) / 2 - middle) > 2 * slack)
                out.push_back("the row of " + std::to_string(row.count) + " from " +
                              row.first->name + " is off centre under the row of " +
                              std::to_string(longest->count) + " on " + std::get<0>(key));
    }
}

std::vector<std::string> LayoutAudit::Faults(const std::vector<LayoutItem>& items,
                                             const LayoutRect& screen) const {
    std::vector<std::string> out;
    for (const LayoutItem& item : items) {
        if (item.kind == Kind::Text) TextFaults(item, screen, out);
        if (item.kind == Kind::Button && !screen.Holds(item.rect, 0.0f, slack))
            out.push_back(item.name + " (a button) is off screen");
    }
    RowFaults(items, out);
    for (const LayoutItem& text : items) {
        // A badge's mark sits on what it marks.
        if (text.kind != Kind::Text || (text.hasContainer && text.containerRim <= 0.0f)) continue;
        for (const LayoutItem& other : items) {
            if (other.kind != Kind::Button && other.kind != Kind::Picture) continue;
            if (text.DescendsFrom(other.node) || (other.kind == Kind::Picture && text.inWorld))
                continue;
            // Finds a box that is partly taken before the ink is touched: ink from 10 to 80 in a
            // box from 0 to 120, with a button starting at 100, loses 20 px of room. Where the ink
            // itself meets the item, the pair check below decides.
            LayoutRect both = text.box.Overlap(other.rect);
            if (both.w > slack && both.h > slack && text.rect.Overlap(other.rect).Empty())
                out.push_back(Named(text) + " has no room: " + other.name + " lies in its box");
        }
    }
    // Starting j after i visits each pair once and never sets an item against itself.
    for (size_t i = 0; i < items.size(); ++i)
        for (size_t j = i + 1; j < items.size(); ++j) {
            const LayoutItem& a = items[i];
            const LayoutItem& b = items[j];
            if (!Clash(a, b)) continue;
            LayoutRect both = a.rect.Overlap(b.rect);
            out.push_back(Named(a) + " and " + Named(b) + " overlap (" +
                          std::to_string(Round(both.w)) + "x" + std::to_string(Round(both.h)) +
                          " px)");
        }
    // unique drops only neighbours that are equal, so the sort must come first. Faults that read
    // the same become one line, even when they come from different nodes.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

}  // namespace yr
