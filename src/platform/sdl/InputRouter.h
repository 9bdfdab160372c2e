#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/Key.h"
#include "platform/Vec2.h"

namespace yr {

class GameWindow;
class Scene;
class TextInput;

// Turns SDL's events into the game's input: mouse and first-finger touches become pointer
// presses, moves and releases in canvas pixels; the mouse wheel and the touchpad scroll the
// scroll view under the pointer; Escape and the Android back button close the topmost screen;
// arrows, Space, Enter, Tab and the shortcut letters, "?" and F1 play the game as a script's
// `key` does; typed text goes to the focused text field. Window events and the window's own
// keys (F11 and Alt+Enter for full screen, Ctrl+Q to quit) come back to the frame loop as
// what it should do.
class InputRouter {
  public:
    // A phone's app going to the background pauses; a desktop window minimised or hidden
    // minimises, which the game may play on through.
    enum class Action { None, Pause, Resume, Minimise, Unminimise, Quit, ToggleFullScreen };
    static constexpr float kWheelStep = 60.0f;  // canvas pixels a notch of the wheel scrolls

    explicit InputRouter(GameWindow& window) : window_(window) {}

    Action Handle(const SDL_Event& e, Scene& scene);
    // Shows the on-screen keyboard (or takes text) only while a field has focus.
    void SyncTextInput(Scene& scene);

  private:
    void Press(Scene& scene, Vec2 canvas);
    void OnKeyDown(const SDL_KeyboardEvent& key, Scene& scene);
    static Action WindowKey(const SDL_KeyboardEvent& key);
    void Scroll(const SDL_MouseWheelEvent& wheel, Scene& scene);
    static Key KeyOf(const SDL_Keysym& keysym);
    TextInput* Focused(Scene& scene);
    Action WindowEvent(const SDL_WindowEvent& w);

    GameWindow& window_;
    bool fingerDown_ = false;
    SDL_FingerID finger_ = 0;
    bool textOn_ = true;
    // The scene's text fields, as found at a structure version of that scene.
    std::vector<TextInput*> fields_;
    const Scene* fieldsScene_ = nullptr;
    uint64_t fieldsVersion_ = 0;
};

}  // namespace yr
