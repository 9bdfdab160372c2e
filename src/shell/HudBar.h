#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/Key.h"
#include "shell/StatusRow.h"

namespace yr {

class Button;
class Hotkeys;
class Node;
class Scene;
class UIScreen;

// The main screen's bars. Features put a button for their screen on the bottom bar, and
// badges or counters on the top bar; the bar lays its buttons out left to right by order
// once every feature has built.
class HudBar {
  public:
    HudBar(Scene& scene, Node* topBar, Node* bottomBar, Node* statusRow,
           Hotkeys* hotkeys = nullptr);

    // A button that opens the screen; `name` names its node for scripts ("UpgradesButton").
    // `hotkey` opens it from the keyboard too.
    Button* AddBottomButton(int order, const std::string& name, const std::string& icon,
                            const std::string& caption, UIScreen* screen, Key hotkey = Key::None);
    // A badge in the top right corner of the bottom button of that order, hidden at first;
    // nullptr when no button has the order.
    Node* AddBadge(int order, const std::string& name);
    Node* TopBar() const { return topBar_; }
    Node* BottomBar() const { return bottomBar_; }
    // The row under the goal line (see StatusRow): a node made under StatusRowNode() keeps
    // its height and is placed there.
    void AddToStatusRow(int order, Node* node, StatusRow::Place place);
    Node* StatusRowNode() const { return statusNode_; }

    // Places the buttons left to right by order. When there are more than places, the last
    // place becomes "More", which opens a drawer above the bar with the rest.
    void Layout();
    void SetDrawerOpen(bool open);
    bool DrawerOpen() const;

  private:
    struct Entry {
        int order;
        Node* node;
    };
    Scene& scene_;
    Node* topBar_;
    Node* bottomBar_;
    Node* statusNode_;
    StatusRow* status_ = nullptr;
    Hotkeys* hotkeys_;
    Node* MakeButtonNode(const std::string& name, const std::string& icon,
                         const std::string& caption, std::function<void()> onClick);
    void MakeDrawer(const std::vector<Node*>& overflow);
    Node* MakeBadgeNode(Node* button, const std::string& name);

    std::vector<Entry> buttons_;
    Node* drawer_ = nullptr;
    std::vector<Node*> overflow_;
    bool raised_ = false;
    float barZ_ = 0.0f;
};

}  // namespace yr
