#include "platform/sdl/InputRouter.h"

#include <SDL.h>

#include <filesystem>

#include "board/CenterToObject.h"
#include "platform/Camera.h"
#include "platform/ScrollView.h"
#include "platform/SlotLocator.h"
#include "platform/TextInput.h"
#include "platform/sdl/SdlTestSupport.h"
#include "progression/SlotMenu.h"

namespace yr {
namespace {

Vec2 CentreOf(Scene& scene, Node* node) {
    Vec2 p = node->WorldPosition();
    if (node->EffectiveSpace() == Space::World) p = scene.MainCamera()->WorldToCanvas(p);
    return p;
}

void PushMouse(Uint32 type, Vec2 at) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = static_cast<Sint32>(at.x);
        e.motion.y = static_cast<Sint32>(at.y);
        e.motion.state = SDL_BUTTON_LMASK;
    } else {
        e.button.x = static_cast<Sint32>(at.x);
        e.button.y = static_cast<Sint32>(at.y);
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    }
    SDL_PushEvent(&e);
}

void PushFinger(Uint32 type, Vec2 at) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = 7;
    e.tfinger.x = at.x / 540.0f;
    e.tfinger.y = at.y / 960.0f;
    SDL_PushEvent(&e);
}

// A drag as SDL delivers it: a press, moves in steps and a release, a frame apart.
void Drag(test::OffscreenGame& game, bool touch, Vec2 from, Vec2 to) {
    Uint32 down = touch ? SDL_FINGERDOWN : SDL_MOUSEBUTTONDOWN;
    Uint32 move = touch ? SDL_FINGERMOTION : SDL_MOUSEMOTION;
    Uint32 up = touch ? SDL_FINGERUP : SDL_MOUSEBUTTONUP;
    auto push = touch ? PushFinger : PushMouse;
    auto deliver = [&] {
        SDL_Event e;
        while (SDL_PollEvent(&e)) game.Loop().Input().Handle(e, game.GetScene());
        game.Session().Step(1);
    };
    push(down, from);
    deliver();
    for (int i = 1; i <= 6; ++i) {
        push(move, Vec2::Lerp(from, to, i / 6.0f));
        deliver();
    }
    push(up, to);
    deliver();
}

class InputRouterTest : public ::testing::TestWithParam<bool> {};

TEST_P(InputRouterTest, DraggingAnItemOntoItsTwinMergesThem) {
    test::OffscreenGame game;
    game.Session().Step(2);
    Scene& scene = game.GetScene();
    auto* slots = scene.FindObjectOfType<SlotLocator>();
    ASSERT_TRUE(slots);
    auto* a = slots->SlotNode(0)->GetComponent<CenterToObject>();
    auto* b = slots->SlotNode(5)->GetComponent<CenterToObject>();
    a->SetupAtIndex(2, false);
    b->SetupAtIndex(2, false);
    game.Session().Step(1);

    Drag(game, GetParam(), CentreOf(scene, a->GetNode()), CentreOf(scene, b->GetNode()));

    EXPECT_EQ(a->State(), TileState::Empty);
    EXPECT_EQ(b->State(), TileState::Active);
    EXPECT_EQ(b->ItemIndex(), 3);
}

TEST_P(InputRouterTest, TappingASlotOpensItsMenu) {
    test::OffscreenGame game;
    game.Session().Step(2);
    Scene& scene = game.GetScene();
    Node* slot = scene.FindObjectOfType<SlotLocator>()->SlotNode(6);
    auto* menu = scene.FindObjectOfType<SlotMenu>();
    ASSERT_TRUE(menu);
    Vec2 at = CentreOf(scene, slot);
    Drag(game, GetParam(), at, at);  // pressed and released in place: a tap
    EXPECT_TRUE(menu->IsOpen());
    EXPECT_EQ(menu->selectedSlotIndex, 6);
}

void Type(test::OffscreenGame& game, const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, text, sizeof e.text.text);
    game.Loop().Input().Handle(e, game.GetScene());
}

// The router remembers the scene's text fields between frames; fields made or destroyed
// later must still be found, or forgotten.
TEST(InputRouterFieldsTest, TypedTextFollowsFieldsAddedAndDestroyedAfterTheFirstLook) {
    test::OffscreenGame game;
    Scene& scene = game.GetScene();
    game.Loop().Input().SyncTextInput(scene);
    Type(game, "lost");  // no field yet

    Node* node = scene.CreateNode("NameField");
    auto* field = node->AddComponent<TextInput>();
    game.Loop().Input().SyncTextInput(scene);
    EXPECT_FALSE(SDL_IsTextInputActive());
    field->focused = true;
    game.Loop().Input().SyncTextInput(scene);
    EXPECT_TRUE(SDL_IsTextInputActive());
    Type(game, "Ada");
    EXPECT_EQ(field->text, "Ada");

    Node* other = scene.CreateNode("OtherField");
    auto* second = other->AddComponent<TextInput>();
    field->focused = false;
    second->focused = true;
    Type(game, "Bo");
    EXPECT_EQ(second->text, "Bo");
    EXPECT_EQ(field->text, "Ada");

    scene.Destroy(other);
    Type(game, "gone");  // the destroyed field hears nothing, and nothing breaks
    game.Session().Step(1);
    game.Loop().Input().SyncTextInput(scene);
    EXPECT_FALSE(SDL_IsTextInputActive());
    Type(game, "after");
    EXPECT_EQ(field->text, "Ada");
}

