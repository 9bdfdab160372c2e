#pragma once

namespace yr {

class Node;

// Where screens and pop-ups hang: one full-canvas root above the main screen. Features make
// their screens under it (widgets::MakeScreen), so the back gesture and the drawing order
// treat every screen alike.
class ScreenStack {
  public:
    explicit ScreenStack(Node* root) : root_(root) {}
    Node* Root() const { return root_; }

  private:
    Node* root_;
};

}  // namespace yr
