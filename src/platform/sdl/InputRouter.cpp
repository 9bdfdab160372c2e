#include "platform/sdl/InputRouter.h"

#include "platform/KeyHandler.h"
#include "platform/Scene.h"
#include "platform/ScrollView.h"
#include "platform/ShortcutListener.h"
#include "platform/TextInput.h"
#include "platform/sdl/GameWindow.h"

namespace yr {

// The fields are searched for again only when components were added or destroyed, so a
// frame costs a look at the few fields instead of a walk through the whole scene.
TextInput* InputRouter::Focused(Scene& scene) {
    if (&scene != fieldsScene_ || Scene::StructureVersion() != fieldsVersion_) {
        fields_ = scene.FindAllObjectsOfType<TextInput>();
        fieldsScene_ = &scene;
        fieldsVersion_ = Scene::StructureVersion();
    }
    for (TextInput* t : fields_)
        if (t->focused && t->IsActiveAndEnabled()) return t;
    return nullptr;
}

void InputRouter::SyncTextInput(Scene& scene) {
    bool want = Focused(scene) != nullptr;
    if (want == textOn_) return;
    textOn_ = want;
    if (want)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

// A press outside the focused field ends its editing, as tapping elsewhere does on a phone.
void InputRouter::Press(Scene& scene, Vec2 p) {
    if (TextInput* field = Focused(scene); field && scene.Pointer().NodeAt(p) != field->GetNode())
        field->Submit();
    scene.Pointer().Press(p);
}

Key InputRouter::KeyOf(const SDL_Keysym& keysym) {
    const SDL_Keycode sym = keysym.sym;
    // Shortcuts are plain letters: with Ctrl, Alt or the system key they belong to the window.
    if (sym >= SDLK_a && sym <= SDLK_z)
        return keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)
                   ? Key::None
                   : LetterKey(static_cast<char>('a' + (sym - SDLK_a)));
    if (sym == SDLK_QUESTION || (sym == SDLK_SLASH && (keysym.mod & KMOD_SHIFT)))
        return Key::Question;
    switch (sym) {
        case SDLK_F1:
            return Key::F1;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_TAB:
            return Key::Tab;
        default:
            return Key::None;
    }
}

void InputRouter::OnKeyDown(const SDL_KeyboardEvent& key, Scene& scene) {
    const Key k = KeyOf(key.keysym);
    if (TextInput* field = Focused(scene)) {  // a field being edited takes its own keys
        if (k == Key::Escape && !key.repeat) field->focused = false;
        if (key.keysym.sym == SDLK_BACKSPACE) field->Backspace();
        if (k == Key::Enter) field->Submit();
        return;
    }
    if (key.keysym.sym == SDLK_KP_MULTIPLY) {  // a debug shortcut; the game decides if it counts
        if (!key.repeat) ShortcutListener::Send(scene, ShortcutKey::KeypadMultiply);
        return;
    }
    // A held key repeats the cursor's moves, not a screen opening and closing.
    if (key.repeat && (k == Key::Escape || k >= Key::A)) return;
    KeyHandler::Dispatch(scene, k);
}

// Keys of the window itself, whatever has the focus in the game.
InputRouter::Action InputRouter::WindowKey(const SDL_KeyboardEvent& key) {
    if (key.repeat) return Action::None;
    const SDL_Keycode sym = key.keysym.sym;
    const Uint16 mod = key.keysym.mod;
    const bool alt = mod & KMOD_ALT, ctrl = mod & KMOD_CTRL;
    if (sym == SDLK_F11 || (alt && (sym == SDLK_RETURN || sym == SDLK_KP_ENTER)))
        return Action::ToggleFullScreen;
    if (ctrl && !alt && sym == SDLK_q) return Action::Quit;
    return Action::None;
}

// The scroll view under the pointer, or holding what is under it, moves by the wheel's turn;
// a touchpad's fractions of a notch scroll smoothly. A desktop set to natural scrolling has
// turned the values already, as its player wants them.
void InputRouter::Scroll(const SDL_MouseWheelEvent& wheel, Scene& scene) {
    const float turn = wheel.preciseY != 0.0f ? wheel.preciseY : static_cast<float>(wheel.y);
    if (turn == 0.0f) return;
    const Vec2 at =
        window_.WindowToCanvas(static_cast<float>(wheel.mouseX), static_cast<float>(wheel.mouseY));
    for (Node* n = scene.Pointer().NodeAt(at); n; n = n->Parent()) {
        auto* view = n->GetComponent<ScrollView>();
        if (view && view->IsActiveAndEnabled()) {
            view->ScrollTo(view->offset - turn * kWheelStep);  // turned away: up the list
            return;
        }
    }
}

InputRouter::Action InputRouter::WindowEvent(const SDL_WindowEvent& w) {
    switch (w.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            return Action::Minimise;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
            return Action::Unminimise;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            window_.UpdateView();
            window_.NotePlacement();
            return Action::None;
        case SDL_WINDOWEVENT_MOVED:
            window_.NotePlacement();
            return Action::None;
        case SDL_WINDOWEVENT_CLOSE:
            return Action::Quit;
        default:
            return Action::None;
    }
}

InputRouter::Action InputRouter::Handle(const SDL_Event& e, Scene& scene) {
    PointerInput& pointer = scene.Pointer();
    switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            return Action::Quit;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            return Action::Pause;
        case SDL_APP_DIDENTERFOREGROUND:
            return Action::Resume;
        case SDL_WINDOWEVENT:
            return WindowEvent(e.window);
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                Press(scene, window_.WindowToCanvas(static_cast<float>(e.button.x),
                                                    static_cast<float>(e.button.y)));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                pointer.Move(window_.WindowToCanvas(static_cast<float>(e.motion.x),
                                                    static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                pointer.Release(window_.WindowToCanvas(static_cast<float>(e.button.x),
                                                       static_cast<float>(e.button.y)));
            break;
        case SDL_FINGERDOWN:
            if (!fingerDown_) {
                fingerDown_ = true;
                finger_ = e.tfinger.fingerId;
                Press(scene, window_.TouchToCanvas(e.tfinger.x, e.tfinger.y));
            }
            break;
        case SDL_FINGERMOTION:
            if (fingerDown_ && e.tfinger.fingerId == finger_)
                pointer.Move(window_.TouchToCanvas(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERUP:
            if (fingerDown_ && e.tfinger.fingerId == finger_) {
                fingerDown_ = false;
                pointer.Release(window_.TouchToCanvas(e.tfinger.x, e.tfinger.y));
            }
            break;
        case SDL_KEYDOWN:
            if (Action a = WindowKey(e.key); a != Action::None) return a;
            OnKeyDown(e.key, scene);
            break;
        case SDL_MOUSEWHEEL:
            if (e.wheel.which != SDL_TOUCH_MOUSEID) Scroll(e.wheel, scene);
            break;
        case SDL_TEXTINPUT:
            if (TextInput* field = Focused(scene)) field->Type(e.text.text);
            break;
        default:
            break;
    }
    return Action::None;
}

}  // namespace yr
