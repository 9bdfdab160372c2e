/*
 * Binds keys to screens or actions and keeps the lines shown to the player in a separate list, so
 * a key can work unlisted or be listed without working here. OnHotkey finds the binding, then lets
 * the screen on top decide whether to close, swap, open or refuse. It returns true only when the
 * key was used.
 */
#include "shell/Hotkeys.h"

#include <algorithm>

#include "platform/Button.h"
#include "shell/UIScreen.h"

namespace yr {

void Hotkeys::AddScreen(int order, Key key, const std::string& keys, const std::string& what,
                        UIScreen* screen, Button* button) {
    bindings_.push_back({key, screen, button, nullptr});
    listings_.push_back({order, keys, what});
}

void Hotkeys::AddAction(int order, Key key, const std::string& keys, const std::string& what,
                        std::function<void()> action, Reach reach) {
    bindings_.push_back({key, nullptr, nullptr, std::move(action), reach});
    listings_.push_back({order, keys, what});
}

void Hotkeys::AddListing(int order, const std::string& keys, const std::string& what) {
    listings_.push_back({order, keys, what});
}

// Copies the binding as it stands, so the original key must be added first; otherwise no alias is
// made.
void Hotkeys::AddAlias(Key alias, Key of) {
    if (const Binding* binding = Find(of)) {
        Binding copy = *binding;
        copy.key = alias;
        bindings_.push_back(std::move(copy));
    }
}

std::vector<Hotkeys::Listing> Hotkeys::Listings() const {
    std::vector<Listing> sorted = listings_;
    // The stable sort keeps lines of equal order as they were added.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Listing& a, const Listing& b) { return a.order < b.order; });
    return sorted;
}

// The first binding added for a key wins over later ones.
const Hotkeys::Binding* Hotkeys::Find(Key key) const {
    for (const Binding& binding : bindings_)
        if (binding.key == key) return &binding;
    return nullptr;
}

bool Hotkeys::OwnsScreen(const Node* node) const {
    for (const Binding& binding : bindings_)
        if (binding.screen && binding.screen->GetNode() == node) return true;
    return false;
}

bool Hotkeys::OnHotkey(Key key, Node* topScreen) {
    const Binding* binding = Find(key);
    if (!binding) return false;
    // Checked before the pop-up test, so these actions also run over a confirmation or an advert.
    if (binding->action && binding->reach == Reach::Everywhere) {
        binding->action();
        return true;
    }
    // A pop-up that asks something (a confirmation, an advert, a box) keeps the keyboard.
    if (topScreen && !OwnsScreen(topScreen)) return false;
    UIScreen* screen = binding->screen;
    if (topScreen) {
        auto* open = topScreen->GetComponent<UIScreen>();
        if (screen && open == screen) {
            screen->Close();
            return true;
        }
        // The old screen goes at once, before the new screen opens or the main-screen action runs.
        if (open) open->CloseInstant();
    }
    if (binding->action) {
        binding->action();
        return true;
    }
    if (binding->button && binding->button->interactable)
        binding->button->Click();
    else
        screen->Open();
    return true;
}

}  // namespace yr
