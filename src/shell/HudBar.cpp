#include "shell/HudBar.h"

#include <algorithm>

#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Scene.h"
#include "shell/Layout.h"
#include "shell/UIScreen.h"

namespace yr {
namespace {

constexpr Vec2 kIconSize{52.0f, 52.0f};

}  // namespace

Button* HudBar::AddBottomButton(int order, const std::string& name, const std::string& icon,
                                const std::string& caption, UIScreen* screen) {
    Node* node = scene_.CreateNode(name, bottomBar_);
    node->size = layout::kBottomButtonSize;
    node->raycastTarget = true;
    node->AddComponent<Image>()->sprite = "button";
    auto* button = node->AddComponent<Button>();
    button->AddListener([screen] { screen->Open(); });

    Node* iconNode = scene_.CreateNode(name + "Icon", node);
    iconNode->position = {0.0f, -9.0f};
    iconNode->size = kIconSize;
    iconNode->AddComponent<Image>()->sprite = icon;

    Node* captionNode = scene_.CreateNode(name + "Text", node);
    captionNode->position = {0.0f, 28.0f};
    captionNode->size = {layout::kBottomButtonSize.x, 22.0f};
    auto* label = captionNode->AddComponent<Label>();
    label->text = caption;
    label->fontSize = 15.0f;
    label->bold = true;

    buttons_.push_back({order, node});
    return button;
}

Node* HudBar::AddBadge(int order, const std::string& name) {
    for (const Entry& entry : buttons_) {
        if (entry.order != order) continue;
        Node* badge = scene_.CreateNode(name, entry.node);
        badge->position = {layout::kBottomButtonSize.x / 2 - 12.0f,
                           -layout::kBottomButtonSize.y / 2 + 12.0f};
        badge->size = {24.0f, 24.0f};
        badge->AddComponent<Image>()->sprite = "badge";
        badge->AddComponent<Label>()->text = "!";
        badge->SetActive(false);
        return badge;
    }
    return nullptr;
}

void HudBar::Layout() {
    std::stable_sort(buttons_.begin(), buttons_.end(),
                     [](const Entry& a, const Entry& b) { return a.order < b.order; });
    const int count = static_cast<int>(buttons_.size());
    const int places = std::max(count, layout::kBottomBarSlots);
    const float pitch = layout::kCanvasWidth / places;
    const float shrink = std::min(1.0f, (pitch - 6.0f) / layout::kBottomButtonSize.x);
    for (int i = 0; i < count; ++i) {
        Node* node = buttons_[i].node;
        node->SetSiblingIndex(static_cast<size_t>(i));  // drawn and hit left to right
        Vec2 centre{pitch * (i + 0.5f), layout::kBottomBarTop + layout::kBottomBarHeight / 2};
        node->position = centre - bottomBar_->position;
        if (shrink < 1.0f) node->scale = {shrink, shrink};
    }
}

}  // namespace yr
