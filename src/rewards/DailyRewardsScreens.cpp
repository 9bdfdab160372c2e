/*
 * Builds the node trees of the wheel, calendar and achievement screens and wires them in both
 * directions: button listeners call the manager, and widget pointers are stored in the manager so
 * that it can fill them later. That is why many texts and pictures start out blank. The wheel and
 * calendar builders loop over their manager's list, which must be filled beforehand, while the
 * achievements screen leaves behind a function that makes rows on demand. Offsets are relative to
 * the parent, with y growing downward. Listeners hold plain pointers, so managers and screens must
 * outlive the buttons.
 */
#include "rewards/DailyRewardsScreens.h"

#include <string>

#include "foundation/CurrencyController.h"
#include "platform/LayoutGroup.h"
#include "platform/Outline.h"
#include "platform/lang/Translator.h"
#include "rewards/AchievementController.h"
#include "rewards/AchievementSlot.h"
#include "rewards/DailyReward.h"
#include "rewards/DailyRewardTile.h"
#include "rewards/SpinWheel.h"
#include "rewards/WheelRewardScreen.h"
#include "shell/WidgetFactory.h"

namespace yr {

namespace {

using namespace widgets;

// Narrow enough for two side by side: with centres at -105 and 105 they are 210 apart, which
// leaves a gap of 20.
constexpr Vec2 kHalfButton{190.0f, 64.0f};
constexpr float kTitleY = -310.0f;
constexpr float kCloseY = 310.0f;
constexpr float kFont = 24.0f;
constexpr Color kGreyShade{0.0f, 0.0f, 0.0f, 0.5f};
const Color kGold = Color::FromHex(0xFFD46A);
// Shared by the tile, its grey shade and the grid cell, so that the three keep the same size.
constexpr Vec2 kDayTile{105.0f, 132.0f};

// Makes an invisible sheet over the whole canvas that catches taps while it is active. It starts
// inactive, and the wheel receives it as inputBlock.
Node* BuildInputBlock(Scene& scene, Node* screen) {
    Node* block = MakeNode(scene, "SpinInputBlock", screen, {0.0f, 0.0f}, kCanvas);
    block->raycastTarget = true;
    block->z = 1.0f;
    block->AddComponent<Image>()->color = Color::Clear();
    block->SetActive(false);
    return block;
}

// The prize's title, picture and description are created blank, since the sector is not known yet;
// the wheel gets pointers to them.
void BuildRewardPopup(Scene& scene, Node* screens, SpinWheel* wheel) {
    // MakeScreen sets this pointer, and the widgets below hang from it, so that call has to come
    // first.
    Node* panel = nullptr;
    auto* popup = MakeScreen<WheelRewardScreen>(scene, screens, "WheelRewardScreen",
                                                {420.0f, 440.0f}, panel, *wheel);
    wheel->rewardScreen = popup;
    MakeText(scene, "WheelRewardHeading", panel, {0.0f, -180.0f}, {380.0f, 40.0f}, "You won",
             26.0f);
    wheel->titleText =
        MakeText(scene, "WheelRewardTitle", panel, {0.0f, -132.0f}, {380.0f, 50.0f}, "", 30.0f);
    wheel->titleText->bold = true;
    wheel->displayImage =
        MakePicture(scene, "WheelRewardImage", panel, {0.0f, -35.0f}, {120.0f, 120.0f}, "");
    wheel->descriptionText =
        MakeText(scene, "WheelRewardDescription", panel, {0.0f, 72.0f}, {380.0f, 84.0f}, "", 21.0f);
    MakeButton(scene, "WheelClaimButton", panel, {0.0f, 160.0f}, kHalfButton, "Claim",
               [wheel] { wheel->Claim(); });
}

}  // namespace

UIScreen* BuildWheelScreen(Scene& scene, Node* screens, SpinWheel* wheel) {
    Node* panel = nullptr;
    auto* screen =
        MakeScreen<UIScreen>(scene, screens, "SpinWheelScreen", layout::kPanelSize, panel);
    wheel->mainScreen = screen;
    MakeText(scene, "SpinWheelTitle", panel, {0.0f, kTitleY}, {400.0f, 50.0f}, "Spin the wheel",
             36.0f);
    constexpr float kWheelY = -40.0f;
    constexpr float kWheelSize = 360.0f;
    // The sector icons become children of this node, so they move and turn with it.
    wheel->wheel = MakePicture(scene, "Wheel", panel, {0.0f, kWheelY}, {kWheelSize, kWheelSize},
                               "reward/wheel")
                       ->GetNode();
    // 360 * 0.29 is 104.4, well inside the wheel's radius of 180.
    wheel->iconRadius = kWheelSize * 0.29f;
    // Each sector's picture with how much it gives under it.
    for (size_t i = 0; i < wheel->rewards.size(); ++i) {
        Image* icon = MakePicture(scene, "WheelSector" + std::to_string(i), wheel->wheel, {},
                                  {44.0f, 44.0f}, wheel->rewards[i].image);
        Label* amount = MakeText(scene, "WheelSectorAmount" + std::to_string(i), icon->GetNode(),
                                 {0.0f, 30.0f}, {56.0f, 24.0f}, wheel->rewards[i].amount, 15.0f);
        amount->bold = true;
        // Pushed in sector order, so sectorIcons[i] belongs to rewards[i].
        wheel->sectorIcons.push_back(icon->GetNode());
    }
    // The centre lies at -40 - 180 + 2 = -218, just inside the wheel's top edge at -220. The
    // pointer hangs from the panel and not from the wheel, so turning the wheel leaves it in
    // place.
    wheel->pointer =
        MakePicture(scene, "WheelPointer", panel, {0.0f, kWheelY - kWheelSize / 2 + 2.0f},
                    {44.0f, 60.0f}, "reward/pointer")
            ->GetNode();
    wheel->freeSpin = MakeButton(
        scene, "FreeSpinButton", panel, {-105.0f, 205.0f}, kHalfButton, "Free spin",
        [wheel] { wheel->FreeSpin(); }, 22.0f);
    wheel->freeSpins =
        MakeText(scene, "FreeSpinCount", panel, {0.0f, 254.0f}, {420.0f, 30.0f}, "", 17.0f);
    wheel->freeSpins->color = kGold;
    // The price beside its gem, clear of each other.
    wheel->spinButton = MakeButton(
        scene, "BuySpinButton", panel, {105.0f, 205.0f}, kHalfButton, "",
        [wheel] { wheel->BuySpin(); }, 22.0f);
    // The text spans -83 to 47 and the gem 52 to 80, both within the button's half width of 95.
    // The 20 is plain text, so a change of price has to be made here too.
    MakeText(scene, "BuySpinText", wheel->spinButton->GetNode(), {-18.0f, 0.0f}, {130.0f, 44.0f},
             "Spin 20", 22.0f);
    MakePicture(scene, "BuySpinGem", wheel->spinButton->GetNode(), {66.0f, 0.0f}, {28.0f, 28.0f},
                "icon/gem");
    MakeButton(
        scene, "SpinWheelCloseButton", panel, {0.0f, kCloseY}, kHalfButton, "Close",
        [screen] { screen->Close(); }, kFont);
    // Hung from the screen and not from the panel, as it has to cover the buttons and everything
    // around them.
    wheel->inputBlock = BuildInputBlock(scene, screen->GetNode());
    BuildRewardPopup(scene, screens, wheel);
    return screen;
}

// ---- Daily reward ----

namespace {

// A day: its number, the reward's picture (ticked once claimed) and what it is.
DailyRewardTile* MakeDayTile(Scene& scene, Node* grid, int day, DailyReward* daily) {
    const std::string n = std::to_string(day);
    Node* node = MakeNode(scene, "DailyTile" + n, grid, {}, kDayTile);
    node->raycastTarget = true;
    node->AddComponent<Image>()->sprite = "row";
    auto* tile = node->AddComponent<DailyRewardTile>();
    // The button sits on the tile's own node, so a tap anywhere on the tile selects it.
    node->AddComponent<Button>()->AddListener([tile] { tile->Select(); });
    tile->outline = node->AddComponent<Outline>();
    tile->glow =
        MakeMarker(scene, "DailyTileGlow" + n, node, {0.0f, -12.0f}, {84.0f, 84.0f}, "ui/glow");
    auto* dayLabel =
        MakeText(scene, "DailyTileDay" + n, node, {0.0f, -49.0f}, {92.0f, 26.0f}, "", 15.0f);
    // Translated and filled in once, here. DailyRewardTile::Initialise leaves this label alone
    // because a tile keeps its day.
    dayLabel->text = Tr("Day {0}", day + 1);
    dayLabel->bold = true;
    tile->icon = MakePicture(scene, "DailyTileIcon" + n, node, {0.0f, -12.0f}, {46.0f, 46.0f}, "");
    tile->titleText =
        MakeText(scene, "DailyTileTitle" + n, node, {0.0f, 39.0f}, {99.0f, 44.0f}, "", 12.0f);
    Node* grey = MakeNode(scene, "DailyTileGrey" + n, node, {}, kDayTile);
    grey->AddComponent<Image>()->color = kGreyShade;
    tile->grey = grey;
    tile->checkmark = MakeMarker(scene, "DailyTileCheck" + n, node, {0.0f, -12.0f}, {40.0f, 40.0f},
                                 "reward/check");
    // RefreshTiles sets these two again with the same values. Having them from the start lets a
    // tap reach the right pop-up even before the first refresh.
    tile->controllerRef = daily;
    tile->index = day;
    return tile;
}

// The pop-up is a plain node inside the daily screen, not a screen of its own, so DailyReward
// shows and hides it with SetActive.
void BuildDayPopup(Scene& scene, Node* screen, DailyReward* daily) {
    Node* popup = MakeNode(scene, "DailyPopup", screen, {0.0f, 0.0f}, kCanvas);
    popup->z = 1.0f;
    // Backdrop and panel both catch taps, which keeps the tiles underneath from being pressed.
    // Neither has a listener, so a tap beside the panel does not close the pop-up.
    popup->raycastTarget = true;
    popup->AddComponent<Image>()->color = kBackdrop;
    Node* panel = MakeNode(scene, "DailyPopupPanel", popup, {0.0f, 0.0f}, {400.0f, 430.0f});
    panel->raycastTarget = true;
    panel->AddComponent<Image>()->sprite = "panel";
    daily->popupDayText =
        MakeText(scene, "DailyPopupDay", panel, {0.0f, -170.0f}, {360.0f, 40.0f}, "", 28.0f);
    daily->popupDayText->bold = true;
    daily->popupTitle =
        MakeText(scene, "DailyPopupTitle", panel, {0.0f, -125.0f}, {360.0f, 36.0f}, "", 24.0f);
    daily->popupImage =
        MakePicture(scene, "DailyPopupImage", panel, {0.0f, -35.0f}, {110.0f, 110.0f}, "");
    daily->popupDesc =
        MakeText(scene, "DailyPopupDescription", panel, {0.0f, 62.0f}, {360.0f, 76.0f}, "", 20.0f);
    // The node is kept instead of the button, because OpenPopup hides Claim altogether on days
    // that cannot be claimed.
    daily->popupClaim = MakeButton(scene, "DailyPopupClaim", panel, {-95.0f, 160.0f},
                                   {170.0f, 60.0f}, "Claim", [daily] { daily->ClaimSelected(); })
                            ->GetNode();
    MakeButton(scene, "DailyPopupClose", panel, {95.0f, 160.0f}, {170.0f, 60.0f}, "Close",
               [daily] { daily->ClosePopup(); });
    // Stays hidden until OpenPopup has a day to show.
    popup->SetActive(false);
    daily->popupObject = popup;
}

}  // namespace

UIScreen* BuildDailyRewardScreen(Scene& scene, Node* screens, DailyReward* daily) {
    Node* panel = nullptr;
    auto* screen =
        MakeScreen<UIScreen>(scene, screens, "DailyRewardScreen", layout::kPanelSize, panel);
    daily->screen = screen;
    MakeText(scene, "DailyRewardTitle", panel, {0.0f, kTitleY}, {400.0f, 50.0f}, "Daily reward",
             36.0f);
    daily->dayText =
        MakeText(scene, "DailyDayText", panel, {0.0f, -250.0f}, {400.0f, 44.0f}, "", 26.0f);
    // Stands in until ShowClaimButton writes the real day.
    daily->dayText->text = Tr("Day {0}", 1);
    // Holds four columns and two rows: 4 * 105 + 3 * 6 = 438 across and 2 * 132 + 6 = 270 down. A
    // ninth day would need a third row, which is beyond this height.
    Node* grid = MakeNode(scene, "DailyGrid", panel, {0.0f, -10.0f}, {440.0f, 276.0f});
    auto* layoutGroup = grid->AddComponent<LayoutGroup>();
    layoutGroup->direction = LayoutGroup::Direction::Grid;
    layoutGroup->columns = 4;
    layoutGroup->cellSize = kDayTile;
    layoutGroup->spacing = 6.0f;
    for (size_t i = 0; i < daily->allRewards.size(); ++i)
        daily->allTiles.push_back(MakeDayTile(scene, grid, static_cast<int>(i), daily));
    // Runs after the last tile is added, so that the layout takes in all of them.
    layoutGroup->Rebuild();
    daily->claimButton = MakeButton(
        scene, "DailyClaimButton", panel, {-105.0f, kCloseY - 10.0f}, kHalfButton, "Claim",
        [daily] { daily->ClaimToday(); }, kFont);
    // Goes through DailyReward for its click sound, whereas the other two screens' Close buttons
    // close the screen directly.
    MakeButton(
        scene, "DailyCloseButton", panel, {105.0f, kCloseY - 10.0f}, kHalfButton, "Close",
        [daily] { daily->Close(); }, kFont);
    BuildDayPopup(scene, screen->GetNode(), daily);
    return screen;
}

// ---- Achievements ----

namespace {

// Makes one row with blank texts and hands its widgets to the slot. Node names carry the
// achievement's id, so they differ between rows because the content reader refuses duplicate ids.
AchievementSlot* MakeAchievementRow(Scene& scene, Node* parent, const Achievement& achievement,
                                    int stars, const CurrencyController& currency) {
    const std::string& id = achievement.id;
    Node* row = MakeNode(scene, "AchievementRow_" + id, parent, {}, {450.0f, 62.0f});
    row->AddComponent<Image>()->sprite = "row";
    auto* slot = row->AddComponent<AchievementSlot>(currency);
    slot->description = MakeText(scene, "AchievementDescription_" + id, row, {-70.0f, -13.0f},
                                 {290.0f, 26.0f}, "", 17.0f, TextAlign::Left);
    slot->current = MakeText(scene, "AchievementCurrent_" + id, row, {-110.0f, 14.0f},
                             {210.0f, 24.0f}, "", 16.0f, TextAlign::Left);
    // Star i is centred at 20 + 24 * i, so four stars stand at 20, 44, 68 and 92. The last ends at
    // 103, short of the claim button's left edge at 111, and a fifth would run into it.
    for (int i = 0; i < stars; ++i)
        slot->stars.push_back(MakeMarker(scene, "AchievementStar_" + id + std::to_string(i), row,
                                         {20.0f + i * 24.0f, 14.0f}, {22.0f, 22.0f}, "icon/star"));
    slot->claimButton = MakeButton(
        scene, "AchievementClaim_" + id, row, {167.0f, 0.0f}, {112.0f, 50.0f}, "",
        [slot] { slot->Claim(); }, 20.0f);
    slot->claimButton->GetNode()->GetComponent<Label>()->text = "";
    // The amount spans -45 to 17 and the gem 22 to 46, so both fit in the button's 112 width, and
    // the button's own label stays blank to make room.
    slot->reward = MakeText(scene, "AchievementReward_" + id, slot->claimButton->GetNode(),
                            {-14.0f, 0.0f}, {62.0f, 40.0f}, "", 18.0f);
    slot->reward->bold = true;
    MakePicture(scene, "AchievementGem_" + id, slot->claimButton->GetNode(), {34.0f, 0.0f},
                {24.0f, 24.0f}, "icon/gem");
    slot->activeColor = kGold;
    return slot;
}

}  // namespace

UIScreen* BuildAchievementsScreen(Scene& scene, Node* screens, AchievementController* controller) {
    Node* panel = nullptr;
    auto* screen =
        MakeScreen<UIScreen>(scene, screens, "AchievementsScreen", layout::kPanelSize, panel);
    controller->achievementScreen = screen;
    MakeText(scene, "AchievementsTitle", panel, {0.0f, kTitleY}, {400.0f, 50.0f}, "Achievements",
             36.0f);
    // Eight rows fit: 8 * 62 + 7 * 5 = 531 of the 540 height.
    Node* rows = MakeNode(scene, "AchievementRows", panel, {0.0f, -5.0f}, {450.0f, 540.0f});
    auto* layoutGroup = rows->AddComponent<LayoutGroup>();
    layoutGroup->cellSize = {450.0f, 62.0f};
    layoutGroup->spacing = 5.0f;
    controller->parent = rows;
    Scene* s = &scene;
    const CurrencyController* currency = &controller->Currency();
    // The controller keeps this function and can call it after the builder has returned, so it
    // captures copies of the pointers and not references to locals. The scene and the currency
    // controller must outlive it.
    controller->achievementSlotTemplate = [s, currency](Node* parent,
                                                        const Achievement& achievement) {
        // One star per requirement: three requirements give three stars, however many rewards are
        // listed.
        return MakeAchievementRow(*s, parent, achievement,
                                  static_cast<int>(achievement.tierRequirements.size()), *currency);
    };
    MakeButton(
        scene, "AchievementsCloseButton", panel, {0.0f, kCloseY}, kHalfButton, "Close",
        [screen] { screen->Close(); }, kFont);
    return screen;
}

}  // namespace yr
