#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/HotkeyHandler.h"
#include "platform/Singleton.h"

namespace yr {

class Button;
class UIScreen;

// The game's shortcut keys. A screen's key opens it from the main screen, closes it again
// when it is on top, and trades it for another key's screen; it does nothing over a pop-up
// that asks something (a confirmation, an advert, a box). An action's key runs everywhere or
// only where a screen's key would. Each key also has a line on the Keys screen, in order.
class Hotkeys : public Component, public HotkeyHandler, public SceneInstance<Hotkeys> {
  public:
    struct Listing {
        int order;
        std::string keys;  // as the player reads them: "U", "F11 or Alt+Enter"
        std::string what;
    };

    void Awake() override { RegisterInstance(this); }

    // Opens `screen` by pressing `button` (its bottom-bar button, so the button's own
    // listeners run), or directly when there is none.
    void AddScreen(int order, Key key, const std::string& keys, const std::string& what,
                   UIScreen* screen, Button* button = nullptr);
    // Where an action's key works: everywhere (the sound), or on the main screen only,
    // trading a screen that has a key for it (the drawer).
    enum class Reach { Everywhere, MainScreen };
    void AddAction(int order, Key key, const std::string& keys, const std::string& what,
                   std::function<void()> action, Reach reach = Reach::Everywhere);
    // A key someone else handles (the window, the screens), only listed.
    void AddListing(int order, const std::string& keys, const std::string& what);
    // A second key for the same screen or action, not listed apart ("?" and F1).
    void AddAlias(Key alias, Key of);

    // The lines of the Keys screen, in order.
    std::vector<Listing> Listings() const;

    bool OnHotkey(Key key, Node* topScreen) override;

  private:
    struct Binding {
        Key key;
        UIScreen* screen = nullptr;
        Button* button = nullptr;
        std::function<void()> action;
        Reach reach = Reach::Everywhere;
    };
    const Binding* Find(Key key) const;
    bool OwnsScreen(const Node* node) const;

    std::vector<Binding> bindings_;
    std::vector<Listing> listings_;
};

}  // namespace yr
