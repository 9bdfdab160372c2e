#include <functional>

#include "board/GameSettingsFeature.h"

#include "board/MergeManager.h"
#include "board/MinimisedSetting.h"
#include "board/PopoffStyle.h"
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
// Close shows. A row whose name does not say it all says what it does under its name.
constexpr Vec2 kPanel{480.0f, 700.0f};
constexpr float kRowLeft = -228.0f;
constexpr float kRowRight = 206.0f;
constexpr Vec2 kSwitch{96.0f, 40.0f};
constexpr Vec2 kStyleButton{160.0f, 40.0f};
constexpr float kFirstRowTop = -238.0f;
constexpr float kRowHeight = 40.0f;
constexpr float kMeaningHeight = 24.0f;
constexpr float kRowGap = 9.0f;
constexpr int kPowerSaverKeyOrder = 310;
constexpr float kMeaningFont = 14.0f;
const Color kMeaningColour = Color::FromHex(0xE6D3B8);

// A row's name beside its control (of that width) at the row's `top`, and under both what the
// setting does when `meaning` is given (its label is returned, else null). `controlAt` is where
// the control goes; `top` moves down past the row.
Label* RowTexts(Scene& scene, Node* panel, float& top, const std::string& name,
                const std::string& text, const std::string& meaning, float controlWidth,
                Vec2& controlAt) {
    const float middle = top + kRowHeight / 2;
    const float labelRight = kRowRight - controlWidth - 12.0f;
    MakeText(scene, name + "Label", panel, {(kRowLeft + labelRight) / 2, middle},
             {labelRight - kRowLeft, kRowHeight}, text, 18.0f, TextAlign::Left);
    controlAt = {kRowRight - controlWidth / 2, middle};
    top += kRowHeight;
    Label* said = nullptr;
    if (!meaning.empty()) {
        said = MakeText(
            scene, name + "Meaning", panel, {(kRowLeft + kRowRight) / 2, top + kMeaningHeight / 2},
            {kRowRight - kRowLeft, kMeaningHeight}, meaning, kMeaningFont, TextAlign::Left);
        said->color = kMeaningColour;
        top += kMeaningHeight;
    }
    top += kRowGap;
    return said;
}

// One labelled switch; the board reads and sets its state.
Toggle* SwitchRow(Scene& scene, Node* panel, float& top, const std::string& name,
                  const std::string& text, const std::string& meaning,
                  std::function<void(bool)> onChange) {
    Vec2 at;
    RowTexts(scene, panel, top, name, text, meaning, kSwitch.x, at);
    Node* node = MakeNode(scene, name, panel, at, kSwitch);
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
    MakeText(scene, "GameSettingsTitle", panel, {0.0f, -286.0f}, {400.0f, 56.0f}, "Game settings",
             32.0f);
    auto call = [board](void (MergeManager::*set)(bool)) {
        return [board, set](bool on) { (board->*set)(on); };
    };
    BoardView& view = board->View();
    float top = kFirstRowTop;
    view.scientificToggle = SwitchRow(scene, panel, top, "ScientificToggle", "Scientific numbers",
                                      "", call(&MergeManager::SetUseScientific));
    view.popoffToggle =
        SwitchRow(scene, panel, top, "PopoffToggle", "Boosted pop-offs",
                  "Pop-offs count boosts and treats", call(&MergeManager::SetShowModifiedPopoff));
    view.backgroundToggle = SwitchRow(scene, panel, top, "BackgroundToggle", "Hide background", "",
                                      call(&MergeManager::SetShowBackground));
    view.runeToggle = SwitchRow(scene, panel, top, "RuneToggle", "Show treats", "",
                                call(&MergeManager::SetShowRunes));
    // How the gold an item pays shows over it: the three styles in turn, each explained.
    Vec2 styleAt;
    view.incomeStyleMeaning =
        RowTexts(scene, panel, top, "IncomeStyle", "Pop-offs",
                 PopoffStyleMeaning(board->GetIncomeStyle()), kStyleButton.x, styleAt);
    Button* style = MakeButton(
        scene, "IncomeStyleButton", panel, styleAt, kStyleButton,
        PopoffStyleName(board->GetIncomeStyle()), [board] { board->CycleIncomeStyle(); }, 20.0f);
    view.incomeStyleText = style->GetNode()->GetComponent<Label>();
    view.powerSaverToggle = SwitchRow(scene, panel, top, "PowerSaverToggle", "Power saver (30 fps)",
                                      "", call(&MergeManager::SetPowerSaver));
    auto* minimised = panel->AddComponent<MinimisedSetting>(context.Get<Store>());
    minimised->toggle = SwitchRow(scene, panel, top, "PauseMinimisedToggle", "Pause when minimised",
                                  "", [minimised](bool on) { minimised->Set(on); });
    Toggle* motion = SwitchRow(scene, panel, top, "ReduceMotionToggle", "Reduce motion", "",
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
    // The caption is the size's own, set as the setting wakes.
    Button* textButton = options->AddButton(
        45, "TextSizeButton", "", [] {}, true);
    auto* textSize = textButton->GetNode()->AddComponent<TextSize>(context.Get<Store>());
    textSize->caption = textButton->GetNode()->GetComponent<Label>();
    textButton->AddListener([textSize] { textSize->Cycle(); });
}

}  // namespace yr
