/*
 * Collects the buttons and switches of the options screen and places them in rows. AddButton and
 * AddToggle create the widgets at once, all at the panel's centre, and record their order and
 * width. Layout later sorts these records, pairs the halves and sets the final positions, so it
 * has to run after the last entry is added.
 */
#include "shell/OptionsEntries.h"

#include <algorithm>

#include "platform/Button.h"
#include "platform/Label.h"
#include "platform/Scene.h"
#include "platform/Toggle.h"
#include "platform/lang/Translator.h"
#include "shell/WidgetFactory.h"

namespace yr {
namespace {

constexpr Vec2 kRowButton{420.0f, 70.0f};
constexpr Vec2 kHalfButton{205.0f, 70.0f};
// Two halves 205 wide, centred 107.5 either side of the middle, cover -210 to -5 and 5 to 210: the
// width of a full row with a gap of 10.
constexpr float kHalfOffset = 107.5f;
constexpr float kEntryFontSize = 19.0f;
constexpr Vec2 kSwitchSize{54.0f, 30.0f};
constexpr float kSwitchMargin = 10.0f;
constexpr float kFirstRowY = -225.0f;  // under the title
constexpr float kLastRowY = 205.0f;    // the close button sits below
constexpr float kRowPitch = 90.0f;
constexpr float kRowGap = 8.0f;  // kept between rows when many rows make them lower

}  // namespace

Button* OptionsEntries::AddButton(int order, const std::string& name, const std::string& text,
                                  std::function<void()> onClick, bool half) {
    Button* button =
        widgets::MakeButton(scene_, name, panel_, {0.0f, 0.0f}, half ? kHalfButton : kRowButton,
                            text, std::move(onClick), kEntryFontSize);
    entries_.push_back({order, half, button->GetNode()});
    return button;
}

Toggle* OptionsEntries::AddToggle(int order, const std::string& name, const std::string& text,
                                  std::function<void()> onClick, bool half) {
    Button* button = AddButton(order, name, text, std::move(onClick), half);
    // "MusicToggle" has its switch "MusicSwitch" and its name "MusicToggleText" beside it.
    std::string stem =
        name.size() > 6 && name.ends_with("Toggle") ? name.substr(0, name.size() - 6) : name;
    const Vec2 size = half ? kHalfButton : kRowButton;
    // The button's own label is emptied, since the narrower caption below shows the name clear of
    // the switch.
    button->GetNode()->GetComponent<Label>()->text.clear();
    // For a half entry, 205 wide, switchLeft is 102.5 - 54 - 10 = 38.5. The caption then runs from
    // the button's left edge at -102.5 to 28.5, and the switch from 38.5 to 92.5.
    const float switchLeft = size.x / 2 - kSwitchSize.x - kSwitchMargin;
    Node* caption = widgets::MakeNode(scene_, name + "Text", button->GetNode(),
                                      {(switchLeft - kSwitchMargin - size.x / 2) / 2, 0.0f},
                                      {switchLeft - kSwitchMargin + size.x / 2, 40.0f});
    auto* label = caption->AddComponent<Label>();
    label->text = Tr(text);
    label->fontSize = kEntryFontSize;
    Node* knob = widgets::MakeNode(scene_, stem + "Switch", button->GetNode(),
                                   {switchLeft + kSwitchSize.x / 2, 0.0f}, kSwitchSize);
    auto* toggle = knob->AddComponent<Toggle>();
    toggle->interactable = false;  // the button takes the press
    return toggle;
}

void OptionsEntries::Layout() {
    // Stable, so entries of equal order stay as they were added.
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
    // Up to five rows keep the full pitch of 90. Seven get 430 / 6, about 71.7, and so a height of
    // about 63.7 instead of 70. A single row skips the division, which would be by zero.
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
            // Set only after the children were compared with the old size; the other way round
            // none of them would match.
            row[j]->size.y = height;
            float x = 0.0f;
            if (row[j]->size.x < kRowButton.x) x = j == 0 ? -kHalfOffset : kHalfOffset;
            row[j]->position = {x, y};
        }
    }
}

}  // namespace yr
