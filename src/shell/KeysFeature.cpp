#include "shell/KeysFeature.h"

#include "platform/ActionRegistry.h"
#include "platform/BuildContext.h"
#include "shell/Hotkeys.h"
#include "shell/KeysScreen.h"
#include "shell/OptionsEntries.h"
#include "shell/ScreenStack.h"
#include "shell/WidgetFactory.h"

namespace yr {
namespace {

using namespace widgets;

constexpr float kFirstRowY = -240.0f;
constexpr float kLastRowY = 235.0f;
constexpr float kRowPitch = 34.0f;
constexpr Vec2 kCap{150.0f, 28.0f};
const Color kCapColour = Color::FromHex(0xF4EBDD);
const Color kCapText = Color::FromHex(0x2A1D14);

// The keys others handle, listed here so that the screen tells them all.
struct Listed {
    int order;
    const char* keys;
    const char* what;
};
constexpr Listed kListed[] = {
    {320, "F11 or Alt+Enter", "Full screen on or off"},
    {330, "Ctrl+Q", "Quit"},
    {400, "Esc", "Close the screen on top"},
    {410, "Tab, Space, Enter", "Choose and press a button"},
    {420, "\u2190 \u2191 \u2192 \u2193, Space", "Board: move, pick up, drop"},
};
constexpr int kKeysKeyOrder = 220;

}  // namespace

void KeysFeature::Build(BuildContext& context) {
    Scene& scene = context.GetScene();
    Node* panel = nullptr;
    screen_ = MakeScreen<KeysScreen>(scene, context.Get<ScreenStack>().Root(), "KeysScreen",
                                     layout::kPanelSize, panel);
    panel_ = panel;
    context.Provide(screen_);
    MakeText(scene, "KeysTitle", panel, {0.0f, -300.0f}, {400.0f, 56.0f}, "Keys", 34.0f);
    KeysScreen* screen = screen_;
    MakeButton(scene, "KeysCloseButton", panel, {0.0f, 300.0f}, {190.0f, 60.0f}, "Close",
               [screen] { screen->Close(); });
    if (auto* hotkeys = context.Find<Hotkeys>()) {
        hotkeys->AddScreen(kKeysKeyOrder, Key::Question, "? or F1", "This list of keys", screen_);
        hotkeys->AddAlias(Key::F1, Key::Question);
        for (const Listed& listed : kListed)
            hotkeys->AddListing(listed.order, listed.keys, listed.what);
    }
    if (auto* options = context.Find<OptionsEntries>())
        options->AddButton(
            48, "KeysButton", "Keys", [screen] { screen->Open(); }, true);
}

void KeysFeature::Finish(BuildContext& context) {
    auto* hotkeys = context.Find<Hotkeys>();
    if (!hotkeys || !screen_) return;
    Scene& scene = context.GetScene();
    Node* panel = panel_;
    const auto listings = hotkeys->Listings();
    const float pitch = listings.size() > 1
                            ? std::min(kRowPitch, (kLastRowY - kFirstRowY) /
                                                      static_cast<float>(listings.size() - 1))
                            : kRowPitch;
    for (size_t i = 0; i < listings.size(); ++i) {
        const std::string n = std::to_string(i);
        const float y = kFirstRowY + static_cast<float>(i) * pitch;
        Node* cap = MakeNode(scene, "KeysCap" + n, panel, {-130.0f, y}, kCap);
        auto* look = cap->AddComponent<Image>();
        look->color = kCapColour;
        look->cornerRadius = 6.0f;
        Label* keys =
            MakeText(scene, "KeysCapText" + n, cap, {0.0f, 0.0f}, kCap, listings[i].keys, 16.0f);
        keys->color = kCapText;
        keys->bold = true;
        MakeText(scene, "KeysWhat" + n, panel, {85.0f, y}, {260.0f, kCap.y}, listings[i].what,
                 16.0f, TextAlign::Left);
    }
}

void KeysFeature::RegisterActions(ActionRegistry& registry) {
    registry.Bind<&KeysScreen::Open>("KeysScreen.Open");
}

}  // namespace yr
