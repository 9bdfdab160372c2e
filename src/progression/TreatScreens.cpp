/*
 * Builds the treat screen with its detail pop-up, and the slot menu with its upgrade confirmation.
 * The functions here only lay out widgets, store pointers to them in RuneSelectionMenu or
 * SlotMenu, and bind the buttons to those menus' methods; what the widgets show later is up to the
 * menus. The treat screen has to be built first, because the slot menu takes a pointer to it. Both
 * screens and the pop-up draw their treats with the same tile, made by MakeRuneTile().
 */
#include "progression/TreatScreens.h"

#include <string>

#include "platform/Outline.h"
#include "platform/lang/Translator.h"
#include "progression/RuneManager.h"
#include "progression/RuneSelectionMenu.h"
#include "progression/RuneSlot.h"
#include "progression/SlotMenu.h"
#include "progression/TreatWrapper.h"
#include "shell/WidgetFactory.h"

namespace yr {
namespace {

using namespace widgets;

constexpr Vec2 kHalfButton{190.0f, 64.0f};
// Two of these, centred at -108 and 108, span -210 to -6 and 6 to 210, just inside the slot menu's
// 440-wide panel.
constexpr Vec2 kSlotButton{204.0f, 64.0f};
constexpr float kTile = 80.0f;
constexpr float kTilePitch = 88.0f;
constexpr Color kNotice{1.0f, 0.7f, 0.35f, 1.0f};
// Indexed by the RuneEffect value, so the order must match that enum, and kRuneEffectCount must
// not exceed the number of names here.
const char* const kEffectNames[] = {TrMark("Earnings"), TrMark("Haste"), TrMark("Fortune")};

// A tile: a frame that takes the tap, the tinted symbol inside a holder that an empty tile
// hides, and the count under the symbol.
RuneSlot* MakeRuneTile(Scene& scene, const RuneManager& runes, const std::string& name,
                       Node* parent, Vec2 at, float side, std::function<void()> onTap,
                       bool withCount) {
    Button* button = MakeButton(scene, name, parent, at, {side, side}, "", std::move(onTap));
    Node* node = button->GetNode();
    node->GetComponent<Image>()->sprite = "row";
    auto* tile = node->AddComponent<RuneSlot>(runes);
    tile->outline = node->AddComponent<Outline>();
    tile->background = MakeNode(scene, name + "Back", node, {0.0f, 0.0f}, {side, side});
    // The symbol shrinks and moves up to make room for the count. On an 80 tile it is 49.6 high
    // and centred at -10.4, so it ends at 14.4; the count, 22.4 high and centred at 26.4, starts
    // at 15.2.
    const float symbolSide = withCount ? side * 0.62f : side * 0.78f;
    Image* symbol =
        MakePicture(scene, name + "Symbol", tile->background,
                    {0.0f, withCount ? -side * 0.13f : -3.0f}, {symbolSide, symbolSide}, "");
    // The symbol is a child of the background holder, so hiding the holder hides it too, while the
    // frame and the count belong to the button's node and stay.
    tile->foreground = symbol;
    tile->wrapper = symbol->GetNode()->AddComponent<TreatWrapper>(runes);
    // Without a count, countText is not assigned here, so code that writes it has to allow for
    // tiles of that kind.
    if (withCount) {
        tile->countText = MakeText(scene, name + "Count", node, {0.0f, side * 0.33f},
                                   {side - 12.0f, side * 0.28f}, "0", 15.0f);
        tile->countText->bold = true;
    }
    return tile;
}

// Builds the detail pop-up of one treat: its tile, name, effect, number held and crafting cost,
// with the buttons to craft, assign and close. It reads the rune manager from the menu, so
// menu->runeManager must already be set. The pop-up starts hidden and lies under the screen's
// node, so its shade can cover the whole canvas.
void BuildTreatPopup(Scene& scene, Node* screen, RuneSelectionMenu* menu) {
    const RuneManager& runes = *menu->runeManager;
    Node* popup = MakeNode(scene, "TreatPopup", screen, {0.0f, 0.0f}, kCanvas);
    popup->z = 10.0f;
    Node* shade = MakeNode(scene, "TreatPopupBackdrop", popup, {0.0f, 0.0f}, kCanvas);
    // Stops taps beside the panel from reaching the tiles and buttons of the treat screen below.
    shade->raycastTarget = true;
    shade->AddComponent<Image>()->color = kBackdrop;
    Node* panel = MakeNode(scene, "TreatPopupPanel", popup, {0.0f, 0.0f}, {420.0f, 540.0f});
    panel->raycastTarget = true;
    panel->AddComponent<Image>()->sprite = "panel";
    menu->popupObject = popup;
    // Shown for its picture only: the empty callback makes a tap on it do nothing.
    menu->popupDisplay = MakeRuneTile(
        scene, runes, "TreatPopupRune", panel, {0.0f, -190.0f}, 110.0f, [] {}, false);
    // The name may take two lines, well inside the panel's rim.
    menu->popupNameText =
        MakeText(scene, "TreatPopupName", panel, {0.0f, -90.0f}, {390.0f, 84.0f}, "", 19.0f);
    menu->popupNameText->bold = true;
    menu->popupDescText =
        MakeText(scene, "TreatPopupDescription", panel, {0.0f, -25.0f}, {370.0f, 36.0f}, "", 22.0f);
    MakeText(scene, "TreatPopupHeldCaption", panel, {-70.0f, 20.0f}, {130.0f, 36.0f}, "HELD",
             18.0f);
    menu->popupCountText =
        MakeText(scene, "TreatPopupCount", panel, {60.0f, 20.0f}, {120.0f, 40.0f}, "0", 24.0f);
    MakeText(scene, "TreatPopupCostCaption", panel, {-120.0f, 72.0f}, {130.0f, 36.0f}, "CRAFT",
             18.0f);
    menu->costDisplay = MakeRuneTile(
        scene, runes, "TreatPopupCostRune", panel, {-20.0f, 72.0f}, 50.0f, [] {}, false);
    // Sits on the same spot as the cost tile, (-20, 72), since a cost is shown either as a treat
    // or as gems; with both visible they would overlap.
    menu->gemIcon =
        MakePicture(scene, "TreatPopupGem", panel, {-20.0f, 72.0f}, {40.0f, 40.0f}, "icon_gem")
            ->GetNode();
    menu->popupCostText =
        MakeText(scene, "TreatPopupCost", panel, {50.0f, 72.0f}, {80.0f, 40.0f}, "25", 24.0f);
    menu->popupCraftButton = MakeButton(scene, "TreatCraftButton", panel, {-100.0f, 145.0f},
                                        {170.0f, 60.0f}, "Craft", [menu] { menu->Craft(); });
    menu->popupAssignButton = MakeButton(scene, "TreatAssignButton", panel, {100.0f, 145.0f},
                                         {170.0f, 60.0f}, "Assign", [menu] { menu->Assign(); });
    MakeButton(scene, "TreatPopupCloseButton", panel, {0.0f, 218.0f}, {170.0f, 56.0f}, "Close",
               [menu] { menu->ClosePopup(); });
    popup->SetActive(false);
}

}  // namespace

// Lays out one row per effect and one tile per tier, then the buttons and the pop-up. A tap on a
// tile passes its effect and tier to SelectRune().
RuneSelectionMenu* BuildTreatScreen(Scene& scene, Node* screens, RuneManager& runes,
                                    MergeManager& board) {
    Node* panel = nullptr;
    auto* menu = MakeScreen<RuneSelectionMenu>(scene, screens, "TreatScreen", layout::kPanelSize,
                                               panel, runes, board);
    MakeText(scene, "TreatTitle", panel, {0.0f, -310.0f}, {400.0f, 50.0f}, "Treats", 36.0f);
    for (int e = 0; e < kRuneEffectCount; ++e) {
        // Rows are 150 apart: the titles of effects 0, 1 and 2 sit at -245, -95 and 55, and their
        // tiles 62 lower, at -183, -33 and 117.
        const float y = -245.0f + e * 150.0f;
        MakeText(scene, std::string("TreatRowTitle") + std::to_string(e), panel, {0.0f, y},
                 {420.0f, 36.0f}, kEffectNames[e], 22.0f);
        for (int t = 0; t < kTierCount; ++t) {
            // Effect 1 with tier 2 gives "TreatTile12"; the names stay unique as long as both
            // numbers have one digit.
            const std::string name = "TreatTile" + std::to_string(e) + std::to_string(t);
            RuneSlot* tile = nullptr;
            // Tier 2 is in the middle: (t - 2) * 88 puts tier 0 at -176 and tier 2 at 0. Tiles 80
            // wide leave a gap of 8.
            tile = MakeRuneTile(
                scene, runes, name, panel, {(t - 2) * kTilePitch, y + 62.0f}, kTile,
                [menu, e, t] {
                    menu->SelectRune(static_cast<RuneEffect>(e), static_cast<Tier>(t));
                },
                true);
            // The tile carries the same pair its callback captured, so what it shows and what a
            // tap selects stay in agreement.
            tile->effect = static_cast<RuneEffect>(e);
            tile->tier = static_cast<Tier>(t);
            // Pushed row by row, so the tile of effect e and tier t is at index e * kTierCount +
            // t.
            menu->runeSlots.push_back(tile);
        }
    }
    // Shares its place and size with the "Get more" button below, so the menu should show only one
    // of the two at a time.
    menu->noneButton = MakeButton(scene, "TreatNoneButton", panel, {-110.0f, 270.0f}, kHalfButton,
                                  "Take off", [menu] { menu->EquipNone(); });
    // How to get more treats, told in a pop-up of its own.
    menu->moreButton = MakeButton(scene, "TreatMoreButton", panel, {-110.0f, 270.0f}, kHalfButton,
                                  "Get more", [menu] { menu->ShowMore(); });
    MakeButton(scene, "TreatCloseButton", panel, {110.0f, 270.0f}, kHalfButton, "Close",
               [menu] { menu->Close(); });
    BuildTreatPopup(scene, menu->GetNode(), menu);
    return menu;
}

namespace {

// A screen of its own beside the slot menu, not a child of it, so Cancel closes only this question
// and leaves the slot menu as it is. The cost label starts blank and is handed to the menu
// together with the confirm button.
UIScreen* BuildUpgradeConfirmation(Scene& scene, Node* screens, SlotMenu* menu) {
    Node* panel = nullptr;
    auto* screen =
        MakeScreen<UIScreen>(scene, screens, "SlotUpgradeScreen", {420.0f, 360.0f}, panel);
    MakeText(scene, "SlotUpgradeText", panel, {0.0f, -95.0f}, {380.0f, 110.0f},
             "Upgrade this slot to open another treat position?", 20.0f);
    MakePicture(scene, "SlotUpgradeGem", panel, {-45.0f, 20.0f}, {44.0f, 44.0f}, "icon_gem");
    menu->upgradeCostText = MakeText(scene, "SlotUpgradeCost", panel, {45.0f, 20.0f},
                                     {120.0f, 50.0f}, "", 30.0f, TextAlign::Left);
    menu->upgradeCostText->bold = true;
    menu->upgradeButton = MakeButton(scene, "SlotUpgradeConfirmButton", panel, {-95.0f, 110.0f},
                                     {170.0f, 60.0f}, "Upgrade", [menu] { menu->UpgradeSlot(); });
    MakeButton(scene, "SlotUpgradeCancelButton", panel, {95.0f, 110.0f}, {170.0f, 60.0f}, "Cancel",
               [screen] { screen->Close(); });
    return screen;
}

}  // namespace

// Builds the menu of a single slot, which is reused for whichever slot is selected. Widgets that
// depend on the slot are stored in the menu's fields, and the notice and the "MAX LEVEL" label
// start hidden.
SlotMenu* BuildSlotMenu(Scene& scene, Node* screens, RuneSelectionMenu* treats, MergeManager& board,
                        CurrencyController& currency, const RuneManager& runes) {
    Node* panel = nullptr;
    auto* menu = MakeScreen<SlotMenu>(scene, screens, "SlotMenu", {440.0f, 660.0f}, panel, board,
                                      currency, runes);
    // Below the screens it opens (delete, treats, upgrade), whichever was built first.
    menu->GetNode()->z = -1.0f;
    menu->runeMenu = treats;
    menu->nameText =
        MakeText(scene, "SlotMenuName", panel, {0.0f, -290.0f}, {400.0f, 44.0f}, "", 30.0f);
    menu->nameText->bold = true;
    Node* picture = MakeNode(scene, "SlotMenuItem", panel, {0.0f, -185.0f}, {150.0f, 150.0f});
    // The holder node and the picture in it are stored separately, so the menu can hide the whole
    // item or change just its image.
    menu->displayImage = picture;
    menu->display =
        MakePicture(scene, "SlotMenuItemPicture", picture, {0.0f, 0.0f}, {150.0f, 150.0f}, "");
    menu->deleteNotification = MakeMarker(scene, "SlotMenuAppendixBadge", panel, {70.0f, -250.0f},
                                          {30.0f, 30.0f}, "badge_appendix");
    Label* notice =
        MakeText(scene, "SlotMenuAppendixNotice", panel, {0.0f, -92.0f}, {400.0f, 40.0f},
                 "This item can no longer merge: delete it to make room.", 17.0f);
    notice->color = kNotice;
    notice->GetNode()->SetActive(false);
    menu->deleteNotice = notice->GetNode();
    MakeText(scene, "SlotMenuTreatsCaption", panel, {0.0f, -55.0f}, {400.0f, 30.0f}, "TREATS",
             20.0f);
    // Positions 0, 1 and 2 land at -95, 0 and 95. The callback captures i by value, because the
    // loop variable is gone by the time of a tap, and passes it to SelectRune() as the rune
    // position.
    for (int i = 0; i < CenterToObject::kRunePositions; ++i)
        menu->runeSlots[i] = MakeRuneTile(
            scene, runes, "SlotMenuRune" + std::to_string(i), panel,
            {(i - 1) * SlotMenu::kRunePitch, 5.0f}, kTile, [menu, i] { menu->SelectRune(i); },
            false);
    menu->runeText = MakeText(scene, "SlotMenuTreatText", panel, {0.0f, 92.0f}, {400.0f, 80.0f},
                              SlotMenu::kNoneHeld, 18.0f);
    menu->upgradeOpen = MakeButton(
        scene, "SlotMenuUpgradeButton", panel, {-108.0f, 175.0f}, kSlotButton, "Upgrade slot",
        [menu] { menu->OpenUpgradeMenu(); }, 19.0f);
    // Takes exactly the place and size of the upgrade button, so it can stand in for it; the two
    // are meant to be shown one at a time.
    Label* max = MakeText(scene, "SlotMenuUpgradeMax", panel, {-108.0f, 175.0f}, kSlotButton,
                          "MAX LEVEL", 20.0f);
    max->bold = true;
    max->GetNode()->SetActive(false);
    menu->upgradeMax = max->GetNode();
    menu->deleteButton = MakeButton(
        scene, "SlotMenuDeleteButton", panel, {108.0f, 175.0f}, kSlotButton, "Delete item",
        [menu] { menu->DeleteItem(); }, 19.0f);
    MakeButton(scene, "SlotMenuCloseButton", panel, {0.0f, 270.0f}, kHalfButton, "Close",
               [menu] { menu->Close(); });
    // Comes after the menu exists, because it stores its cost label and confirm button in the
    // menu.
    menu->upgradeScreen = BuildUpgradeConfirmation(scene, screens, menu);
    return menu;
}

}  // namespace yr