SDL_Event Key(SDL_Keycode sym, Uint16 mod = KMOD_NONE, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// The window's own keys reach the frame loop whatever the game has in focus, a text field
// included; the same keys without their modifier are the game's.
TEST(InputRouterKeysTest, FullScreenAndQuitKeysGoToTheWindow) {
    test::OffscreenGame game;
    Scene& scene = game.GetScene();
    auto* field = scene.CreateNode("NameField")->AddComponent<TextInput>();
    using A = InputRouter::Action;
    struct Case {
        SDL_Event key;
        A expected;
    };
    for (bool editing : {false, true}) {
        field->focused = editing;
        for (const Case& c :
             {Case{Key(SDLK_F11), A::ToggleFullScreen},
              Case{Key(SDLK_RETURN, KMOD_LALT), A::ToggleFullScreen},
              Case{Key(SDLK_KP_ENTER, KMOD_RALT), A::ToggleFullScreen},
              Case{Key(SDLK_q, KMOD_LCTRL), A::Quit}, Case{Key(SDLK_q, KMOD_RCTRL), A::Quit},
              Case{Key(SDLK_F11, KMOD_NONE, true), A::None},  // held down
              Case{Key(SDLK_q), A::None}, Case{Key(SDLK_RETURN), A::None}}) {
            EXPECT_EQ(game.Loop().Input().Handle(c.key, scene), c.expected)
                << SDL_GetKeyName(c.key.key.keysym.sym) << " mod " << c.key.key.keysym.mod
                << (editing ? " while editing" : "");
        }
    }
}

// Ctrl+Q ends the game as closing the window does: the frame loop stops and the game's quit
// writes the save.
TEST(InputRouterKeysTest, CtrlQQuitsAndSaves) {
    test::OffscreenGame game;
    GameLoop& loop = game.Loop();
    ASSERT_TRUE(loop.Frame());
    SDL_Event quit = Key(SDLK_q, KMOD_LCTRL);
    SDL_PushEvent(&quit);
    EXPECT_EQ(loop.Run(), 0);
    EXPECT_TRUE(game.GetScene().HasQuit());
    EXPECT_TRUE(std::filesystem::exists(game.DataDir() + "/Yarrowen1/saveData.txt"));
}

// A turn of the wheel (or a touchpad's fraction of one) scrolls the scroll view under the
// pointer, whatever of its content the pointer is over; elsewhere it scrolls nothing.
TEST(InputRouterWheelTest, TheWheelScrollsTheViewUnderThePointer) {
    test::OffscreenGame game;
    Scene& scene = game.GetScene();
    Node* viewNode = scene.CreateNode("WheelList");
    viewNode->position = {270.0f, 480.0f};
    viewNode->size = {300.0f, 200.0f};
    viewNode->z = 1000.0f;
    viewNode->raycastTarget = true;
    auto* view = viewNode->AddComponent<ScrollView>();
    Node* content = scene.CreateNode("WheelRows", viewNode);
    Node* row = scene.CreateNode("WheelRow", content);
    row->position = {0.0f, -60.0f};
    row->size = {280.0f, 50.0f};
    row->raycastTarget = true;
    view->content = content;
    view->contentHeight = 500.0f;
    game.Session().Step(1);
    auto wheel = [&](Vec2 at, float turn) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = static_cast<Sint32>(turn);
        e.wheel.preciseY = turn;
        e.wheel.mouseX = static_cast<Sint32>(at.x);
        e.wheel.mouseY = static_cast<Sint32>(at.y);
        game.Loop().Input().Handle(e, scene);
    };
    wheel({270.0f, 420.0f}, -1.0f);  // over the row, towards the player: down the list
    EXPECT_FLOAT_EQ(view->offset, InputRouter::kWheelStep);
    wheel({200.0f, 540.0f}, 0.5f);  // over the view itself, half a notch back
    EXPECT_FLOAT_EQ(view->offset, InputRouter::kWheelStep / 2);
    wheel({270.0f, 800.0f}, -3.0f);  // below the view
    EXPECT_FLOAT_EQ(view->offset, InputRouter::kWheelStep / 2);
    for (int i = 0; i < 20; ++i) wheel({270.0f, 480.0f}, -1.0f);
    EXPECT_FLOAT_EQ(view->offset, 300.0f);  // no further than the list's end
}

// Shortcut letters are plain letters: with Ctrl or Alt the window has them; Shift+/ is "?".
TEST(InputRouterKeysTest, ShortcutLettersAndTheQuestionMark) {
    test::OffscreenGame game;
    game.Session().Step(2);
    auto press = [&](SDL_Keycode sym, Uint16 mod) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        e.key.keysym.mod = mod;
        game.Loop().Input().Handle(e, game.GetScene());
        game.Session().Step(40);
    };
    auto open = [&](const char* name) { return game.GetScene().FindNode(name)->ActiveSelf(); };
    press(SDLK_u, KMOD_LCTRL);
    EXPECT_FALSE(open("UpgradeScreen"));
    press(SDLK_u, KMOD_NONE);
    EXPECT_TRUE(open("UpgradeScreen"));
    press(SDLK_SLASH, KMOD_LSHIFT);
    EXPECT_FALSE(open("UpgradeScreen"));
    EXPECT_TRUE(open("KeysScreen"));
}

INSTANTIATE_TEST_SUITE_P(MouseAndTouch, InputRouterTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Touch" : "Mouse"; });

}  // namespace
}  // namespace yr
