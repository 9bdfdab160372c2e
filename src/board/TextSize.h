#pragma once
#include <string>

#include "platform/Component.h"

namespace yr {

class Label;
class Store;

// The options' text size: 100, 125 or 150 per cent, kept in the store ("textSize") and put to
// every label of the game.
class TextSize : public Component {
  public:
    explicit TextSize(Store& store) : store_(store) {}

    Label* caption = nullptr;  // the option button's own text

    void Awake() override;
    void Cycle();  // the next size, after 150 back to 100
    static int Percent();
    static std::string CaptionFor(int percent);  // "Text 125%"

  private:
    Store& store_;
};

}  // namespace yr
