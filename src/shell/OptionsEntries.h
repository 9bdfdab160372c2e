#pragma once
#include <functional>
#include <string>
#include <vector>

namespace yr {

class Button;
class Node;
class Scene;

// The rows of the options screen. A feature adds its buttons and switches by order; two
// half-width entries next to each other share a row. The rows are placed once every
// feature has built.
class OptionsEntries {
  public:
    OptionsEntries(Scene& scene, Node* panel) : scene_(scene), panel_(panel) {}

    Button* AddButton(int order, const std::string& name, const std::string& text,
                      std::function<void()> onClick, bool half = false);
    // A switch: a button with a cross drawn over it while the setting is off. Returns the
    // cross, which the owner shows and hides.
    Node* AddToggle(int order, const std::string& name, const std::string& text,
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
