/*
 * Feeds hand-made layouts to the audit and checks the fault texts it returns. Item and Text build
 * the layout entries, the tests adjust single fields to provoke one rule, and FaultsOf runs the
 * audit against a fixed screen. The first test pairs each layout with part of its expected
 * message, or with none where an overlap is allowed; the second covers the centring of rows. Nodes
 * are bare addresses, so kinship between entries exists only through the ancestors a case passes
 * in.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/LayoutAudit.h"

namespace yr {
namespace {

using Kind = LayoutItem::Kind;

// Stand-ins for nodes: their addresses are all the rules compare.
int panelNode, buttonNode, captionNode, iconNode, otherNode;

LayoutItem Item(Kind kind, const std::string& name, const void* node, LayoutRect rect,
                std::vector<const void*> ancestors = {}) {
    LayoutItem item;
    item.kind = kind;
    item.name = name;
    item.node = node;
    // The lineage starts with the node itself and goes on with its ancestors, so an entry given
    // none is related to no other node.
    item.lineage = {node};
    item.lineage.insert(item.lineage.end(), ancestors.begin(), ancestors.end());
    item.rect = rect;
    return item;
}

LayoutItem Text(const std::string& name, const void* node, LayoutRect ink,
                std::vector<const void*> ancestors = {}) {
    LayoutItem item = Item(Kind::Text, name, node, ink, ancestors);
    item.text = name + " text";
    // The box equals the ink, so a text has no spare room around it unless a case widens the box.
    item.box = ink;
    return item;
}

// Rectangles are x, y, width and height: the gear at x 520 with width 40 reaches 560, past the 540
// of this screen.
const LayoutRect kScreen{0, 0, 540, 960};

std::vector<std::string> FaultsOf(const std::vector<LayoutItem>& items) {
    return LayoutAudit().Faults(items, kScreen);
}

TEST(LayoutAuditTest, EachRuleNamesTheNodes) {
    LayoutItem squeezed = Text("Caption", &captionNode, {10, 10, 50, 20});
    squeezed.fit = 0.8f;
    LayoutItem spilling = Text("Body", &captionNode, {10, 10, 50, 20});
    spilling.spills = true;
    // The panel starts at x 10 and its rim is 6 wide, so the clear area begins at 16. The title
    // starts at 12: inside the panel, but on the rim.
    LayoutItem onRim = Text("Title", &captionNode, {12, 100, 100, 20}, {&panelNode});
    onRim.hasContainer = true;
    onRim.container = {10, 90, 300, 200};
    onRim.containerName = "Panel";
    onRim.containerRim = 6;
    // The text starts at x 5 and the viewport at 10, so 5 px are lost on the left, while
    // vertically it fits.
    LayoutItem cut = Text("Row", &captionNode, {5, 100, 100, 20});
    cut.hasViewport = true;
    cut.viewport = {10, 0, 520, 600};
    struct Case {
        const char* what;
        std::vector<LayoutItem> items;
        std::string fault;  // "" when none
    };
    // Overlap sizes follow from the rectangles: Timer covers x 0 to 50 and Goal 40 to 90, sharing
    // 10, and y 5 to 20 shares 15, hence 10x15. Kinship decides the rest: Lock and Name are
    // siblings under one button and clash, but a caption may lie on the button that is its
    // ancestor.
    const std::vector<Case> cases = {
        {"squeezed", {squeezed}, "Caption \"Caption text\" does not fit its box: squeezed to 80 %"},
        {"spills", {spilling}, "Body \"Body text\" runs out of its box"},
        {"on the rim", {onRim}, "Title \"Title text\" is cut by the edge of Panel"},
        {"cut sideways", {cut}, "is cut by the sides of its scrolling list"},
        {"off screen",
         {Item(Kind::Button, "Gear", &buttonNode, {520, 10, 40, 40})},
         "Gear (a button) is off screen"},
        {"texts overlap",
         {Text("Timer", &captionNode, {0, 0, 50, 20}), Text("Goal", &otherNode, {40, 5, 50, 20})},
         "Timer \"Timer text\" and Goal \"Goal text\" overlap (10x15 px)"},
        {"text under an icon",
         {Item(Kind::Picture, "Lock", &iconNode, {40, 0, 20, 20}, {&buttonNode}),
          Text("Name", &captionNode, {0, 0, 50, 20}, {&buttonNode})},
         "Lock and Name \"Name text\" overlap"},
        {"bar over a text",
         {Item(Kind::Bar, "BoostBar", &otherNode, {0, 10, 200, 10}),
          Text("Goal", &captionNode, {20, 0, 100, 30})},
         "BoostBar and Goal \"Goal text\" overlap"},
        {"buttons overlap",
         {Item(Kind::Button, "A", &buttonNode, {0, 0, 50, 50}),
          Item(Kind::Button, "B", &otherNode, {45, 45, 50, 50})},
         "A and B overlap (5x5 px)"},
        {"a button in a text's box",
         {[] {
              LayoutItem t = Text("Income", &captionNode, {100, 0, 60, 30});
              // The ink spans x 100 to 160, clear of Heart at 50 to 90, but the box spans 40 to
              // 220. The fault is thus about the room a longer text would need, not about an
              // overlap.
              t.box = {40, 0, 180, 30};
              return t;
          }(),
          Item(Kind::Button, "Heart", &buttonNode, {50, 0, 40, 30})},
         "Income \"Income text\" has no room: Heart lies in its box"},
        {"a caption on its button",
         {Item(Kind::Button, "Buy", &buttonNode, {0, 0, 100, 40}),
          Text("Buy", &captionNode, {10, 10, 80, 20}, {&buttonNode})},
         ""},
        {"an icon behind its text",
         {Item(Kind::Picture, "Back", &iconNode, {0, 0, 100, 40}),
          Text("Count", &captionNode, {10, 10, 80, 20}, {&iconNode})},
         ""},
        {"a hand pointing at an item on the board",
         {Item(Kind::Picture, "Hand", &iconNode, {0, 0, 60, 60}),
          [] {
              LayoutItem level = Text("Level", &captionNode, {10, 10, 10, 10});
              // The hand covers this text completely; being in the world is what exempts it.
              level.inWorld = true;
              return level;
          }()},
         ""},
        {"touching only",
         {Text("Left", &captionNode, {0, 0, 50, 20}), Text("Right", &otherNode, {51, 0, 50, 20})},
         ""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> faults = FaultsOf(c.items);
        if (c.fault.empty()) {
            EXPECT_TRUE(faults.empty()) << c.what << ": " << (faults.empty() ? "" : faults[0]);
            continue;
        }
        // Exactly one fault is wanted, so a second rule firing on the same layout fails too. It
        // must be an ASSERT because the next line reads faults[0].
        ASSERT_EQ(faults.size(), 1u) << c.what;
        EXPECT_NE(faults[0].find(c.fault), std::string::npos) << c.what << ": " << faults[0];
    }
}

TEST(LayoutAuditTest, AShortRowIsCentredUnderTheLongOne) {
    auto tile = [](const void* node, float x, float y) {
        // Tiles are 60 wide and placed 80 apart, so they never overlap and only the row rule can
        // speak.
        LayoutItem t = Item(Kind::Picture, "Tile", node, {x, y, 60, 60});
        t.hasContainer = true;
        t.containerName = "BoxPanel";
        return t;
    };
    // Three tiles in a row; under them two, left-aligned, then centred.
    std::vector<LayoutItem> left = {tile(&panelNode, 100, 100), tile(&buttonNode, 180, 100),
                                    tile(&captionNode, 260, 100), tile(&iconNode, 100, 180),
                                    tile(&otherNode, 180, 180)};
    // The row of three spans x 100 to 320 with its centre at 210; the row of two spans 100 to 240
    // with its centre at 170, 40 px too far left.
    std::vector<std::string> faults = FaultsOf(left);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("the row of 2 from Tile is off centre under the row of 3 on BoxPanel"),
              std::string::npos)
        << faults[0];
    std::vector<LayoutItem> centred = left;
    // Moving both lower tiles right by 40 makes their row span 140 to 280, centred at 210 like the
    // row above.
    centred[3].rect.x = 140;
    centred[4].rect.x = 220;
    EXPECT_TRUE(FaultsOf(centred).empty());
}

}  // namespace
}  // namespace yr
