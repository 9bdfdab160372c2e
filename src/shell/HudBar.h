#pragma once
#include <string>
#include <vector>

namespace yr {

class Button;
class Node;
class Scene;
class UIScreen;

// The main screen's bars. Features put a button for their screen on the bottom bar, and
// badges or counters on the top bar; the bar lays its buttons out left to right by order
// once every feature has built.
class HudBar {
  public:
    HudBar(Scene& scene, Node* topBar, Node* bottomBar)
        : scene_(scene), topBar_(topBar), bottomBar_(bottomBar) {}

    // A button that opens the screen; `name` names its node for scripts ("UpgradesButton").
    Button* AddBottomButton(int order, const std::string& name, const std::string& icon,
                            const std::string& caption, UIScreen* screen);
    // A badge in the top right corner of the bottom button of that order, hidden at first;
    // nullptr when no button has the order.
    Node* AddBadge(int order, const std::string& name);
    Node* TopBar() const { return topBar_; }
    Node* BottomBar() const { return bottomBar_; }

    // Places the buttons: the fixed places while they fit, else narrower places for all.
    void Layout();

  private:
    struct Entry {
        int order;
        Node* node;
    };
    Scene& scene_;
    Node* topBar_;
    Node* bottomBar_;
    std::vector<Entry> buttons_;
};

}  // namespace yr
