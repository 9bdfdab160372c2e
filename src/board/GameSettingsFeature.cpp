#include <functional>

#include "board/GameSettingsFeature.h"

#include "board/MergeManager.h"
#include "board/MinimisedSetting.h"
#include "board/TextSize.h"
#include "foundation/Store.h"
#include "platform/BuildContext.h"
#include "platform/Button.h"
#include "platform/Label.h"
#include "platform/Toggle.h"
#include "shell/Hotkeys.h"
#include "shell/OptionsEntries.h"
#include "shell/ReduceMotionSetting.h"
#include "shell/ScreenStack.h"
#include "shell/UIScreen.h"
#include "shell/WidgetFactory.h"

namespace yr {
namespace {

using namespace widgets;

// Opened from the options: it covers their panel whole, its Close over theirs, so that one
// Close shows.
constexpr Vec2 kPanel{480.0f, 700.0f};
constexpr Vec2 kRowLabel{300.0f, 60.0f};
constexpr Vec2 kSwitch{96.0f, 52.0f};
constexpr float kFirstRowY = -215.0f;
constexpr int kPowerSaverKeyOrder = 310;
constexpr float kRowPitch = 62.0f;

// One labelled switch; the board reads and sets its state.
Toggle* MakeSwitchRow(Scene& scene, Node* panel, int row, const std::string& name,
                      const std::string& text, std::function<void(bool)> onChange) {
    const float y = kFirstRowY + row * kRowPitch;
    MakeText(scene, name + "Label", panel, {-60.0f, y}, kRowLabel, text, 24.0f, TextAlign::Left);
    Node* node = MakeNode(scene, name, panel, {160.0f, y}, kSwitch);
    node->raycastTarget = true;
    auto* toggle = node->AddComponent<Toggle>();
    toggle->onValueChanged.push_back(std::move(onChange));
    return toggle;
}

}  // namespace

void GameSettingsFeature::Build(BuildContext& context) {
    Scene& scene = context.GetScene();
    MergeManager* board = context.Find<MergeManager>();
    OptionsEntries* options = context.Find<OptionsEntries>();
    if (!board || !options) return;
    Node* panel = nullptr;
    auto* popup = MakeScreen<UIScreen>(scene, context.Get<ScreenStack>().Root(),
                                       "GameSettingsPopup", kPanel, panel);
    MakeText(scene, "GameSettingsTitle", panel, {0.0f, -270.0f}, {400.0f, 60.0f}, "Game settings",
             34.0f);
    auto call = [board](void (MergeManager::*set)(bool)) {
        return [board, set](bool on) { (board->*set)(on); };
    };
    BoardView& view = board->View();
    view.scientificToggle = MakeSwitchRow(scene, panel, 0, "ScientificToggle", "Scientific numbers",
                                          call(&MergeManager::SetUseScientific));
    view.popoffToggle = MakeSwitchRow(scene, panel, 1, "PopoffToggle", "Boosted pop-offs",
                                      call(&MergeManager::SetShowModifiedPopoff));
    view.backgroundToggle = MakeSwitchRow(scene, panel, 2, "BackgroundToggle", "Hide background",
                                          call(&MergeManager::SetShowBackground));
    view.runeToggle = MakeSwitchRow(scene, panel, 3, "RuneToggle", "Show treats",
                                    call(&MergeManager::SetShowRunes));
    view.syncToggle = MakeSwitchRow(scene, panel, 4, "SyncToggle", "Income together",
                                    call(&MergeManager::SetSync));
    view.powerSaverToggle =
        MakeSwitchRow(scene, panel, 5, "PowerSaverToggle", "Power saver (30 fps)",
                      call(&MergeManager::SetPowerSaver));
    auto* minimised = panel->AddComponent<MinimisedSetting>(context.Get<Store>());
    minimised->toggle =
        MakeSwitchRow(scene, panel, 6, "PauseMinimisedToggle", "Pause when minimised",
                      [minimised](bool on) { minimised->Set(on); });
    Toggle* motion = MakeSwitchRow(scene, panel, 7, "ReduceMotionToggle", "Reduce motion",
                                   [](bool on) { ReduceMotionSetting::Set(on); });
    motion->SetIsOnWithoutNotify(ReduceMotionSetting::On());
    if (auto* hotkeys = context.Find<Hotkeys>())
        hotkeys->AddAction(kPowerSaverKeyOrder, Key::P, KeyCap(Key::P), "Power saver on or off",
                           [board] {
                               board->SetPowerSaver(!board->Options().powerSaver);
                               if (Toggle* toggle = board->View().powerSaverToggle)
                                   toggle->SetIsOnWithoutNotify(board->Options().powerSaver);
                           });
    MakeButton(scene, "GameSettingsCloseButton", panel, {0.0f, 290.0f}, {190.0f, 70.0f}, "Close",
               [popup] { popup->Close(); });
    options->AddButton(
        40, "GameSettingsButton", "Settings", [popup] { popup->Open(); }, true);
    // Larger text for those who need it; labels shrink back where their box is too small.
    Button* textButton = options->AddButton(
        45, "TextSizeButton", "Text 100%", [] {}, true);
    auto* textSize = textButton->GetNode()->AddComponent<TextSize>(context.Get<Store>());
    textSize->caption = textButton->GetNode()->GetComponent<Label>();
    textButton->AddListener([textSize] { textSize->Cycle(); });
}

}  // namespace yr
