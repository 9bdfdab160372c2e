/*
 * Lays out the bonus screen and the two status-row badges, and hands the widgets that change later
 * to the bonus manager. BuildBonusScreen makes three offer rows through one helper and stores each
 * row's time label and button in the manager's fields. Clicks go straight back to the manager,
 * while the manager writes into the labels it was given. Opening the screen asks the manager to
 * refresh the offers.
 */
#include "rewards/BonusScreen.h"

#include "foundation/Layout.h"
#include "platform/Outline.h"
#include "platform/ParticleEmitter.h"
#include "platform/lang/Translator.h"
#include "rewards/BonusManager.h"
#include "shell/HudBar.h"
#include "shell/WidgetFactory.h"

namespace yr {

using namespace widgets;

namespace {

constexpr float kFont = 22.0f;
// The rows are placed 144 apart (y of -148, -4 and 140), so this height of 130 leaves a gap of 14;
// a taller row needs new positions in BuildBonusScreen.
constexpr Vec2 kRowSize{440.0f, 130.0f};
constexpr Vec2 kBadgeSize{112.0f, 36.0f};
const Color kBadgeColour = Color::FromHex(0x2A1C14, 0.85f);

// The two widgets of a row that the manager needs afterwards; the rest of the row is not handed
// back.
struct Offer {
    Label* time = nullptr;
    Button* button = nullptr;
};

// A row: the bonus's picture with its time left under it, its name and what it does (`text`,
// as the player reads it, with its numbers in), and the advert's button.
Offer MakeOffer(Scene& scene, Node* panel, const std::string& name, float y,
                const std::string& icon, const std::string& title, const std::string& text,
                std::function<void()> onClick) {
    Node* row = MakeNode(scene, "Bonus" + name + "Row", panel, {0.0f, y}, kRowSize);
    row->AddComponent<Image>()->sprite = "row";
    MakePicture(scene, "Bonus" + name + "Icon", row, {-176.0f, -22.0f}, {56.0f, 56.0f}, icon);
    MakeText(scene, "Bonus" + name + "Title", row, {34.0f, -40.0f}, {340.0f, 34.0f}, title, 22.0f,
             TextAlign::Left);
    // Made empty and then set directly, because `text` arrives finished, with its wording chosen
    // and its numbers filled in.
    MakeText(scene, "Bonus" + name + "Text", row, {34.0f, -8.0f}, {340.0f, 28.0f}, "", 16.0f,
             TextAlign::Left)
        ->text = text;
    Offer offer;
    offer.time =
        MakeText(scene, "Bonus" + name + "Time", row, {-176.0f, 36.0f}, {78.0f, 30.0f}, "", 18.0f);
    offer.button = MakeButton(scene, "Bonus" + name + "Button", row, {88.0f, 34.0f},
                              {236.0f, 48.0f}, "Watch an ad", std::move(onClick), kFont);
    return offer;
}

// Returns the badge's node and hands its label back through `time`, so one call fills two of the
// manager's pointers.
Node* MakeBadge(Scene& scene, Node* parent, const std::string& name, Vec2 at,
                const std::string& icon, Label*& time) {
    Node* badge = MakeNode(scene, name, parent, at, kBadgeSize);
    badge->AddComponent<Image>()->color = kBadgeColour;
    auto* outline = badge->AddComponent<Outline>();
    outline->visible = true;
    outline->width = 2.0f;
    MakePicture(scene, name + "Icon", badge, {-38.0f, 0.0f}, {26.0f, 26.0f}, icon);
    time = MakeText(scene, name + "Text", badge, {14.0f, 0.0f}, {80.0f, 30.0f}, "", 16.0f);
    time->bold = true;
    // Hidden from the start, since no bonus has been reported as running when the badge is built.
    badge->SetActive(false);
    return badge;
}

}  // namespace

// The base class opens the screen first, then the offers are brought up to date; without a manager
// it opens with the rows as they are.
void BonusScreen::Open() {
    UIScreen::Open();
    if (bonuses) bonuses->RefreshOffers();
}

// `bonuses` must not be null and must already hold its settings, as the texts read them here;
// `hud` may be null. The click handlers keep the raw pointers, so manager and screen have to live
// as long as the buttons can be pressed.
BonusScreen* BuildBonusScreen(Scene& scene, Node* screens, HudBar* hud, BonusManager* bonuses) {
    Node* panel = nullptr;
    auto* screen =
        MakeScreen<BonusScreen>(scene, screens, "BonusScreen", layout::kPanelSize, panel);
    screen->bonuses = bonuses;
    bonuses->bonusScreen = screen;
    MakeText(scene, "BonusTitle", panel, {0.0f, -310.0f}, {400.0f, 50.0f}, "Bonuses", 36.0f);
    MakeText(scene, "BonusCaption", panel, {0.0f, -254.0f}, {420.0f, 58.0f},
             "Watch a video for a bonus on this board", 16.0f);

    // The count goes in twice: once to choose singular or plural, once to fill {0}. A fillCount of
    // 12 gives "Up to 12 new items", 1 gives "Up to 1 new item".
    Offer fill = MakeOffer(
        scene, panel, "Fill", -148.0f, "icon_box", "Fill the board",
        TrN("Up to {0} new item", "Up to {0} new items", bonuses->fillCount, bonuses->fillCount),
        [bonuses] { bonuses->Fill(); });
    Offer twice = MakeOffer(scene, panel, "Double", -4.0f, "icon_gold", "Double income",
                            TrN("Income x2 for {0} minute", "Income x2 for {0} minutes",
                                bonuses->doubleMinutes, bonuses->doubleMinutes),
                            [bonuses] { bonuses->Double(); });
    Offer merge = MakeOffer(scene, panel, "AutoMerge", 140.0f, "icon_star", "Auto-merge",
                            Tr("The board merges by itself"), [bonuses] { bonuses->AutoMerge(); });
    bonuses->fillCooldown = fill.time;
    bonuses->fillButton = fill.button;
    bonuses->doubleTime = twice.time;
    bonuses->doubleButton = twice.button;
    bonuses->mergeTime = merge.time;
    bonuses->autoMergeButton = merge.button;
    MakeButton(
        scene, "BonusCloseButton", panel, {0.0f, 310.0f}, {190.0f, 56.0f}, "Close",
        [screen] { screen->Close(); }, kFont);

    if (hud) {
        // In the status row, after the notices: what runs and for how long.
        Node* row = hud->StatusRowNode();
        bonuses->doubleNotification =
            MakeBadge(scene, row, "DoubleBadge", {}, "icon_gold", bonuses->doubleNotText);
        bonuses->mergeNotification =
            MakeBadge(scene, row, "AutoMergeBadge", {}, "icon_star", bonuses->mergeNotText);
        hud->AddToStatusRow(StatusRow::kBonuses, bonuses->doubleNotification,
                            StatusRow::Place::Left);
        hud->AddToStatusRow(StatusRow::kBonuses + 1, bonuses->mergeNotification,
                            StatusRow::Place::Left);
        // The burst sits on the double-income badge, so bonusParticles is not set when there is no
        // HUD.
        auto* particles = bonuses->doubleNotification->AddComponent<ParticleEmitter>();
        particles->color = Color::FromHex(0xFFD46A);
        particles->defaultBurst = 12;
        bonuses->bonusParticles = particles;
    }
    return screen;
}

}  // namespace yr
