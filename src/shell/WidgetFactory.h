#pragma once
#include <functional>
#include <string>

#include "foundation/Layout.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Color.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Scene.h"

// Small makers for the widgets the screen builders put together. A text handed to a maker is
// the English text: the label shows it in the player's language.
namespace yr::widgets {

inline constexpr Vec2 kCanvas{layout::kCanvasWidth, layout::kCanvasHeight};
inline constexpr float kScreensZ = 100.0f;  // above the main screen's bars
inline constexpr Color kBackdrop{0.0f, 0.0f, 0.0f, 0.6f};
inline constexpr float kButtonFontSize = 26.0f;

Node* MakeNode(Scene& scene, const std::string& name, Node* parent, Vec2 at, Vec2 size);
Label* MakeText(Scene& scene, const std::string& name, Node* parent, Vec2 at, Vec2 size,
                const std::string& text, float fontSize, TextAlign align = TextAlign::Center);
Button* MakeButton(Scene& scene, const std::string& name, Node* parent, Vec2 at, Vec2 size,
                   const std::string& text, std::function<void()> onClick,
                   float fontSize = kButtonFontSize);
Image* MakePicture(Scene& scene, const std::string& name, Node* parent, Vec2 at, Vec2 size,
                   const std::string& sprite);
// A picture drawn over a control (a cross over a switch that is off, a badge); starts hidden.
Node* MakeMarker(Scene& scene, const std::string& name, Node* parent, Vec2 at, Vec2 size,
                 const std::string& sprite);

// A hidden full-canvas screen: a backdrop that takes every touch under it, and a panel. The
// screen's component is made with `args` (the services it is handed).
template <class T, class... Args>
T* MakeScreen(Scene& scene, Node* screens, const std::string& name, Vec2 panelSize, Node*& panel,
              Args&&... args) {
    Node* node = MakeNode(scene, name, screens, {0.0f, 0.0f}, kCanvas);
    auto* screen = node->AddComponent<T>(std::forward<Args>(args)...);
    node->AddComponent<Animator>();
    Node* backdrop = MakeNode(scene, name + "Backdrop", node, {0.0f, 0.0f}, kCanvas);
    backdrop->raycastTarget = true;
    backdrop->AddComponent<Image>()->color = kBackdrop;
    panel = MakeNode(scene, name + "Panel", node, {0.0f, 0.0f}, panelSize);
    panel->raycastTarget = true;
    panel->AddComponent<Image>()->sprite = "panel";
    node->SetActive(false);
    return screen;
}

}  // namespace yr::widgets
