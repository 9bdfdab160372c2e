/*
 * Builds the widgets for notices, feedback, promo codes, the shared data view and the consent
 * question. Each builder creates its nodes and stores the handles that later code needs in the
 * logic object it is given, while the button callbacks call back into that object or into a
 * screen. Those callbacks capture raw pointers, so the objects must live as long as the buttons.
 * BuildNoticeBar reads the configured notices once, so that list has to be filled before the call.
 * BuildConsentCard needs a screen that already exists, such as the one BuildSharedPopup returns.
 */
#include "telemetry/TelemetryScreens.h"

#include "platform/TextInput.h"
#include "platform/Toggle.h"
#include "platform/lang/Translator.h"
#include "shell/WidgetFactory.h"
#include "telemetry/CheatCodes.h"
#include "telemetry/ConsentQuestion.h"
#include "telemetry/FeedbackMenu.h"
#include "telemetry/InGameNotifications.h"
#include "telemetry/SharedDataPopup.h"
#include "telemetry/StarRating.h"

namespace yr::telemetry_screens {
namespace {

using namespace widgets;

// Two of these fit side by side at x = -105 and 105: they cover -200 to -10 and 10 to 200, leaving
// a gap of 20.
constexpr Vec2 kHalf{190.0f, 70.0f};
constexpr float kPraiseFont = 20.0f;  // "Community" on a half button at 150 %
// The bar's spacing and the mark and text inside each icon are worked out from this size.
constexpr Vec2 kNoticeIcon{156.0f, 40.0f};
constexpr float kNoticeGap = 8.0f;
constexpr float kNoticeFontSize = 14.0f;
constexpr float kConsentZ = 13.0f;  // over the goal line and the status row, under the screens
// Centred at (270, 199) by BuildConsentCard, so it covers x 6 to 534 and y 150 to 248.
constexpr Vec2 kConsentCard{528.0f, 98.0f};
// The answers at x = -10 and 166 cover -92 to 72 and 84 to 248, inside the card's right edge at
// 264.
constexpr Vec2 kAnswer{164.0f, 34.0f};

// A small pop-up with a message and one button.
UIScreen* MessagePopup(Scene& scene, Node* screens, const std::string& name,
                       const std::string& title, const std::string& text,
                       Label** textLabel = nullptr) {
    // MakeScreen sets this to the node that holds the contents, so it has to run before the
    // widgets are made.
    Node* panel = nullptr;
    auto* popup = MakeScreen<UIScreen>(scene, screens, name, {420.0f, 320.0f}, panel);
    MakeText(scene, name + "Title", panel, {0.0f, -110.0f}, {380.0f, 50.0f}, title, 30.0f);
    Label* label =
        MakeText(scene, name + "Text", panel, {0.0f, -20.0f}, {380.0f, 120.0f}, text, 22.0f);
    // Only a caller that wants to change the message later asks for the label; the others leave
    // the pointer null.
    if (textLabel) *textLabel = label;
    MakeButton(scene, name + "CloseButton", panel, {0.0f, 110.0f}, kHalf, "OK",
               [popup] { popup->Close(); });
    return popup;
}

}  // namespace

// Makes one pop-up to be reused for different notices: the texts, picture and captions start empty
// and the buttons do nothing. The handles stored in `notices` are the way to fill them in before
// the screen is shown.
void BuildNoticePopup(Scene& scene, Node* screens, InGameNotifications* notices) {
    Node* panel = nullptr;
    auto* popup = MakeScreen<UIScreen>(scene, screens, "NoticePopup", {440.0f, 540.0f}, panel);
    notices->screen = popup;
    notices->titleText =
        MakeText(scene, "NoticeTitle", panel, {0.0f, -212.0f}, {400.0f, 96.0f}, "", 26.0f);
    notices->image = MakePicture(scene, "NoticeImage", panel, {0.0f, -120.0f}, {72.0f, 72.0f}, "");
    notices->bodyText =
        MakeText(scene, "NoticeBody", panel, {0.0f, 20.0f}, {400.0f, 200.0f}, "", 21.0f);
    notices->button1 = MakeButton(
        scene, "NoticeButton1", panel, {-105.0f, 205.0f}, kHalf, "", [] {}, 22.0f);
    // The caption is the label on the button's own node; keeping it allows the words to change
    // without building the button again.
    notices->button1Text = notices->button1->GetNode()->GetComponent<Label>();
    notices->button2 = MakeButton(
        scene, "NoticeButton2", panel, {105.0f, 205.0f}, kHalf, "", [] {}, 22.0f);
    notices->button2Text = notices->button2->GetNode()->GetComponent<Label>();
}

// Makes an icon for each configured notice in advance, hidden, and installs onBarChanged to lay
// out those named in barIDs. The notices object has to call onBarChanged after it changes barIDs,
// or the bar keeps its old width and places.
Node* BuildNoticeBar(Scene& scene, Node* row, InGameNotifications* notices) {
    Node* bar = MakeNode(scene, "NotificationBar", row, {0.0f, 0.0f}, {0.0f, kNoticeIcon.y});
    // Taken by reference because the icon made below is stored in the entry itself; a copy would
    // lose it.
    for (OneTimeNotification& notice : notices->oneTimeNotifications) {
        if (notice.icon) continue;  // an id configured twice keeps its first icon
        // The callback keeps its own copy of the id, so a tap looks the notice up by id and holds
        // no reference into the list.
        const std::string id = notice.id;
        // The notice says what it is about, after the mark of a notice.
        Button* icon = MakeButton(scene, "Notice_" + id, bar, {0.0f, 0.0f}, kNoticeIcon, "",
                                  [notices, id] { notices->DisplayNotification(id); });
        // With an icon 156 wide the mark is centred at -61 and covers -72 to -50. The text is 118
        // wide around 16, from -43 to 75, so the two do not overlap.
        Node* mark = MakeNode(scene, "Notice_" + id + "Mark", icon->GetNode(),
                              {-kNoticeIcon.x / 2 + 17.0f, 0.0f}, {22.0f, 22.0f});
        mark->AddComponent<Image>()->sprite = "badge";
        Label* bang = mark->AddComponent<Label>();
        bang->text = "!";
        bang->fontSize = 14.0f;
        bang->bold = true;
        MakeText(scene, "Notice_" + id + "Text", icon->GetNode(), {16.0f, 0.0f},
                 {kNoticeIcon.x - 38.0f, 30.0f}, notice.barText, kNoticeFontSize);
        notice.icon = icon->GetNode();
        // onBarChanged places icons but does not switch them on, so a notice that arrives must
        // also have its icon activated.
        notice.icon->SetActive(false);
    }
    // The icons on the bar sit side by side from the left, in the order they arrived.
    notices->onBarChanged = [notices, bar] {
        // Counts the icons placed, not the ids read, so an id that is unknown or has no icon
        // leaves no gap.
        int place = 0;
        for (const std::string& id : notices->barIDs) {
            auto it = notices->notificationDictionary.find(id);
            if (it == notices->notificationDictionary.end() || !it->second->icon) continue;
            // Measured from the bar's left edge for now: the first icon is centred at 78 and the
            // second at 78 + 164 = 242.
            it->second->icon->position = {kNoticeIcon.x / 2 + place * (kNoticeIcon.x + kNoticeGap),
                                          0.0f};
            ++place;
        }
        // The gap after the last icon is taken off: two icons give 2 * 164 - 8 = 320. No icons
        // give 0, not -8.
        bar->size.x = place > 0 ? place * (kNoticeIcon.x + kNoticeGap) - kNoticeGap : 0.0f;
        // Children are placed from the bar's centre, so they move left by half its width: with two
        // icons, 78 and 242 become -82 and 82. Placed icons get a fresh x on each call, so the
        // shift does not add up for them.
        for (auto& child : bar->Children()) child->position.x -= bar->size.x / 2;
        bar->SetActive(place > 0);
    };
    bar->SetActive(false);
    return bar;
}

// Builds the form, its sending overlay, and the thanks, failure and high praise pop-ups. The menu
// receives a handle to each of them; which one follows a submission is not decided here.
void BuildFeedback(Scene& scene, Node* screens, FeedbackMenu* menu) {
    Node* panel = nullptr;
    auto* form = MakeScreen<UIScreen>(scene, screens, "FeedbackForm", layout::kPanelSize, panel);
    menu->feedbackScreen = form;
    MakeText(scene, "FeedbackTitle", panel, {0.0f, -300.0f}, {420.0f, 50.0f}, "Feedback", 36.0f);
    MakeText(scene, "FeedbackAsk", panel, {0.0f, -240.0f}, {420.0f, 40.0f},
             "How do you like Yarrowen?", 20.0f);
    // Five stars to tap, lit up to the one chosen, each with its number under it.
    auto* rating = panel->AddComponent<StarRating>();
    // Index i stands for rating i + 1 in all three arrays, so they have to be filled in step. The
    // stars sit at x = -160, -80, 0, 80 and 160.
    for (int i = 0; i < 5; ++i) {
        const float x = -160.0f + i * 80.0f;
        const std::string n = std::to_string(i + 1);
        Node* star = MakeNode(scene, "Star" + n, panel, {x, -170.0f}, {64.0f, 64.0f});
        star->raycastTarget = true;
        auto* toggle = star->AddComponent<Toggle>();
        toggle->drawnAsSwitch = false;
        rating->stars[static_cast<size_t>(i)] = star->AddComponent<Image>();
        rating->stars[static_cast<size_t>(i)]->sprite = "icon/star";
        rating->toggles[static_cast<size_t>(i)] = toggle;
        menu->allToggles[static_cast<size_t>(i)] = toggle;
        MakeText(scene, "Star" + n + "Text", panel, {x, -122.0f}, {70.0f, 30.0f}, n, 18.0f);
        // One rating at a time: choosing a star switches the others off.
        toggle->onValueChanged.push_back([menu, i](bool on) {
            // Switching a star off is not a choice. With 2 chosen, a tap on 4 runs this with i = 3
            // and clears index 1 without a notification.
            if (!on) return;
            for (int j = 0; j < 5; ++j)
                if (j != i && menu->allToggles[static_cast<size_t>(j)])
                    menu->allToggles[static_cast<size_t>(j)]->SetIsOnWithoutNotify(false);
            // Called after the others are cleared, so the menu finds a single toggle on when it
            // works out the rating.
            menu->OnSelectRating();
        });
    }
    Node* box = MakeNode(scene, "FeedbackComment", panel, {0.0f, -40.0f}, {420.0f, 120.0f});
    box->raycastTarget = true;
    menu->commentBox = box->AddComponent<TextInput>();
    // Written straight into the input component, so the text is translated here.
    menu->commentBox->placeholder = Tr("Tell us more (optional)");
    menu->commentBox->maxLength = 500;
    MakeText(scene, "FeedbackReward", panel, {-40.0f, 60.0f}, {260.0f, 40.0f},
             "Gems for you:", 24.0f);
    menu->gemCount =
        MakeText(scene, "FeedbackGems", panel, {120.0f, 60.0f}, {80.0f, 40.0f}, "0", 26.0f);
    menu->submitButton = MakeButton(scene, "FeedbackSubmit", panel, {-105.0f, 280.0f}, kHalf,
                                    "Send", [menu] { menu->Submit(); });
    // Sending is blocked from the start; the menu has to enable the button through this handle.
    menu->submitButton->interactable = false;
    MakeButton(scene, "FeedbackCloseButton", panel, {105.0f, 280.0f}, kHalf, "Close",
               [menu] { menu->CloseWholeThing(); });

    // Attached to the form's node, not its panel, and as large as the canvas, so it covers the
    // whole form. As a raycast target it also keeps taps from reaching the buttons below while
    // sending.
    Node* sending = MakeNode(scene, "FeedbackSending", form->GetNode(), {0.0f, 0.0f}, kCanvas);
    sending->raycastTarget = true;
    sending->AddComponent<Image>()->color = kBackdrop;
    MakeText(scene, "FeedbackSendingText", sending, {0.0f, 0.0f}, {400.0f, 60.0f}, "Sending...",
             30.0f);
    sending->SetActive(false);
    menu->sendingScreen = sending;

    menu->popupScreen = MessagePopup(scene, screens, "FeedbackThanks", "Thank you!",
                                     "Your feedback helps us make the game better.");
    menu->failDialogue = MessagePopup(scene, screens, "FeedbackFailDialogue", "No connection",
                                      "Your feedback could not be sent. Please try again later.");
    Node* praisePanel = nullptr;
    auto* praise =
        MakeScreen<UIScreen>(scene, screens, "FeedbackHighPraise", {460.0f, 390.0f}, praisePanel);
    menu->highPraise = praise;
    MakeText(scene, "HighPraiseTitle", praisePanel, {0.0f, -145.0f}, {400.0f, 50.0f}, "Thank you!",
             32.0f);
    MakeText(scene, "HighPraiseText", praisePanel, {0.0f, -60.0f}, {420.0f, 104.0f},
             "Glad you like it! Would you rate Yarrowen on the store?", 19.0f);
    // The two store buttons share one place, caption and action, so only one of them should be
    // active at a time. The menu keeps their nodes to switch them.
    menu->playStoreIcon = MakeButton(
                              scene, "HighPraiseStoreButton", praisePanel, {-105.0f, 40.0f}, kHalf,
                              "Rate us", [menu] { menu->OpenStorePage(); }, kPraiseFont)
                              ->GetNode();
    menu->appleIcon = MakeButton(
                          scene, "HighPraiseAppleButton", praisePanel, {-105.0f, 40.0f}, kHalf,
                          "Rate us", [menu] { menu->OpenStorePage(); }, kPraiseFont)
                          ->GetNode();
    MakeButton(
        scene, "HighPraiseDiscordButton", praisePanel, {105.0f, 40.0f}, kHalf, "Community",
        [menu] { menu->OpenDiscord(); }, kPraiseFont);
    // Closes this pop-up alone, while the form's own Close button goes through the menu.
    MakeButton(scene, "HighPraiseCloseButton", praisePanel, {0.0f, 140.0f}, kHalf, "Close",
               [praise] { praise->Close(); });
}

// Hands the input, the submit button and both pop-ups to `codes`, which does the checking in
// Submit.
void BuildCheatPopup(Scene& scene, Node* screens, CheatCodes* codes) {
    Node* panel = nullptr;
    auto* popup = MakeScreen<UIScreen>(scene, screens, "CheatPopup", {440.0f, 340.0f}, panel);
    codes->cheatPopup = popup;
    MakeText(scene, "CheatTitle", panel, {0.0f, -120.0f}, {400.0f, 50.0f}, "Promo code", 32.0f);
    Node* input = MakeNode(scene, "CheatInput", panel, {0.0f, -30.0f}, {360.0f, 60.0f});
    input->raycastTarget = true;
    codes->codeInput = input->AddComponent<TextInput>();
    codes->codeInput->placeholder = Tr("Enter a code");
    codes->codeInput->maxLength = 40;
    codes->submitButton = MakeButton(scene, "CheatSubmit", panel, {-105.0f, 100.0f}, kHalf,
                                     "Redeem", [codes] { codes->Submit(); });
    MakeButton(scene, "CheatCloseButton", panel, {105.0f, 100.0f}, kHalf, "Close",
               [popup] { popup->Close(); });
    // MessagePopup returns only the screen, so the label comes back through this pointer. Its text
    // starts empty, and one error pop-up can serve different messages.
    Label* error = nullptr;
    codes->errorPopup = MessagePopup(scene, screens, "CheatErrorPopup", "Promo code", "", &error);
    codes->errorText = error;
}

// The tracker and the analytics go in as const references, so the view can read the data but not
// change it through them.
UIScreen* BuildSharedPopup(Scene& scene, Node* screens, const AnalyticsTracker& tracker,
                           const AnalyticsManager& analytics) {
    Node* panel = nullptr;
    auto* popup = MakeScreen<SharedDataPopup>(scene, screens, "SharedDataPopup", layout::kPanelSize,
                                              panel, tracker, analytics);
    MakeText(scene, "SharedDataTitle", panel, {0.0f, -300.0f}, {420.0f, 50.0f}, "What is shared",
             32.0f);
    // The label needs the panel, which exists only once MakeScreen has returned, so `text` is set
    // after the pop-up is constructed and cannot be used in its constructor.
    popup->text = MakeText(scene, "SharedDataText", panel, {0.0f, -10.0f}, {430.0f, 500.0f}, "",
                           17.0f, TextAlign::Left);
    MakeButton(scene, "SharedDataCloseButton", panel, {0.0f, 290.0f}, kHalf, "Close",
               [popup] { popup->Close(); });
    return popup;
}

// The card is created without a parent, apart from the screens, and its z decides what it covers.
// Showing it and hiding it again go through question->card.
void BuildConsentCard(Scene& scene, ConsentQuestion* question, UIScreen* shared) {
    // Over the goal line and the status row until answered: the question, what it means, and
    // the two answers in a row of their own.
    Node* card = MakeNode(scene, "ShareStatsQuestion", nullptr, {270.0f, 199.0f}, kConsentCard);
    card->z = kConsentZ;
    card->raycastTarget = true;  // a tap beside the answers reaches nothing under the card
    auto* back = card->AddComponent<Image>();
    back->color = Color::FromHex(0x1E1410);
    back->cornerRadius = 12.0f;
    MakeText(scene, "ShareStatsQuestionTitle", card, {0.0f, -31.0f}, {500.0f, 30.0f},
             "Share play statistics?", 16.0f)
        ->bold = true;
    MakeText(scene, "ShareStatsQuestionText", card, {0.0f, -6.0f}, {500.0f, 22.0f},
             "Nothing is sent until you answer.", 12.0f);
    // Looking at the data gives no answer, so the question stays open behind the pop-up.
    MakeButton(
        scene, "ShareStatsWhatButton", card, {-170.0f, 26.0f}, {34.0f, 34.0f}, "?",
        [shared] { shared->Open(); }, 20.0f);
    // Both answers alike: the same size, the same look, side by side.
    MakeButton(
        scene, "ShareStatsYesButton", card, {-10.0f, 26.0f}, kAnswer, "Share",
        [question] { question->Share(); }, 16.0f);
    MakeButton(
        scene, "ShareStatsNoButton", card, {166.0f, 26.0f}, kAnswer, "Don't share",
        [question] { question->DoNotShare(); }, 16.0f);
    question->card = card;
    // Hidden until the question is found to need an answer.
    card->SetActive(false);
}

}  // namespace yr::telemetry_screens
