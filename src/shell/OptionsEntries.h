#pragma once
#include <functional>
#include <string>
#include <vector>

namespace yr {

class Button;
class Node;
class Scene;
class Toggle;

// The rows of the options screen. A feature adds its buttons and switches by order; two
// half-width entries next to each other share a row. The rows are placed once every
// feature has built.
class OptionsEntries {
  public:
    OptionsEntries(Scene& scene, Node* panel) : scene_(scene), panel_(panel) {}

    Button* AddButton(int order, const std::string& name, const std::string& text,
                      std::function<void()> onClick, bool half = false);
    // A setting that is on or off: a button with its name and, at its end, a switch that shows
    // which (lit with its knob to the right when on). Returns the switch, which the owner sets;
    // a press of the button is the owner's to handle.
    Toggle* AddToggle(int order, const std::string& name, const std::string& text,
                      std::function<void()> onClick, bool half = false);

    void Layout();

  private:
    struct Entry {
        int order;
        bool half;
        Node* node;
    };
    Scene& scene_;
    Node* panel_;
    std::vector<Entry> entries_;
};

}  // namespace yr
