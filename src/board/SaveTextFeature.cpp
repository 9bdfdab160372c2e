/*
 * Builds the save-text screen and its confirmation screen, and connects both to one SaveTextMenu
 * that does the work. The buttons hold no logic of their own: each calls a method of the menu, and
 * the menu answers through the status and confirmation texts set here. Build also hands the menu
 * the smithy ids it needs to describe an imported save, and adds the options button that opens it.
 * RegisterActions offers the same operations by name.
 */
#include "board/SaveTextFeature.h"

#include "board/MergeManager.h"
#include "board/SaveTextMenu.h"
#include "foundation/CurrencyController.h"
#include "foundation/Store.h"
#include "platform/ActionRegistry.h"
#include "platform/BuildContext.h"
#include "shell/OptionsEntries.h"
#include "shell/ScreenStack.h"
#include "shell/WidgetFactory.h"

namespace yr {
namespace {

using namespace widgets;

// Opened from the options: it covers their panel whole, its Close over theirs.
constexpr Vec2 kHalfButton{190.0f, 64.0f};
constexpr float kFont = 20.0f;  // "Save to file" on a half button at 150 %

// Builds the question asked before an import replaces the game. It needs a finished menu object,
// because it stores the text label in it and both buttons call back into it.
UIScreen* BuildConfirm(Scene& scene, Node* screens, SaveTextMenu* menu) {
    Node* panel = nullptr;
    auto* confirm =
        MakeScreen<UIScreen>(scene, screens, "SaveImportConfirm", {440.0f, 420.0f}, panel);
    // The label starts empty; ImportText fills it with the incoming save's figures before this
    // screen opens.
    menu->confirmText = MakeText(scene, "SaveImportConfirmText", panel, {0.0f, -60.0f},
                                 {400.0f, 240.0f}, "", 22.0f);
    // Replacing the game cannot be undone here: red, and apart from the safe choice.
    MakeButton(
        scene, "SaveImportReplaceButton", panel, {-105.0f, 140.0f}, kHalfButton, "Replace",
        [menu] { menu->ConfirmImport(); }, kFont)
        ->GetNode()
        ->GetComponent<Image>()
        ->color = Color::FromHex(0xC8382E);
    // Keeping the current game also drops the import that was waiting, so a later confirm has
    // nothing to apply.
    MakeButton(
        scene, "SaveImportKeepButton", panel, {105.0f, 140.0f}, kHalfButton, "Keep mine",
        [menu] { menu->CancelImport(); }, kFont);
    return confirm;
}

// Builds the main screen, exports first and imports after them, and returns the menu with its
// status label and confirmation screen set. The board may be null; the menu then exports what the
// store already holds.
SaveTextMenu* BuildMenu(Scene& scene, Node* screens, Store& store,
                        const CurrencyController& currency, MergeManager* board) {
    Node* panel = nullptr;
    auto* menu = MakeScreen<SaveTextMenu>(scene, screens, "SaveTextMenu", layout::kPanelSize, panel,
                                          store, currency, board);
    MakeText(scene, "SaveTextTitle", panel, {0.0f, -300.0f}, {420.0f, 56.0f}, "Save as text",
             34.0f);
    MakeText(scene, "SaveTextExportText", panel, {0.0f, -205.0f}, {420.0f, 130.0f},
             "Your game as one line of text: copy it, or keep it in a file, to go on playing on "
             "another computer or in a browser.",
             18.0f);
    // Two buttons 190 wide, centred at -105 and 105, reach from -200 to -10 and from 10 to 200,
    // which leaves a gap of 20. Widening kHalfButton means moving the centres too.
    MakeButton(
        scene, "SaveTextCopyButton", panel, {-105.0f, -100.0f}, kHalfButton, "Copy",
        [menu] { menu->Copy(); }, kFont);
    MakeButton(
        scene, "SaveTextFileButton", panel, {105.0f, -100.0f}, kHalfButton, "Save to file",
        [menu] { menu->SaveToFile(); }, kFont);
    MakeText(scene, "SaveTextImportText", panel, {0.0f, 0.0f}, {420.0f, 100.0f},
             "Bring a game here from such a line: it replaces this game once you confirm.", 18.0f);
    MakeButton(
        scene, "SaveTextPasteButton", panel, {-105.0f, 95.0f}, kHalfButton, "Paste",
        [menu] { menu->Paste(); }, kFont);
    MakeButton(
        scene, "SaveTextLoadButton", panel, {105.0f, 95.0f}, kHalfButton, "From file",
        [menu] { menu->LoadFromFile(); }, kFont);
    // Results and refusals of every operation appear here; it is empty until the menu has
    // something to say.
    menu->status =
        MakeText(scene, "SaveTextStatus", panel, {0.0f, 195.0f}, {420.0f, 110.0f}, "", 18.0f);
    MakeButton(scene, "SaveTextCloseButton", panel, {0.0f, 290.0f}, {190.0f, 70.0f}, "Close",
               [menu] { menu->Close(); });
    menu->confirm = BuildConfirm(scene, screens, menu);
    return menu;
}

}  // namespace

void SaveTextFeature::Build(BuildContext& context) {
    Scene& scene = context.GetScene();
    MergeManager* board = context.Find<MergeManager>();
    SaveTextMenu* menu = BuildMenu(scene, context.Get<ScreenStack>().Root(), context.Get<Store>(),
                                   context.Get<CurrencyController>(), board);
    context.Provide(menu);
    // The ids go in the board's order, because the summary takes the first one as always open.
    // Without a board the list stays empty, and the summary counts the unlocked keys in the save
    // instead.
    if (board)
        for (const Smithy& smithy : board->GetSmithies()) menu->smithyIds.push_back(smithy.id);
    // Without an options screen the menu is still built and can be opened through its registered
    // action.
    if (OptionsEntries* options = context.Find<OptionsEntries>())
        options->AddButton(
            47, "SaveTextButton", "Save as text", [menu] { menu->Open(); }, true);
}

void SaveTextFeature::RegisterActions(ActionRegistry& registry) {
    using M = SaveTextMenu;
    registry.Bind<&M::Open>("SaveTextMenu.Open");
    registry.Bind<&M::Copy>("SaveTextMenu.Copy");
    registry.Bind<&M::SaveToFile>("SaveTextMenu.SaveToFile");
    registry.Bind<&M::Paste>("SaveTextMenu.Paste");
    registry.Bind<&M::LoadFromFile>("SaveTextMenu.LoadFromFile");
    // This entry takes the line itself, so an import can start without the clipboard or a file.
    registry.Bind<&M::ImportText>("SaveTextMenu.ImportText");
    registry.Bind<&M::ConfirmImport>("SaveTextMenu.ConfirmImport");
    registry.Bind<&M::CancelImport>("SaveTextMenu.CancelImport");
}

}  // namespace yr
