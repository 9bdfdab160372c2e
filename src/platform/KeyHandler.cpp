#include "platform/KeyHandler.h"

#include <vector>

#include "platform/BackHandler.h"
#include "platform/Button.h"
#include "platform/HotkeyHandler.h"
#include "platform/Scene.h"

namespace yr {
namespace {

// The node of the open screen drawn last, or null when no screen is open.
Node* TopmostScreen(Scene& scene) {
    auto order = scene.DrawOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        for (auto& c : (*it)->Components()) {
            if (!c->IsActiveAndEnabled()) continue;
            if (auto* h = dynamic_cast<BackHandler*>(c.get()); h && h->IsOpenForBack()) return *it;
        }
    return nullptr;
}

std::vector<Button*> ButtonsOf(Scene& scene, const Node* screen) {
    std::vector<Button*> buttons;
    for (Node* n : scene.DrawOrder()) {
        if (!n->IsDescendantOf(screen)) continue;
        auto* b = n->GetComponent<Button>();
        if (b && b->IsActiveAndEnabled() && b->interactable) buttons.push_back(b);
    }
    return buttons;
}

bool ScreenKey(Scene& scene, Node* screen, Key key) {
    std::vector<Button*> buttons = ButtonsOf(scene, screen);
    size_t focused = buttons.size();
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i]->focused) focused = i;
    if (key == Key::Tab) {
        for (Button* b : scene.FindAllObjectsOfType<Button>()) b->focused = false;
        if (buttons.empty()) return false;
        buttons[focused >= buttons.size() ? 0 : (focused + 1) % buttons.size()]->focused = true;
        return true;
    }
    if ((key == Key::Space || key == Key::Enter) && focused < buttons.size()) {
        buttons[focused]->Click();
        return true;
    }
    return false;
}

}  // namespace

bool KeyHandler::Dispatch(Scene& scene, Key key) {
    if (key == Key::None) return false;
    if (key == Key::Escape) return BackHandler::CloseTopmost(scene);
    Node* screen = TopmostScreen(scene);
    for (HotkeyHandler* h : scene.FindAllObjectsOfType<HotkeyHandler>()) {
        auto* c = dynamic_cast<Component*>(h);
        if (c && c->IsActiveAndEnabled() && h->OnHotkey(key, screen)) return true;
    }
    if (screen) return ScreenKey(scene, screen, key);
    for (KeyHandler* h : scene.FindAllObjectsOfType<KeyHandler>()) {
        auto* c = dynamic_cast<Component*>(h);
        if (c && c->IsActiveAndEnabled() && h->OnKey(key)) return true;
    }
    return false;
}

}  // namespace yr
