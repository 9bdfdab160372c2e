#pragma once
#include <string>

#include "platform/Color.h"
#include "platform/Component.h"

namespace yr {

enum class TextAlign { Left, Center, Right };

// A line or block of text on its node; the renderer draws it.
class Label : public Component {
  public:
    std::string text;
    Color color = Color::White();
    float fontSize = 24.0f;
    TextAlign align = TextAlign::Center;
    bool bold = false;
    // The most the player's text size enlarges this label: a caption on a control of fixed
    // size (the bottom bar's) keeps one size rather than some captions shrinking back.
    float maxScale = 10.0f;

    void SetText(std::string t) { text = std::move(t); }

    // The player's text size, 1 for 100 %: every label is drawn that much larger, and shrunk
    // back to fit its box where the box is too small.
    static inline float textScale = 1.0f;
};

}  // namespace yr
