/*
 * Builds the node tree of the box screen once and stores the pieces the manager drives in its
 * public fields. The tap area, rows, done button and pop-up start hidden; the manager shows them
 * as the opening proceeds. Button presses travel the other way, through listeners that capture the
 * raw manager pointer, so the manager must live as long as these nodes.
 */
#include "rewards/LuckyBoxScreenBuilder.h"

#include <string>

#include "platform/Outline.h"
#include "progression/RuneManager.h"
#include "progression/TreatWrapper.h"
#include "rewards/LuckyBoxManager.h"
#include "rewards/LuckyBoxScreen.h"
#include "rewards/RewardSlot.h"
#include "shell/WidgetFactory.h"

namespace yr {
namespace {

using namespace widgets;

// Smaller than the pitch of 110, which leaves a gap of 14 between neighbouring places.
constexpr float kPlace = 96.0f;
// Shared with the manager, whose Centre moves rows and places by the same step when a box is laid
// out.
constexpr float kPlacePitch = LuckyBoxManager::kPlacePitch;
constexpr float kScreenZ = 5.0f;  // above the screen that gave the box

// A reward place: a tap target; the glow and the tinted symbol inside a holder that stays
// hidden until the place is revealed.
RewardSlot* MakePlace(Scene& scene, const RuneManager& runes, const std::string& name, Node* parent,
                      Vec2 at, float side) {
    Node* node = MakeNode(scene, name, parent, at, {side, side});
    node->raycastTarget = true;
    node->AddComponent<Image>()->color = Color::Clear();  // the tap target only
    auto* place = node->AddComponent<RewardSlot>();
    node->AddComponent<Button>()->AddListener([place] { place->Select(); });
    place->outline = node->AddComponent<Outline>();
    Node* back = MakeNode(scene, name + "Back", node, {0.0f, 0.0f}, {side, side});
    back->AddComponent<Image>()->sprite = "ui/glow";
    // The animator sits on the holder, not on the node with the button, so the tap target is
    // separate from what is animated.
    place->runeAnimator = back->AddComponent<Animator>();
    place->background = back;
    Image* symbol =
        MakePicture(scene, name + "Symbol", back, {0.0f, 0.0f}, {side * 0.75f, side * 0.75f}, "");
    place->foreground = symbol;
    place->wrapper = symbol->GetNode()->AddComponent<TreatWrapper>(runes);
    return place;
}

// Rows are added in the order the manager matches them to a box's format, so row 0 takes the first
// entry. The positions centre the full grid: three rows stand at -110, 0 and 110. They are
// starting values, as the manager centres again for each box.
void BuildRows(Scene& scene, Node* panel, LuckyBoxManager* manager, int rows, int places) {
    Node* display = MakeNode(scene, "LuckyBoxRows", panel, {0.0f, 20.0f}, {460.0f, 460.0f});
    manager->rowsDisplay = display;
    for (int r = 0; r < rows; ++r) {
        const std::string row = std::to_string(r);
        RewardRow entry;
        entry.rowObject = MakeNode(scene, "LuckyBoxRow" + row, display,
                                   {0.0f, (r - (rows - 1) / 2.0f) * kPlacePitch}, {460.0f, kPlace});
        // The row is 460 wide, enough for four places: 3 × 110 + 96 = 426.
        for (int p = 0; p < places; ++p)
            entry.rewardSlots.push_back(MakePlace(
                scene, *manager->runeManager, "LuckyBoxPlace" + row + std::to_string(p),
                entry.rowObject, {(p - (places - 1) / 2.0f) * kPlacePitch, 0.0f}, kPlace));
        manager->rows.push_back(entry);
    }
    // Stays hidden until Opening turns it on, so the places are not seen while the box is still
    // closed.
    display->SetActive(false);
}

// The pop-up reuses MakePlace for its large rune, so the manager can fill it with the same
// RewardSlot Setup as the places in the rows.
void BuildPopup(Scene& scene, Node* screen, LuckyBoxManager* manager) {
    Node* popup = MakeNode(scene, "LuckyBoxPopup", screen, {0.0f, 0.0f}, kCanvas);
    popup->z = 10.0f;
    manager->popupObject = popup;
    Node* shade = MakeNode(scene, "LuckyBoxPopupBackdrop", popup, {0.0f, 0.0f}, kCanvas);
    // The backdrop covers the canvas and takes taps itself, so those beside the panel do not reach
    // the screen behind. It has no listener; the pop-up closes through its OK button.
    shade->raycastTarget = true;
    shade->AddComponent<Image>()->color = kBackdrop;
    Node* panel = MakeNode(scene, "LuckyBoxPopupPanel", popup, {0.0f, 0.0f}, {400.0f, 340.0f});
    panel->raycastTarget = true;
    panel->AddComponent<Image>()->sprite = "panel";
    manager->popupDisplay =
        MakePlace(scene, *manager->runeManager, "LuckyBoxPopupRune", panel, {0.0f, -80.0f}, 120.0f);
    manager->popupNameText =
        MakeText(scene, "LuckyBoxPopupName", panel, {0.0f, 10.0f}, {380.0f, 36.0f}, "", 26.0f);
    manager->popupNameText->bold = true;
    manager->popupDescText = MakeText(scene, "LuckyBoxPopupDescription", panel, {0.0f, 50.0f},
                                      {380.0f, 30.0f}, "", 22.0f);
    MakeButton(scene, "LuckyBoxPopupCloseButton", panel, {0.0f, 120.0f}, {170.0f, 56.0f}, "OK",
               [manager] { manager->ClosePopup(); });
    popup->SetActive(false);
}

}  // namespace

void BuildLuckyBoxScreen(Scene& scene, Node* screens, LuckyBoxManager* manager, int rows,
                         int places) {
    // Filled in by MakeScreen; the parts below are attached to it.
    Node* panel = nullptr;
    auto* screen =
        MakeScreen<LuckyBoxScreen>(scene, screens, "LuckyBoxScreen", layout::kPanelSize, panel);
    screen->GetNode()->z = kScreenZ;
    // The link is needed in both directions: the screen forwards the back gesture to the manager,
    // and the manager opens and closes the screen.
    screen->manager = manager;
    manager->menuObject = screen;
    manager->titleText =
        MakeText(scene, "LuckyBoxTitle", panel, {0.0f, -300.0f}, {420.0f, 50.0f}, "", 28.0f);
    manager->titleText->bold = true;
    Node* box = MakeNode(scene, "LuckyBoxPicture", panel, {0.0f, -40.0f}, {240.0f, 240.0f});
    manager->boxImage = box->AddComponent<Image>();
    manager->animator = box->AddComponent<Animator>();
    // Shares the picture's centre but is larger, 300 by 340 against 240 by 240, so a tap slightly
    // beside the box still counts.
    Button* tap = MakeButton(scene, "LuckyBoxTapToOpen", panel, {0.0f, -40.0f}, {300.0f, 340.0f},
                             "", [manager] { manager->TapOpen(); });
    // The button's own look is removed, leaving an invisible tap area over the box.
    tap->GetNode()->GetComponent<Image>()->sprite = "";
    tap->GetNode()->GetComponent<Image>()->color = Color::Clear();
    // A child of the tap area, so the hint appears and vanishes with it.
    Label* hint = MakeText(scene, "LuckyBoxTapText", tap->GetNode(), {0.0f, 150.0f},
                           {300.0f, 40.0f}, "Tap to open", 28.0f);
    hint->bold = true;
    tap->GetNode()->SetActive(false);
    manager->tapToOpen = tap->GetNode();
    BuildRows(scene, panel, manager, rows, places);
    Button* done = MakeButton(scene, "LuckyBoxDoneButton", panel, {0.0f, 290.0f}, {190.0f, 64.0f},
                              "Done", [manager] { manager->PressDone(); });
    done->GetNode()->SetActive(false);
    manager->doneButton = done->GetNode();
    // Attached to the screen node rather than the panel, as its backdrop spans the whole canvas.
    BuildPopup(scene, screen->GetNode(), manager);
}

}  // namespace yr
