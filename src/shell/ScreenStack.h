#pragma once
#include <string>

namespace yr {

class Node;
class UIScreen;

// Where screens and pop-ups hang: one full-canvas root above the main screen. Features make
// their screens under it (widgets::MakeScreen), so the back gesture and the drawing order
// treat every screen alike.
class ScreenStack {
  public:
    explicit ScreenStack(Node* root) : root_(root) {}
    Node* Root() const { return root_; }

    // The screen whose node has the name content knows it by, or nullptr.
    UIScreen* Find(const std::string& name) const;

  private:
    Node* root_;
};

}  // namespace yr
