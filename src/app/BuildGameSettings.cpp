/*
 * Builds a pop-up of six switches and the two buttons that open and close it. A flipped switch
 * calls its setter on the board directly, and the board in turn holds a pointer to each switch.
 * The board and the options panel must already exist when this runs, as the switches are bound to
 * the one and the opening button is placed on the other.
 */
#include <functional>

#include "app/Builders.h"
#include "app/WidgetFactory.h"
#include "board/MergeManager.h"
#include "platform/Content.h"
#include "platform/Toggle.h"
#include "shell/UIScreen.h"

namespace yr {
namespace {

using namespace widgets;

constexpr Vec2 kPanel{460.0f, 640.0f};
constexpr Vec2 kRowLabel{300.0f, 60.0f};
constexpr Vec2 kSwitch{96.0f, 52.0f};
constexpr float kFirstRowY = -200.0f;
constexpr float kRowPitch = 72.0f;

// One labelled switch; the board reads and sets its state.
Toggle* MakeSwitchRow(Scene& scene, Node* panel, int row, const std::string& name,
                      const std::string& text, std::function<void(bool)> onChange) {
    // Rows go downwards from -200: row 5 lies at -200 + 5 * 72 = 160, which leaves room for the
    // Close button at 260.
    const float y = kFirstRowY + row * kRowPitch;
    MakeText(scene, name + "Label", panel, {-60.0f, y}, kRowLabel, text, 24.0f, TextAlign::Left);
    Node* node = MakeNode(scene, name, panel, {160.0f, y}, kSwitch);
    // Lets the node receive taps; the label beside it is a separate node.
    node->raycastTarget = true;
    auto* toggle = node->AddComponent<Toggle>();
    toggle->onValueChanged.push_back(std::move(onChange));
    return toggle;
}

}  // namespace

// Builds the game settings pop-up with the board's switches, opened from the options screen.
void BuildGameSettings(Scene& scene, const Content& content) {
    (void)content;
    MergeManager* board = MergeManager::Instance();
    Node* optionsPanel = scene.FindNode("OptionsMenuPanel");
    // Leaves before creating anything, so no half-built pop-up remains when either is missing.
    if (!board || !optionsPanel) return;
    Node* panel = nullptr;
    // MakeScreen sets `panel` through its reference, so the contents can be added only after this
    // call.
    auto* popup =
        MakeScreen<UIScreen>(scene, ScreensRoot(scene), "GameSettingsPopup", kPanel, panel);
    MakeText(scene, "GameSettingsTitle", panel, {0.0f, -270.0f}, {400.0f, 60.0f}, "Game settings",
             34.0f);
    // Turns a setter into a switch callback. The board and the member pointer are captured by
    // value, since the callback outlives this function; the board must live as long as the
    // switches can be flipped.
    auto call = [board](void (MergeManager::*set)(bool)) {
        return [board, set](bool on) { (board->*set)(on); };
    };
    board->scientificToggle =
        MakeSwitchRow(scene, panel, 0, "ScientificToggle", "Scientific numbers",
                      call(&MergeManager::SetUseScientific));
    board->popoffToggle = MakeSwitchRow(scene, panel, 1, "PopoffToggle", "Boosted pop-offs",
                                        call(&MergeManager::SetShowModifiedPopoff));
    board->backgroundToggle = MakeSwitchRow(scene, panel, 2, "BackgroundToggle", "Hide background",
                                            call(&MergeManager::SetShowBackground));
    board->runeToggle = MakeSwitchRow(scene, panel, 3, "RuneToggle", "Show treats",
                                      call(&MergeManager::SetShowRunes));
    board->syncToggle = MakeSwitchRow(scene, panel, 4, "SyncToggle", "Income together",
                                      call(&MergeManager::SetSync));
    board->powerSaverToggle =
        MakeSwitchRow(scene, panel, 5, "PowerSaverToggle", "Power saver (30 fps)",
                      call(&MergeManager::SetPowerSaver));
    MakeButton(scene, "GameSettingsCloseButton", panel, {0.0f, 260.0f}, {190.0f, 70.0f}, "Close",
               [popup] { popup->Close(); });
    MakeButton(scene, "GameSettingsButton", optionsPanel, {-105.0f, 80.0f}, {190.0f, 70.0f},
               "Settings", [popup] { popup->Open(); });
}

}  // namespace yr
