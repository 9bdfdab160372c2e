#pragma once
#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/PointerHandlers.h"

namespace yr {

// A one-line text field; the window feeds typed text while it has focus.
class TextInput : public Component, public ITapHandler {
  public:
    std::string text;
    std::string placeholder;
    size_t maxLength = 200;
    bool focused = false;
    std::function<void(const std::string&)> onEndEdit;

    void OnTap(const PointerEvent&) override { focused = true; }
    void Type(const std::string& utf8) {
        if (text.size() + utf8.size() <= maxLength) text += utf8;
    }
    void Backspace();
    // The characters typed, not their UTF-8 bytes ("üüü" is three).
    size_t CharacterCount() const;
    void Submit() {
        focused = false;
        if (onEndEdit) onEndEdit(text);
    }
};

}  // namespace yr
