#include <array>
#include <string>

#include "app/Builders.h"
#include "app/Layout.h"
#include "platform/Button.h"
#include "platform/Content.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "shell/UIScreen.h"

namespace yr {
namespace {

constexpr float kTopBarZ = -5.0f;    // over the smithy's wall, under the board and counters
constexpr float kBottomBarZ = 6.0f;  // over the board, under pop-offs and screens
constexpr Vec2 kIconSize{52.0f, 52.0f};
const Color kBarColour = Color::FromHex(0x1E1410, 0.72f);

// A screen the bottom bar opens, in the order the buttons are laid out.
struct BarEntry {
    const char* screen;  // name of the screen's node
    const char* button;  // name of the button's node
    const char* icon;    // sprite id of its icon
    const char* text;
};
constexpr std::array<BarEntry, 9> kEntries{{
    {"UpgradeScreen", "UpgradesButton", "icon/upgrade", "Upgrades"},
    {"ShopsScreen", "ShopsButton", "icon/shops", "Smithies"},
    {"ItemLibraryScreen", "LibraryButton", "icon/library", "Items"},
    {"BoostScreen", "BoostsButton", "icon/boost", "Boosts"},
    {"VaultScreen", "VaultButton", "icon/vault", "Vault"},
    {"SpinWheelScreen", "WheelButton", "icon/wheel", "Wheel"},
    {"DailyRewardScreen", "DailyButton", "icon/calendar", "Daily"},
    {"AchievementsScreen", "AchievementsButton", "icon/trophy", "Trophies"},
    {"PrestigeScreen", "PrestigeButton", "icon/heart", "Prestige"},
}};

Node* MakeBar(Scene& scene, const std::string& name, Vec2 centre, Vec2 size, float z) {
    Node* bar = scene.CreateNode(name);
    bar->position = centre;
    bar->size = size;
    bar->z = z;
    bar->AddComponent<Image>()->color = kBarColour;
    return bar;
}

void MakeBarButton(Scene& scene, Node* bar, int slot, const BarEntry& entry, UIScreen* screen) {
    Node* node = scene.CreateNode(entry.button, bar);
    node->position = layout::BottomButton(slot) - bar->position;
    node->size = layout::kBottomButtonSize;
    node->raycastTarget = true;
    node->AddComponent<Image>()->sprite = "button";
    node->AddComponent<Button>()->AddListener([screen] { screen->Open(); });

    Node* icon = scene.CreateNode(std::string(entry.button) + "Icon", node);
    icon->position = {0.0f, -9.0f};
    icon->size = kIconSize;
    icon->AddComponent<Image>()->sprite = entry.icon;

    Node* caption = scene.CreateNode(std::string(entry.button) + "Text", node);
    caption->position = {0.0f, 28.0f};
    caption->size = {layout::kBottomButtonSize.x, 22.0f};
    auto* label = caption->AddComponent<Label>();
    label->text = entry.text;
    label->fontSize = 15.0f;
    label->bold = true;
}

}  // namespace

// Builds the top bar's backdrop and the bottom bar: one button for each screen the scene
// has, left to right; the remaining places stay free for the screens still to come.
void BuildHud(Scene& scene, const Content& content) {
    (void)content;
    MakeBar(scene, "TopBar", {layout::kCanvasWidth / 2, layout::kTopBarHeight / 2},
            {layout::kCanvasWidth, layout::kTopBarHeight}, kTopBarZ);
    Node* bar =
        MakeBar(scene, "BottomBar",
                {layout::kCanvasWidth / 2, layout::kBottomBarTop + layout::kBottomBarHeight / 2},
                {layout::kCanvasWidth, layout::kBottomBarHeight}, kBottomBarZ);
    bar->raycastTarget = true;  // a tap between the buttons does not reach the board
    int slot = 0;
    for (const BarEntry& entry : kEntries) {
        Node* screenNode = scene.FindNode(entry.screen);
        UIScreen* screen = screenNode ? screenNode->GetComponent<UIScreen>() : nullptr;
        if (!screen) continue;
        if (slot >= layout::kBottomBarSlots) {
            Log::Info(std::string("No room in the bottom bar for ") + entry.screen);
            continue;
        }
        MakeBarButton(scene, bar, slot++, entry, screen);
    }
}

}  // namespace yr
