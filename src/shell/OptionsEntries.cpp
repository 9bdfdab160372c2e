#include "shell/OptionsEntries.h"

#include <algorithm>

#include "platform/Button.h"
#include "platform/Scene.h"
#include "shell/WidgetFactory.h"

namespace yr {
namespace {

constexpr Vec2 kRowButton{400.0f, 70.0f};
constexpr Vec2 kHalfButton{190.0f, 70.0f};
constexpr float kHalfOffset = 105.0f;
constexpr float kFirstRowY = -225.0f;  // under the title
constexpr float kLastRowY = 205.0f;    // the close button sits below
constexpr float kRowPitch = 90.0f;
constexpr float kRowGap = 8.0f;  // kept between rows when many rows make them lower

}  // namespace

Button* OptionsEntries::AddButton(int order, const std::string& name, const std::string& text,
                                  std::function<void()> onClick, bool half) {
    Button* button = widgets::MakeButton(scene_, name, panel_, {0.0f, 0.0f},
                                         half ? kHalfButton : kRowButton, text, std::move(onClick));
    entries_.push_back({order, half, button->GetNode()});
    return button;
}

Node* OptionsEntries::AddToggle(int order, const std::string& name, const std::string& text,
                                std::function<void()> onClick, bool half) {
    Button* button = AddButton(order, name, text, std::move(onClick), half);
    // "MusicToggle" draws its cross as "MusicDisabled".
    std::string stem =
        name.size() > 6 && name.ends_with("Toggle") ? name.substr(0, name.size() - 6) : name;
    // A small cross at the button's end, so that it never covers the button's own label.
    const Vec2 size = half ? kHalfButton : kRowButton;
    const float mark = std::min(30.0f, size.y * 0.5f);
    return widgets::MakeMarker(scene_, stem + "Disabled", button->GetNode(),
                               {size.x / 2 - mark / 2 - 10.0f, 0.0f}, {mark, mark}, "cross");
}

void OptionsEntries::Layout() {
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.order < b.order; });
    // Rows first: a half entry takes the right of a row whose left is a lone half.
    std::vector<std::vector<Node*>> rows;
    bool openHalf = false;
    for (const Entry& entry : entries_) {
        if (entry.half && openHalf) {
            rows.back().push_back(entry.node);
            openHalf = false;
            continue;
        }
        rows.push_back({entry.node});
        openHalf = entry.half;
    }
    const int count = static_cast<int>(rows.size());
    const float pitch =
        count > 1 ? std::min(kRowPitch, (kLastRowY - kFirstRowY) / (count - 1)) : kRowPitch;
    const float height = std::min(kRowButton.y, pitch - kRowGap);
    for (int i = 0; i < count; ++i) {
        const float y = kFirstRowY + i * pitch;
        const auto& row = rows[i];
        for (size_t j = 0; j < row.size(); ++j) {
            // A lower row keeps its cross (a child of the same size) over the whole button.
            for (const auto& child : row[j]->Children())
                if (child->size == row[j]->size) child->size.y = height;
            row[j]->size.y = height;
            float x = 0.0f;
            if (row[j]->size.x < kRowButton.x) x = j == 0 ? -kHalfOffset : kHalfOffset;
            row[j]->position = {x, y};
        }
    }
}

}  // namespace yr
