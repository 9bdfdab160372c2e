/*
 * Builds the list of keyboard shortcuts in two steps. Build makes the panel and its screen,
 * registers the key that opens it and adds a button to the options. Finish then reads the listings
 * back from Hotkeys and makes a key cap and a description for each. Other features can still add
 * keys between the two steps. Both share screen_ and panel_, so Build has to run before Finish.
 */
#include "shell/KeysFeature.h"

#include "platform/ActionRegistry.h"
#include "platform/BuildContext.h"
#include "platform/ScrollView.h"
#include "shell/Hotkeys.h"
#include "shell/KeysScreen.h"
#include "shell/OptionsEntries.h"
#include "shell/ScreenStack.h"
#include "shell/WidgetFactory.h"

namespace yr {
namespace {

using namespace widgets;

constexpr Vec2 kList{440.0f, 520.0f};  // between the title and Close
// Y grows downwards: centred on -10, the list runs from -270 to 250, while the title ends at -272
// and Close begins at 270.
constexpr float kListY = -10.0f;
constexpr Vec2 kCap{150.0f, 28.0f};
constexpr Vec2 kWhat{260.0f, 28.0f};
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
    {410, "Tab, Space, Enter", "Choose and press a button"},
    {420, "\u2190 \u2191 \u2192 \u2193, Space", "Board: move, pick up, drop"},
};
// Sorts this screen's own key among the listings, ahead of the 320 to 420 used above.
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
    // Without Hotkeys there is nothing to list, and the screen keeps its null list, which LayRows
    // accepts.
    if (!hotkeys || !screen_) return;
    Scene& scene = context.GetScene();
    Node* view = MakeNode(scene, "KeysList", panel_, {0.0f, kListY}, kList);
    view->raycastTarget = true;
    screen_->list = view->AddComponent<ScrollView>();
    Node* content = MakeNode(scene, "KeysRows", view, {0.0f, 0.0f}, kList);
    screen_->list->content = content;
    const auto listings = hotkeys->Listings();
    // Each row is made at y 0 and only gets its height and place from LayRows below. Across, the
    // cap covers -205 to -55 and the description -45 to 215, which leaves 10 between them.
    for (size_t i = 0; i < listings.size(); ++i) {
        const std::string n = std::to_string(i);
        KeysScreen::Row row;
        row.cap = MakeNode(scene, "KeysCap" + n, content, {-130.0f, 0.0f}, kCap);
        auto* look = row.cap->AddComponent<Image>();
        look->color = kCapColour;
        look->cornerRadius = 6.0f;
        row.keys = MakeText(scene, "KeysCapText" + n, row.cap, {0.0f, 0.0f}, kCap, listings[i].keys,
                            KeysScreen::kFontSize);
        row.keys->color = kCapText;
        row.keys->bold = true;
        row.what = MakeText(scene, "KeysWhat" + n, content, {85.0f, 0.0f}, kWhat, listings[i].what,
                            KeysScreen::kFontSize, TextAlign::Left);
        screen_->rows.push_back(row);
    }
    // Needed once the rows exist, or they would lie on top of each other; Open lays them again for
    // the text size of that moment.
    screen_->LayRows();
}

void KeysFeature::RegisterActions(ActionRegistry& registry) {
    registry.Bind<&KeysScreen::Open>("KeysScreen.Open");
}

}  // namespace yr
