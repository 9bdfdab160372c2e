#include "platform/KeyHandler.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Animator.h"
#include "platform/BackHandler.h"
#include "platform/Button.h"
#include "platform/HotkeyHandler.h"
#include "platform/Scene.h"
#include "platform/ScrollView.h"
#include "platform/Time.h"
#include "platform/TweenRegistry.h"

namespace yr {
namespace {

// A button a player can see and press: none faded out by its animation (the boost button out
// of sight) or on a screen that is closing.
bool Pressable(const Node* node, const Button* b, bool seen = true) {
    if (!b || !b->IsActiveAndEnabled() || !b->interactable) return false;
    if (!node->raycastTarget || !node->TakesInputInHierarchy()) return false;
    for (const Node* n = node; seen && n; n = n->Parent()) {
        const Animator* anim = n->GetComponent<Animator>();
        if (!anim || !anim->Enabled() || anim->State().empty()) continue;
        const double elapsed = Time::GameTime() - anim->StateStartTime();
        if (TweenRegistry::Global().Effect(anim->State(), elapsed).alpha < 0.1f) return false;
    }
    return true;
}

// The pressable buttons under `screen` in drawing order, or, with no screen, those of the
// main screen from the top left, row by row.
std::vector<Button*> ButtonsOf(Scene& scene, const Node* screen, bool seen = true) {
    std::vector<Button*> buttons;
    for (Node* n : scene.DrawOrder()) {
        if (screen && !n->IsDescendantOf(screen)) continue;
        auto* b = n->GetComponent<Button>();
        if (Pressable(n, b, seen)) buttons.push_back(b);
    }
    if (!screen)
        std::stable_sort(buttons.begin(), buttons.end(), [](const Button* a, const Button* b) {
            const Vec2 pa = a->GetNode()->WorldPosition(), pb = b->GetNode()->WorldPosition();
            const float rowA = std::round(pa.y / 24.0f), rowB = std::round(pb.y / 24.0f);
            return rowA != rowB ? rowA < rowB : pa.x < pb.x;
        });
    return buttons;
}

void Unmark(Scene& scene) {
    for (Button* b : scene.FindAllObjectsOfType<Button>()) b->focused = false;
}

// A marked button in a scrolling list is scrolled into its window.
void KeepInView(Button* button) {
    Node* node = button->GetNode();
    for (Node* n = node->Parent(); n; n = n->Parent()) {
        auto* view = n->GetComponent<ScrollView>();
        if (!view || !view->Enabled()) continue;
        const float top = n->WorldPosition().y - n->size.y / 2;
        const float bottom = n->WorldPosition().y + n->size.y / 2;
        const float y = node->WorldPosition().y;
        const float half = node->size.y / 2;
        if (y - half < top) view->ScrollTo(view->offset - (top - (y - half)));
        if (y + half > bottom) view->ScrollTo(view->offset + (y + half - bottom));
        return;
    }
}

// Tab moves the mark to the next button, Space or Enter presses the marked one.
bool ButtonKey(Scene& scene, const std::vector<Button*>& buttons, Key key) {
    size_t marked = buttons.size();
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i]->focused) marked = i;
    if (key == Key::Tab) {
        Unmark(scene);
        if (buttons.empty()) return false;
        Button* next = buttons[marked >= buttons.size() ? 0 : (marked + 1) % buttons.size()];
        next->focused = true;
        KeepInView(next);
        return true;
    }
    if ((key == Key::Space || key == Key::Enter) && marked < buttons.size()) {
        buttons[marked]->Click();
        return true;
    }
    return false;
}

bool Handlers(Scene& scene, Key key) {
    for (KeyHandler* h : scene.FindAllObjectsOfType<KeyHandler>()) {
        auto* c = dynamic_cast<Component*>(h);
        if (c && c->IsActiveAndEnabled() && h->OnKey(key)) return true;
    }
    return false;
}

}  // namespace

bool KeyHandler::Dispatch(Scene& scene, Key key) {
    if (key == Key::None) return false;
    scene.NoteInput();
    Node* screen = BackHandler::TopmostOpen(scene);
    if (key == Key::Escape) {
        // The screen on top closes; on the main screen a marked button lets go of its mark,
        // then the board of an item picked up, and only then the hotkeys hear it (the options).
        if (BackHandler::CloseTopmost(scene)) return true;
        if (!screen) {
            std::vector<Button*> main = ButtonsOf(scene, nullptr);
            if (std::any_of(main.begin(), main.end(), [](Button* b) { return b->focused; })) {
                Unmark(scene);
                return true;
            }
            if (Handlers(scene, key)) return true;
        }
    }
    for (HotkeyHandler* h : scene.FindAllObjectsOfType<HotkeyHandler>()) {
        auto* c = dynamic_cast<Component*>(h);
        if (c && c->IsActiveAndEnabled() && h->OnHotkey(key, screen)) return true;
    }
    if (screen) return ButtonKey(scene, ButtonsOf(scene, screen), key);
    if (key == Key::Escape) return false;
    // On the main screen Tab reaches its buttons; the arrows go back to the board.
    std::vector<Button*> main = ButtonsOf(scene, nullptr);
    const bool marked = std::any_of(main.begin(), main.end(), [](Button* b) { return b->focused; });
    if (key == Key::Tab || (marked && (key == Key::Space || key == Key::Enter)))
        return ButtonKey(scene, main, key);
    if (marked) Unmark(scene);
    return Handlers(scene, key);
}

void KeyHandler::MarkSoleButton(Scene& scene, const Node* screen) {
    // Called as the screen opens, while its own animation still fades it in.
    std::vector<Button*> buttons = ButtonsOf(scene, screen, false);
    if (buttons.size() != 1) return;
    Unmark(scene);
    buttons[0]->focused = true;
}

}  // namespace yr
