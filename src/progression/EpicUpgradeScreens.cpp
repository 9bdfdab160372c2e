/*
 * Builds the widgets of the epic tab and its pop-up and stores in the controller the pointers it
 * later writes through. Tiles are made once, from the controller's list at that moment, so records
 * added later get no tile. A tap on a tile calls Select, which fills and opens the shared pop-up;
 * the pop-up's buy button calls Purchase. The click handlers hold the controller as a plain
 * pointer, so it must outlive the widgets.
 */
#include "progression/EpicUpgradeScreens.h"

#include <string>

#include "platform/LayoutGroup.h"
#include "platform/ScrollView.h"
#include "progression/EpicUpgradeController.h"
#include "shell/UIScreen.h"
#include "shell/WidgetFactory.h"

namespace yr {

namespace {

using namespace widgets;

constexpr Vec2 kTile{430.0f, 84.0f};
constexpr float kTileSpacing = 8.0f;

void MakeTile(Scene& scene, Node* list, const EpicUpgrade& upgrade, EpicUpgradeController* epic) {
    // The click handler captures this copy of the id rather than the record, so it does not depend
    // on the record's address.
    const std::string id = upgrade.id;
    Button* tile =
        MakeButton(scene, "EpicTile_" + id, list, {}, kTile, "", [epic, id] { epic->Select(id); });
    tile->GetNode()->GetComponent<Image>()->sprite = "row";
    MakePicture(scene, "EpicTileIcon_" + id, tile->GetNode(), {-175.0f, 0.0f}, {60.0f, 60.0f},
                upgrade.icon);
    MakeText(scene, "EpicTileTitle_" + id, tile->GetNode(), {-18.0f, 0.0f}, {240.0f, 76.0f},
             upgrade.title, 21.0f, TextAlign::Left);
    MakePicture(scene, "EpicTileGem_" + id, tile->GetNode(), {124.0f, 0.0f}, {28.0f, 28.0f},
                "icon/gem");
    // The cast drops any fraction, so a cost of 12.5 shows as 12 here, while the pop-up writes its
    // cost in the game's number style.
    auto* price =
        MakeText(scene, "EpicTilePrice_" + id, tile->GetNode(), {175.0f, 0.0f}, {66.0f, 40.0f},
                 std::to_string(static_cast<long long>(upgrade.gemCost)), 20.0f);
    price->bold = true;
}

// There is one pop-up for all upgrades: its description, amount and cost start blank because
// Select writes them for the upgrade that was tapped.
void BuildPopup(Scene& scene, Node* screens, EpicUpgradeController* epic) {
    Node* panel = nullptr;
    auto* popup = MakeScreen<UIScreen>(scene, screens, "EpicUpgradePopup", {420.0f, 400.0f}, panel);
    epic->popupObject = popup;
    epic->popupDescription = MakeText(scene, "EpicPopupDescription", panel, {0.0f, -110.0f},
                                      {380.0f, 110.0f}, "", 22.0f);
    // Icon and number share this parent, so Select can show or hide the whole amount by switching
    // one node.
    Node* amount = MakeNode(scene, "EpicPopupAmount", panel, {0.0f, -10.0f}, {300.0f, 50.0f});
    epic->currencyObject = amount;
    epic->currencyIcon = MakePicture(scene, "EpicPopupAmountIcon", amount, {-70.0f, 0.0f},
                                     {40.0f, 40.0f}, "icon/gold");
    epic->currencyText =
        MakeText(scene, "EpicPopupAmountText", amount, {30.0f, 0.0f}, {160.0f, 44.0f}, "", 30.0f);
    epic->currencyText->bold = true;
    epic->purchaseButton = MakeButton(scene, "EpicPurchaseButton", panel, {0.0f, 80.0f},
                                      {220.0f, 64.0f}, "", [epic] { epic->Purchase(); });
    MakePicture(scene, "EpicPurchaseGem", epic->purchaseButton->GetNode(), {-50.0f, 0.0f},
                {32.0f, 32.0f}, "icon/gem");
    epic->costText = MakeText(scene, "EpicPopupCost", epic->purchaseButton->GetNode(),
                              {20.0f, 0.0f}, {110.0f, 44.0f}, "", 26.0f);
    MakeButton(
        scene, "EpicPopupClose", panel, {0.0f, 155.0f}, {190.0f, 56.0f}, "Close",
        [popup] { popup->Close(); }, 22.0f);
}

}  // namespace

void BuildEpicTab(Scene& scene, Node* tab, Node* screens, EpicUpgradeController* epic) {
    if (tab) {
        Node* view = MakeNode(scene, "EpicUpgradeList", tab, {0.0f, 35.0f}, {440.0f, 400.0f});
        view->raycastTarget = true;
        auto* scroll = view->AddComponent<ScrollView>();
        Node* list = MakeNode(scene, "EpicUpgradeRows", view, {0.0f, 0.0f}, {440.0f, 400.0f});
        auto* rows = list->AddComponent<LayoutGroup>();
        // The same size is given to MakeTile's buttons, so each row's cell matches its tile.
        rows->cellSize = kTile;
        rows->spacing = kTileSpacing;
        for (const EpicUpgrade& upgrade : epic->epicUpgrades) MakeTile(scene, list, upgrade, epic);
        // The rows are laid out once all tiles exist and before their extent is read as the scroll
        // height.
        rows->Rebuild();
        scroll->content = list;
        scroll->contentHeight = rows->ContentExtent();
        // Set only when there is a tab; otherwise it stays null and the controller's scrolling
        // calls do nothing.
        epic->content = scroll;
    }
    // Built even without a tab, since Select can also be called as a registered action.
    BuildPopup(scene, screens, epic);
}

}  // namespace yr
