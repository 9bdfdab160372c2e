/*
 * Builds the node trees of the upgrade, smithies and away screens and connects them to the objects
 * that run them. Each builder lets MakeScreen create the screen and its panel, hangs labels,
 * images and buttons on that panel, and stores pointers to the changeable ones in the controller,
 * handler or screen. Presses travel the other way, through callbacks that hold plain pointers to
 * those same objects, so these must outlive the buttons. Labels created with empty text are
 * placeholders for their holder to fill. The builders also set the starting state, such as which
 * tab or block is hidden.
 */
#include "progression/ProgressionScreens.h"

#include <functional>

#include "board/MergeManager.h"
#include "foundation/Layout.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/LayoutGroup.h"
#include "platform/Outline.h"
#include "platform/ProgressBar.h"
#include "platform/Scene.h"
#include "progression/AwayScreen.h"
#include "progression/AwaySummary.h"
#include "progression/ShopsScreen.h"
#include "progression/TimeSinceAwayHandler.h"
#include "progression/UpgradeController.h"
#include "progression/UpgradeScreen.h"
#include "shell/TutorialInfo.h"
#include "shell/WidgetFactory.h"

namespace yr {

namespace {

using namespace widgets;
constexpr float kProgressionButtonFont = 24.0f;
constexpr float kPriceFont = 22.0f;

// Black at 55 percent opacity, so the button underneath still shows through.
constexpr Color kLockedShade{0.0f, 0.0f, 0.0f, 0.55f};
// Two of these fit side by side at x -105 and 105: they end at -10 and start at 10, which leaves a
// gap of 20.
constexpr Vec2 kHalfButton{190.0f, 64.0f};
// Positions are offsets from the centre of the parent, with y growing downwards: the title at -310
// is at the top and the close button at 310 at the bottom.
constexpr float kTitleY = -310.0f;
constexpr float kCloseY = 310.0f;

// How many levels a press buys: the selector's choices and their captions.
struct BatchChoice {
    // Passed unchanged to SelectBatch; kBuyMax stands in for a number in the last choice.
    int count;
    const char* name;
    const char* caption;
};
// Listed from left to right. The loop in MakeBatchSelector runs over exactly three entries, so a
// new choice needs a change there and in the controller's batchButtons.
constexpr BatchChoice kBatchChoices[] = {
    {1, "UpgradeBatchX1", "\u00D71"},
    {10, "UpgradeBatchX10", "\u00D710"},
    {UpgradeController::kBuyMax, "UpgradeBatchMax", "Max"},
};

void MakeBatchSelector(Scene& scene, Node* parent, UpgradeController* upgrades) {
    for (int i = 0; i < 3; ++i) {
        const BatchChoice& choice = kBatchChoices[i];
        const int count = choice.count;
        // The centres fall at x 52, 122 and 192. With a width of 64 that leaves 6 between
        // neighbours and ends at 224, inside the panel's half width of 230.
        upgrades->batchButtons[i] = MakeButton(
            scene, choice.name, parent, {52.0f + i * 70.0f, -180.0f}, {64.0f, 44.0f},
            choice.caption, [upgrades, count] { upgrades->SelectBatch(count); }, 18.0f);
    }
}

// ---- Upgrade screen ----

// A row: the upgrade's name and what the next level does, its level, and its price to buy.
UpgradeSlot MakeUpgradeRow(Scene& scene, Node* parent, int number, float y,
                           const UpgradeRowText& text, UpgradeController* upgrades) {
    // The number has two uses: it keeps the node names of the rows distinct, and the buy button
    // turns it into the upgrade's Kind.
    const std::string n = std::to_string(number);
    // The columns fill the row's half width of 220: the texts span x -212 to 38, the level 42 to
    // 102 and the button 104 to 216. Widening one means moving the others.
    Node* row = MakeNode(scene, "UpgradeRow" + n, parent, {0.0f, y}, {440.0f, 76.0f});
    row->AddComponent<Image>()->sprite = "row";
    MakeText(scene, "UpgradeName" + n, row, {-87.0f, -16.0f}, {250.0f, 38.0f}, text.title, 21.0f,
             TextAlign::Left);
    // Only the parts that change are kept in the slot. The title and the "LEVEL" caption are
    // written once and need no pointer.
    UpgradeSlot slot;
    slot.descriptionText = MakeText(scene, "UpgradeDescription" + n, row, {-87.0f, 17.0f},
                                    {250.0f, 28.0f}, "", 15.0f, TextAlign::Left);
    slot.currentLevelText =
        MakeText(scene, "UpgradeLevel" + n, row, {72.0f, 9.0f}, {60.0f, 38.0f}, "1", 22.0f);
    MakeText(scene, "UpgradeLevelCaption" + n, row, {72.0f, -20.0f}, {60.0f, 24.0f}, "LEVEL",
             12.0f);
    slot.button = MakeButton(
        scene, "UpgradeBuyButton" + n, row, {160.0f, 0.0f}, {112.0f, 60.0f}, "",
        [upgrades, number] {
            // The batch size is read at the press, not when the row is built, so a new choice in
            // the selector applies to the next purchase. A size of one goes through Buy; every
            // other size, kBuyMax included, goes through BuyBatch.
            const auto kind = static_cast<UpgradeController::Kind>(number);
            if (upgrades->BatchSize() == 1)
                upgrades->Buy(kind);
            else
                upgrades->BuyBatch(kind, upgrades->BatchSize());
        },
        kPriceFont);
    // The price is written into the button's own caption, which relies on MakeButton putting its
    // Label on the button's node.
    slot.costText = slot.button->GetNode()->GetComponent<Label>();
    slot.affordableMark = slot.button->GetNode()->AddComponent<Outline>();
    slot.affordableMark->color = UpgradeSlot::kAffordable;
    slot.affordableMark->width = 3.0f;
    // The format and its two numbers travel with the labels, so the description can be worked out
    // again from the slot alone when the level changes.
    slot.descriptionFormat = text.descriptionFormat;
    slot.baseValue = text.baseValue;
    slot.multiplier = text.multiplier;
    return slot;
}

}  // namespace

UpgradeScreen* BuildUpgradeScreen(Scene& scene, Node* screens, UpgradeController* upgrades,
                                  const std::vector<UpgradeRowText>& rows,
                                  std::shared_ptr<TutorialInfo*> info) {
    // MakeScreen points this at the new panel, the parent of everything below.
    Node* panel = nullptr;
    auto* screen = MakeScreen<UpgradeScreen>(scene, screens, "UpgradeScreen", layout::kPanelSize,
                                             panel, *upgrades);
    upgrades->upgradeScreen = screen;
    // The title between the "?" and the gems the epic tab shows.
    MakeText(scene, "UpgradeTitle", panel, {0.0f, kTitleY}, {300.0f, 50.0f}, "Upgrades", 36.0f);
    // Both tabs are stored in the controller because their look depends on which one is showing.
    upgrades->standardButton = MakeButton(
        scene, "UpgradeStandardTab", panel, {-105.0f, -244.0f}, kHalfButton, "Gold",
        [upgrades] { upgrades->SelectStandard(); }, kProgressionButtonFont);
    upgrades->epicButton = MakeButton(
        scene, "UpgradeEpicTab", panel, {105.0f, -244.0f}, kHalfButton, "Epic",
        [upgrades] { upgrades->SelectEpic(); }, kProgressionButtonFont);
    // The gold tab is the one showing at first, so it cannot be pressed and is marked as selected.
    // The hidden gem icon and the hidden epic panel below belong to the same starting state;
    // change them together.
    upgrades->standardButton->interactable = false;
    upgrades->standardButton->selected = true;
    upgrades->epicButton->GetNode()->GetComponent<Image>()->color = Color::FromHex(0x8E6238);
    Node* gems = MakeNode(scene, "UpgradeGemsDisplay", panel, {190.0f, kTitleY}, {48.0f, 48.0f});
    gems->AddComponent<Image>()->sprite = "icon_gem";
    gems->SetActive(false);
    upgrades->gemsDisplay = gems;

    // This panel and the epic one share the same place and size, so just one of them should be
    // active at a time.
    Node* standard = MakeNode(scene, "UpgradeStandardPanel", panel, {0.0f, 0.0f}, {460.0f, 480.0f});
    upgrades->standardPanel = standard;
    Node* forgeItem =
        MakeNode(scene, "UpgradeForgeItem", standard, {-170.0f, -177.0f}, {62.0f, 62.0f});
    // No sprite is set here; the controller receives the image through this pointer.
    upgrades->spawnLevelDisp = forgeItem->AddComponent<Image>();
    MakeBatchSelector(scene, standard, upgrades);
    // The order must match UpgradeController::Kind and the order of the rows, forge 0 to level
    // boost 4. Swapping two entries would make a row show one upgrade and buy another.
    UpgradeSlot* slots[] = {&upgrades->forgeUpgradeSlot, &upgrades->speedUpgradeSlot,
                            &upgrades->gemUpgradeSlot, &upgrades->doubleUpgradeSlot,
                            &upgrades->boostUpgradeSlot};
    // Rows of height 76 stand 82 apart, centred from y -105 to 223. The last one ends at 261,
    // above the close button's top edge at 278.
    for (int i = 0; i < 5; ++i) {
        // A list shorter than five gives blank rows instead of a read past its end.
        const UpgradeRowText text = i < static_cast<int>(rows.size()) ? rows[i] : UpgradeRowText{};
        *slots[i] = MakeUpgradeRow(scene, standard, i, -105.0f + i * 82.0f, text, upgrades);
    }

    Node* epic = MakeNode(scene, "UpgradeEpicPanel", panel, {0.0f, 0.0f}, {460.0f, 480.0f});
    MakeText(scene, "UpgradeEpicText", epic, {0.0f, -188.0f}, {420.0f, 28.0f},
             "Gems buy upgrades and instant gold.", 15.0f);
    // Hidden only after its text has been added, to match the gold tab being selected first.
    epic->SetActive(false);
    upgrades->epicPanel = epic;
    // The information button explains the tab that is showing.
    MakeButton(
        scene, "UpgradeInfoButton", panel, {-200.0f, kTitleY}, {44.0f, 44.0f}, "?",
        [upgrades, info] {
            // The outer pointer is the shared cell, the inner one the tutorial. The inner one
            // stays null until the feature's Finish stores it, and a press before then does
            // nothing. The callback holds a share of the cell, which keeps it alive as long as the
            // button.
            if (*info)
                (*info)->OpenPopup(
                    upgrades->epicPanel && upgrades->epicPanel->ActiveSelf() ? "epic" : "upgrades");
        },
        kProgressionButtonFont);
    MakeButton(
        scene, "UpgradeCloseButton", panel, {0.0f, kCloseY}, kHalfButton, "Close",
        [screen] { screen->Close(); }, kProgressionButtonFont);
    return screen;
}

// ---- Shops screen ----

ShopsScreen* BuildShopsScreen(Scene& scene, Node* screens, MergeManager& board,
                              CurrencyController& currency, UnlockCelebration* celebration) {
    Node* panel = nullptr;
    auto* shops = MakeScreen<ShopsScreen>(scene, screens, "ShopsScreen", layout::kPanelSize, panel,
                                          board, currency, celebration);
    MakeText(scene, "ShopsTitle", panel, {0.0f, kTitleY}, {400.0f, 50.0f}, "Smithies", 36.0f);
    // Buttons are made for the smithies listed at this moment; one added to the board later would
    // get none.
    const std::vector<Smithy>& smithies = board.GetSmithies();
    constexpr Vec2 kShopButton{210.0f, 80.0f};
    for (size_t i = 0; i < smithies.size(); ++i) {
        const std::string n = std::to_string(i);
        // Two columns filled row by row: even indices go left, odd ones right, and the integer
        // division gives the row. Index 3 lands at x 110 and y -235 + 1 * 92 = -143.
        const Vec2 at{i % 2 == 0 ? -110.0f : 110.0f, -235.0f + static_cast<float>(i / 2) * 92.0f};
        const int index = static_cast<int>(i);
        ShopSelection entry;
        // The name beside the padlock of a closed smithy, on two lines when the text is large.
        entry.selection = MakeButton(
            scene, "ShopButton" + n, panel, at, kShopButton, "",
            [shops, index] { shops->Setup(index); }, kProgressionButtonFont);
        // Shifted left to make room for the padlock: the text area ends at x 68, about where the
        // padlock begins at 105 - 24 - 14 = 67.
        MakeText(scene, "ShopButtonName" + n, entry.selection->GetNode(), {-15.0f, 0.0f},
                 {166.0f, 74.0f}, smithies[i].displayName, 20.0f);
        entry.highlight = entry.selection->GetNode()->AddComponent<Outline>();
        // The first smithy is highlighted until another is chosen.
        entry.highlight->visible = i == 0;
        Node* locked = MakeNode(scene, "ShopLocked" + n, entry.selection->GetNode(), {0.0f, 0.0f},
                                kShopButton);
        auto* shade = locked->AddComponent<Image>();
        shade->color = kLockedShade;
        shade->cornerRadius = 14.0f;
        // The padlock keeps its own proportions rather than stretching over the button.
        MakeNode(scene, "ShopPadlock" + n, locked, {kShopButton.x / 2 - 24.0f, 0.0f},
                 {28.0f, 28.0f})
            ->AddComponent<Image>()
            ->sprite = "lock";
        // The shade and the padlock both hang under this node, so switching it off opens the look
        // of the button in one step.
        entry.lockedOverlay = locked;
        // Added last, because the list receives the entry as filled so far. The position in the
        // list equals the smithy's index, the number the button passes to Setup.
        shops->shopSelections.push_back(entry);
    }

    // What a closed smithy needs: the item and the gold, each with its bar.
    Node* goal = MakeNode(scene, "ShopGoal", panel, {0.0f, 10.0f}, {440.0f, 130.0f});
    // The texts and bars are children of this block, so they are shown and hidden together; it
    // starts hidden.
    shops->goalBlock = goal;
    shops->goalItem =
        MakeText(scene, "ShopGoalItem", goal, {0.0f, -56.0f}, {430.0f, 62.0f}, "", 17.0f);
    auto* itemBar = MakeNode(scene, "ShopGoalItemBar", goal, {0.0f, -16.0f}, {380.0f, 14.0f});
    shops->itemProgress = itemBar->AddComponent<ProgressBar>();
    shops->goalGold =
        MakeText(scene, "ShopGoalGold", goal, {0.0f, 12.0f}, {430.0f, 32.0f}, "", 17.0f);
    auto* goldBar = MakeNode(scene, "ShopGoalGoldBar", goal, {0.0f, 40.0f}, {380.0f, 14.0f});
    shops->goldProgress = goldBar->AddComponent<ProgressBar>();
    shops->goldProgress->fillColor = Color::FromHex(0xF2C230);
    goal->SetActive(false);
    shops->message =
        MakeText(scene, "ShopMessage", panel, {0.0f, 95.0f}, {440.0f, 30.0f}, "", 18.0f);
    shops->message->color = Color::FromHex(0xFFE27A);

    // What the smithy earns, one line under another: "EARNING", the gold, "PER SECOND".
    Node* info = MakeNode(scene, "ShopEarningCost", panel, {0.0f, 160.0f}, {300.0f, 102.0f});
    // The layout places the children, which is why they are created with an empty position. Three
    // cells of 34 add up to the node's height of 102.
    auto* layoutGroup = info->AddComponent<LayoutGroup>();
    layoutGroup->direction = LayoutGroup::Direction::Vertical;
    layoutGroup->cellSize = {300.0f, 34.0f};
    layoutGroup->spacing = 0.0f;
    shops->earningCostTransform = layoutGroup;
    // The node is kept, not the label, since this caption's words are set once here.
    shops->earningText =
        MakeText(scene, "ShopEarningText", info, {}, {300.0f, 30.0f}, "EARNING", 17.0f)->GetNode();
    // The amount keeps its letters style; the coin says it is gold, not a time.
    Node* amount = MakeNode(scene, "ShopCostEarnings", info, {}, {300.0f, 34.0f});
    // The amount node is one cell of the layout, so the coin and the number inside it keep fixed
    // offsets: the coin ends at x -48 and the text starts at -46.
    MakeNode(scene, "ShopCostGoldIcon", amount, {-62.0f, 0.0f}, {28.0f, 28.0f})
        ->AddComponent<Image>()
        ->sprite = "icon_gold";
    shops->costEarnings = MakeText(scene, "ShopCostEarningsText", amount, {42.0f, 0.0f},
                                   {176.0f, 34.0f}, "", 24.0f, TextAlign::Left);
    shops->costEarnings->bold = true;
    shops->perSecond = MakeText(scene, "ShopPerSecond", info, {}, {300.0f, 30.0f}, "", 17.0f);
    // Unlike the smithy buttons, Enter and Unlock pass no index; they depend on the choice the
    // shops screen already holds.
    shops->enterShop = MakeButton(
        scene, "ShopEnterButton", panel, {-105.0f, 244.0f}, kHalfButton, "Enter",
        [shops] { shops->EnterShop(); }, kProgressionButtonFont);
    shops->unlock = MakeButton(
        scene, "ShopUnlockButton", panel, {105.0f, 244.0f}, kHalfButton, "Unlock",
        [shops] { shops->Unlock(); }, kProgressionButtonFont);
    MakeButton(
        scene, "ShopsCloseButton", panel, {0.0f, kCloseY}, kHalfButton, "Close",
        [shops] { shops->Close(); }, kProgressionButtonFont);
    return shops;
}

// ---- Away screen ----

UIScreen* BuildAwayScreen(Scene& scene, Node* screens, TimeSinceAwayHandler* away,
                          const MergeManager& board) {
    Node* panel = nullptr;
    auto* screen =
        MakeScreen<AwayScreen>(scene, screens, "AwayScreen", {440.0f, 510.0f}, panel, *away);
    // Gives the handler its way back to the screen, as the screen already received the handler.
    away->screen = screen;
    MakeText(scene, "AwayTitle", panel, {0.0f, -215.0f}, {400.0f, 50.0f}, "Welcome back!", 34.0f);
    // How long, at what rate and up to what cap: what the amount below is made of.
    panel->AddComponent<AwaySummary>(board)->text =
        MakeText(scene, "AwaySummary", panel, {0.0f, -140.0f}, {400.0f, 90.0f}, "", 16.0f);
    away->displayText =
        MakeText(scene, "AwayDisplayText", panel, {0.0f, -55.0f}, {400.0f, 76.0f}, "", 21.0f);
    Node* amount = MakeNode(scene, "AwayAmount", panel, {0.0f, 22.0f}, {400.0f, 64.0f});
    // The coin and the amount stand side by side, placed by this layout and not by positions of
    // their own.
    auto* amountLayout = amount->AddComponent<LayoutGroup>();
    amountLayout->direction = LayoutGroup::Direction::Horizontal;
    amountLayout->cellSize = {150.0f, 60.0f};
    amountLayout->spacing = 0.0f;
    away->currencyDisp = amountLayout;
    MakeNode(scene, "AwayGoldIcon", amount, {}, {56.0f, 56.0f})->AddComponent<Image>()->sprite =
        "icon_gold";
    away->earnedText =
        MakeText(scene, "AwayAmountLabel", amount, {}, {220.0f, 60.0f}, "", 34.0f, TextAlign::Left);
    away->earnedText->bold = true;
    away->doubleButton = MakeButton(
        scene, "AwayDoubleButton", panel, {0.0f, 100.0f}, {340.0f, 64.0f}, "Watch a video: x2",
        [away] { away->DoubleUp(); }, 22.0f);
    // The offer starts hidden, and the handler has the pointer to bring it up. The collect button
    // is not stored anywhere, as it needs no change.
    away->doubleButton->GetNode()->SetActive(false);
    MakeButton(
        scene, "AwayCollectButton", panel, {0.0f, 180.0f}, kHalfButton, "Collect",
        [away] { away->Collect(); }, kProgressionButtonFont);
    return screen;
}

}  // namespace yr
