#pragma once
#include <vector>

#include "platform/Singleton.h"
#include "shell/UIScreen.h"

namespace yr {

class Label;
class Node;
class ScrollView;

// The list of the game's keys: the key as its cap reads and what it does, a row each. The
// rows are laid for the player's text size as the screen opens: a line each at 100 %, room
// for two lines when the text is larger, in a list that scrolls when it grows past the panel.
class KeysScreen : public UIScreen, public SceneInstance<KeysScreen> {
  public:
    static constexpr float kFontSize = 16.0f;

    struct Row {
        Node* cap = nullptr;
        Label* keys = nullptr;
        Label* what = nullptr;
    };
    std::vector<Row> rows;
    ScrollView* list = nullptr;

    void Awake() override { RegisterInstance(this); }
    // Its own, so that scripts reach it as "KeysScreen.Open".
    void Open() override;
    void LayRows();
};

}  // namespace yr
