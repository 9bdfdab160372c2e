/*
 * Builds texts, buttons, pictures and markers as scene nodes with their components attached, each
 * starting from MakeNode, which sets place and size. Texts pass through Tr as the widget is made,
 * so callers hand in the untranslated string. The returned pointer lets the caller go on setting
 * the widget up.
 */
#include "shell/WidgetFactory.h"

#include "platform/lang/Translator.h"

namespace yr::widgets {

Node* MakeNode(Scene& scene, const std::string& name, Node* parent, Vec2 at, Vec2 size) {
    Node* node = scene.CreateNode(name, parent);
    node->position = at;
    node->size = size;
    return node;
}

Label* MakeText(Scene& scene, const std::string& name, Node* parent, Vec2 at, Vec2 size,
                const std::string& text, float fontSize, TextAlign align) {
    auto* label = MakeNode(scene, name, parent, at, size)->AddComponent<Label>();
    label->text = Tr(text);
    label->fontSize = fontSize;
    label->align = align;
    return label;
}

Button* MakeButton(Scene& scene, const std::string& name, Node* parent, Vec2 at, Vec2 size,
                   const std::string& text, std::function<void()> onClick, float fontSize) {
    Node* node = MakeNode(scene, name, parent, at, size);
    node->raycastTarget = true;
    node->AddComponent<Image>()->sprite = "button";
    // The label sits on the button's own node, so it shares the button's place and size and needs
    // no child from MakeText.
    auto* label = node->AddComponent<Label>();
    label->text = Tr(text);
    label->fontSize = fontSize;
    auto* button = node->AddComponent<Button>();
    // The listener takes over the callback with its captures, so pointers captured in it must stay
    // valid as long as the button can be pressed.
    button->AddListener(std::move(onClick));
    return button;
}

Image* MakePicture(Scene& scene, const std::string& name, Node* parent, Vec2 at, Vec2 size,
                   const std::string& sprite) {
    auto* image = MakeNode(scene, name, parent, at, size)->AddComponent<Image>();
    image->sprite = sprite;
    return image;
}

Node* MakeMarker(Scene& scene, const std::string& name, Node* parent, Vec2 at, Vec2 size,
                 const std::string& sprite) {
    Node* node = MakePicture(scene, name, parent, at, size, sprite)->GetNode();
    // A marker starts hidden, and the node is returned instead of the image because showing it
    // later goes through SetActive.
    node->SetActive(false);
    return node;
}

}  // namespace yr::widgets
