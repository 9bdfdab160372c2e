/*
 * Builds the bottom bar's buttons, their badges and the drawer for those that do not fit, and
 * hands status nodes to the StatusRow. Buttons and badges are added first; Layout then sorts the
 * buttons, places them and moves the overflow into the drawer. It is meant to run once, as each
 * run with an overflow makes another More button and drawer. The More button, its key, Escape and
 * the drawer's own buttons all go through SetDrawerOpen, which keeps visibility and depth in step.
 */
#include "shell/HudBar.h"

#include <algorithm>
#include <functional>

#include "foundation/Layout.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Scene.h"
#include "platform/lang/Translator.h"
#include "shell/DrawerBadge.h"
#include "shell/DrawerKeys.h"
#include "shell/Hotkeys.h"
#include "shell/UIScreen.h"

namespace yr {
namespace {

constexpr Vec2 kIconSize{52.0f, 52.0f};
constexpr float kCaptionFontSize = 13.0f;
constexpr float kDrawerRowPitch = 100.0f;
const Color kDrawerColour = Color::FromHex(0x1E1410, 0.97f);
constexpr float kOpenDrawerZ = 95.0f;  // the screens start at 100
// A button of order 3 is listed at 103, and the drawer's key at 200, after buttons with orders
// below 100.
constexpr int kHotkeyOrder = 100;      // the bar's keys are listed first, in the bar's order

}  // namespace

HudBar::HudBar(Scene& scene, Node* topBar, Node* bottomBar, Node* statusRow, Hotkeys* hotkeys)
    : scene_(scene),
      topBar_(topBar),
      bottomBar_(bottomBar),
      statusNode_(statusRow),
      hotkeys_(hotkeys) {
    if (statusNode_) status_ = statusNode_->AddComponent<StatusRow>();
}

void HudBar::AddToStatusRow(int order, Node* node, StatusRow::Place place) {
    // Only a direct child of the status row is accepted; other nodes are ignored.
    if (!status_ || !node || node->Parent() != statusNode_) return;
    status_->Add(order, node, place);
}

// The icon and caption must stay the first two children: DrawerBadge skips that many and takes an
// active child after them for a badge. Another fixed child here would need a larger ownChildren.
Node* HudBar::MakeButtonNode(const std::string& name, const std::string& icon,
                             const std::string& caption, std::function<void()> onClick) {
    Node* node = scene_.CreateNode(name, bottomBar_);
    node->size = layout::kBottomButtonSize;
    node->raycastTarget = true;
    node->AddComponent<Image>()->sprite = "button";
    node->AddComponent<Button>()->AddListener(std::move(onClick));

    Node* iconNode = scene_.CreateNode(name + "Icon", node);
    iconNode->position = {0.0f, -9.0f};
    iconNode->size = kIconSize;
    iconNode->AddComponent<Image>()->sprite = icon;

    Node* captionNode = scene_.CreateNode(name + "Text", node);
    captionNode->position = {0.0f, 28.0f};
    captionNode->size = {layout::kBottomButtonSize.x, 22.0f};
    auto* label = captionNode->AddComponent<Label>();
    label->text = Tr(caption);
    label->fontSize = kCaptionFontSize;
    label->bold = true;
    label->maxScale = 1.0f;  // six places as wide as the screen: one size at every text size
    return node;
}

Button* HudBar::AddBottomButton(int order, const std::string& name, const std::string& icon,
                                const std::string& caption, UIScreen* screen, Key hotkey) {
    // The screen is used at the click, so it must be non-null and outlive the button.
    Node* node = MakeButtonNode(name, icon, caption, [screen] { screen->Open(); });
    buttons_.push_back({order, node});
    auto* button = node->GetComponent<Button>();
    if (hotkeys_ && hotkey != Key::None)
        hotkeys_->AddScreen(kHotkeyOrder + order, hotkey, KeyCap(hotkey), caption, screen, button);
    return button;
}

Node* HudBar::AddBadge(int order, const std::string& name) {
    // If two buttons share an order, the badge goes on the first one in the list.
    for (const Entry& entry : buttons_)
        if (entry.order == order) return MakeBadgeNode(entry.node, name);
    return nullptr;
}

Node* HudBar::MakeBadgeNode(Node* button, const std::string& name) {
    Node* badge = scene_.CreateNode(name, button);
    // Set in by 12, half the badge's size of 24, so its edges meet the button's top and right
    // edges.
    badge->position = {layout::kBottomButtonSize.x / 2 - 12.0f,
                       -layout::kBottomButtonSize.y / 2 + 12.0f};
    badge->size = {24.0f, 24.0f};
    badge->AddComponent<Image>()->sprite = "badge";
    auto* mark = badge->AddComponent<Label>();
    mark->text = "!";
    mark->fontSize = 16.0f;
    mark->bold = true;
    mark->maxScale = 1.0f;  // a mark, not a text to read
    badge->SetActive(false);
    return badge;
}

void HudBar::Layout() {
    std::stable_sort(buttons_.begin(), buttons_.end(),
                     [](const Entry& a, const Entry& b) { return a.order < b.order; });
    const int count = static_cast<int>(buttons_.size());
    // The More button costs a place: with six slots, six buttons all fit, but eight leave five in
    // the bar and send three to the drawer.
    const int inBar = count <= layout::kBottomBarSlots ? count : layout::kBottomBarSlots - 1;
    for (int i = 0; i < inBar; ++i) {
        Node* node = buttons_[i].node;
        node->SetSiblingIndex(static_cast<size_t>(i));  // drawn and hit left to right
        // Slot positions are on the canvas while the buttons are children of the bar, so the bar's
        // position is taken off.
        node->position = layout::BottomButton(i) - bottomBar_->position;
    }
    if (count == inBar) return;
    std::vector<Node*> overflow;
    for (int i = inBar; i < count; ++i) overflow.push_back(buttons_[i].node);
    // Not added to buttons_, so it is neither sorted nor found by AddBadge.
    Node* more =
        MakeButtonNode("MoreButton", "icon/more", "More", [this] { SetDrawerOpen(!DrawerOpen()); });
    more->position = layout::BottomButton(layout::kBottomBarSlots - 1) - bottomBar_->position;
    auto* waiting = more->AddComponent<DrawerBadge>();
    waiting->buttons = overflow;
    waiting->badge = MakeBadgeNode(more, "MoreBadge");
    MakeDrawer(overflow);
    if (hotkeys_)
        hotkeys_->AddAction(
            kHotkeyOrder + 100, Key::D, KeyCap(Key::D), "More (the drawer)",
            [this] { SetDrawerOpen(!DrawerOpen()); }, Hotkeys::Reach::MainScreen);
}

void HudBar::MakeDrawer(const std::vector<Node*>& overflow) {
    const int perRow = layout::kBottomBarSlots;
    // Rounds up: with six per row, seven buttons give (7 + 5) / 6 = 2 rows and a height of 216.
    const int rows = (static_cast<int>(overflow.size()) + perRow - 1) / perRow;
    const float height = rows * kDrawerRowPitch + 16.0f;
    drawer_ = scene_.CreateNode("BottomDrawer", bottomBar_);
    drawer_->z = -1.0f;  // under the buttons it holds
    drawer_->size = {layout::kCanvasWidth, height};
    drawer_->position =
        Vec2{layout::kCanvasWidth / 2, layout::kBottomBarTop - height / 2} - bottomBar_->position;
    drawer_->raycastTarget = true;  // the board under an open drawer takes no touch
    drawer_->AddComponent<Image>()->color = kDrawerColour;
    const float pitch = layout::kCanvasWidth / perRow;
    for (size_t i = 0; i < overflow.size(); ++i) {
        const int row = static_cast<int>(i) / perRow;
        // The last row may be short and is centred by its own count: of seven buttons, the second
        // row holds one, in the middle of the canvas.
        const int inRow = std::min(perRow, static_cast<int>(overflow.size()) - row * perRow);
        const int column = static_cast<int>(i) % perRow;
        const float left = (layout::kCanvasWidth - inRow * pitch) / 2;
        // Rows stack upwards from the bar. The 8 is half the 16 of spare height, so the first
        // row's centre lies 58 above the bar's top.
        Vec2 centre{left + pitch * (column + 0.5f),
                    layout::kBottomBarTop - 8.0f - kDrawerRowPitch * (row + 0.5f)};
        overflow[i]->position = centre - bottomBar_->position;
        // Opening a screen from the drawer puts the drawer away.
        overflow[i]->GetComponent<Button>()->AddListener([this] { SetDrawerOpen(false); });
    }
    overflow_ = overflow;
    bottomBar_->AddComponent<DrawerKeys>()->hud = this;
    // Must follow the filling of overflow_, since this call is what hides those buttons at the
    // start.
    SetDrawerOpen(false);
}

void HudBar::SetDrawerOpen(bool open) {
    if (!drawer_) return;
    drawer_->SetActive(open);
    // An open drawer lies over everything on the main screen, under the screens.
    if (open && !raised_) {
        // Saved only on the change from closed to open; a repeated open would otherwise store the
        // raised depth as the one to return to.
        barZ_ = bottomBar_->z;
        bottomBar_->z = kOpenDrawerZ;
    } else if (!open && raised_) {
        bottomBar_->z = barZ_;
    }
    raised_ = open;
    // The overflow buttons are children of the bar, not of the drawer, so hiding the drawer node
    // does not hide them.
    for (Node* node : overflow_) node->SetActive(open);
}

bool HudBar::DrawerOpen() const {
    return drawer_ && drawer_->ActiveSelf();
}

}  // namespace yr
