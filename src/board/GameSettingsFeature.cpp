#include <functional>

#include "board/GameSettingsFeature.h"

#include "board/MergeManager.h"
#include "board/PopoffStyle.h"
#include "board/TextSize.h"
#include "platform/BuildContext.h"
#include "platform/Button.h"
#include "platform/Label.h"
#include "platform/Toggle.h"
#include "shell/OptionsEntries.h"
#include "shell/ScreenStack.h"
#include "shell/UIScreen.h"
#include "shell/WidgetFactory.h"

namespace yr {
namespace {

using namespace widgets;

// Opened from the options: it covers their panel whole, its Close over theirs, so that one
// Close shows. Each row says what it does under its name.
constexpr Vec2 kPanel{480.0f, 700.0f};
constexpr float kRowLeft = -228.0f;
constexpr float kRowRight = 206.0f;
constexpr Vec2 kSwitch{96.0f, 40.0f};
constexpr Vec2 kStyleButton{160.0f, 40.0f};
constexpr float kFirstRowY = -200.0f;
constexpr float kRowPitch = 78.0f;
constexpr float kControlY = -14.0f;  // from the row's middle
constexpr float kMeaningFont = 14.0f;
const Color kMeaningColour = Color::FromHex(0xE6D3B8);

// A row's name beside its control (of that width), and under both what the setting does.
Label* MakeRowTexts(Scene& scene, Node* panel, int row, const std::string& name,
                    const std::string& text, const std::string& meaning, float controlWidth) {
    const float y = kFirstRowY + row * kRowPitch;
    const float labelRight = kRowRight - controlWidth - 12.0f;
    MakeText(scene, name + "Label", panel, {(kRowLeft + labelRight) / 2, y - 14.0f},
             {labelRight - kRowLeft, 32.0f}, text, 20.0f, TextAlign::Left);
    Label* said = MakeText(scene, name + "Meaning", panel, {(kRowLeft + kRowRight) / 2, y + 18.0f},
                           {kRowRight - kRowLeft, 26.0f}, meaning, kMeaningFont, TextAlign::Left);
    said->color = kMeaningColour;
    return said;
}

Vec2 ControlAt(int row, Vec2 size) {
    return {kRowRight - size.x / 2, kFirstRowY + row * kRowPitch + kControlY};
}

// One labelled switch; the board reads and sets its state.
Toggle* MakeSwitchRow(Scene& scene, Node* panel, int row, const std::string& name,
                      const std::string& text, const std::string& meaning,
                      std::function<void(bool)> onChange) {
    MakeRowTexts(scene, panel, row, name, text, meaning, kSwitch.x);
    Node* node = MakeNode(scene, name, panel, ControlAt(row, kSwitch), kSwitch);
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
    board->scientificToggle =
        MakeSwitchRow(scene, panel, 0, "ScientificToggle", "Scientific numbers",
                      "1.23e5 instead of 123k", call(&MergeManager::SetUseScientific));
    board->popoffToggle = MakeSwitchRow(scene, panel, 1, "PopoffToggle", "Boosted pop-offs",
                                        "Pop-offs count boosts and treats",
                                        call(&MergeManager::SetShowModifiedPopoff));
    board->backgroundToggle =
        MakeSwitchRow(scene, panel, 2, "BackgroundToggle", "Hide background",
                      "A plain wall behind the board", call(&MergeManager::SetShowBackground));
    board->runeToggle =
        MakeSwitchRow(scene, panel, 3, "RuneToggle", "Show treats", "Treats shown on their slots",
                      call(&MergeManager::SetShowRunes));
    // How the gold an item pays shows over it: the three styles in turn, each explained.
    board->incomeStyleMeaning =
        MakeRowTexts(scene, panel, 4, "IncomeStyle", "Pop-offs",
                     PopoffStyleMeaning(board->popoffStyle), kStyleButton.x);
    Button* style = MakeButton(
        scene, "IncomeStyleButton", panel, ControlAt(4, kStyleButton), kStyleButton,
        PopoffStyleName(board->popoffStyle), [board] { board->CycleIncomeStyle(); }, 20.0f);
    board->incomeStyleText = style->GetNode()->GetComponent<Label>();
    board->powerSaverToggle =
        MakeSwitchRow(scene, panel, 5, "PowerSaverToggle", "Power saver (30 fps)",
                      "Fewer frames, for the battery", call(&MergeManager::SetPowerSaver));
    MakeButton(scene, "GameSettingsCloseButton", panel, {0.0f, 290.0f}, {190.0f, 70.0f}, "Close",
               [popup] { popup->Close(); });
    options->AddButton(
        40, "GameSettingsButton", "Settings", [popup] { popup->Open(); }, true);
    // Larger text for those who need it; labels shrink back where their box is too small.
    Button* textButton = options->AddButton(
        45, "TextSizeButton", "Text 100%", [] {}, true);
    auto* textSize = textButton->GetNode()->AddComponent<TextSize>();
    textSize->caption = textButton->GetNode()->GetComponent<Label>();
    textButton->AddListener([textSize] { textSize->Cycle(); });
}

}  // namespace yr
