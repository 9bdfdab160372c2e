#pragma once
#include <string>

#include "shell/UIScreen.h"

namespace yr {

class Label;

// "What is shared": shows the last daily packet as the form would carry it and the last
// events as they went out, so the player sees exactly what leaves the machine.
class SharedDataPopup : public UIScreen {
  public:
    void Open() override;
    static std::string Describe();

    Label* text = nullptr;
};

}  // namespace yr
