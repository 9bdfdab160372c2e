#pragma once
#include <functional>
#include <string>
#include <vector>

#include "shell/UIScreen.h"

namespace yr {

class Image;
class Node;

// The options' language list: each shipped language under its own name, the one in use
// marked by a tick and its colour. Choosing another keeps it in the preferences and plays on
// in it at once.
class LanguageMenu : public UIScreen {
  public:
    struct Entry {
        std::string code;
        Image* mark = nullptr;  // the button's picture, tinted for the language in use
        Node* tick = nullptr;   // shown on the language in use
    };

    void Open() override;
    void Choose(const std::string& code);

    std::vector<Entry> entries;
    std::function<void(const std::string& code)> onChosen;
};

}  // namespace yr
