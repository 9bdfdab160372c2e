/*
 * Takes a rating and a comment, posts them to a web form and rewards the player with gems.
 * Choosing a rating enables the button, Submit checks the network and starts Post, and Post waits
 * for the answer and hands it to Finish. An accepted note pays the gems, resets the form and opens
 * a follow-up pop-up; a failed one opens the error dialogue and leaves the form filled in.
 * sending_ is set from the start of a post until Finish.
 */
#include "telemetry/FeedbackMenu.h"

#include <memory>

#include "foundation/CurrencyController.h"
#include "platform/Button.h"
#include "platform/DeviceInfo.h"
#include "platform/HttpClient.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/TextInput.h"
#include "platform/Toggle.h"
#include "shell/AudioManager.h"
#include "shell/UIScreen.h"
#include "telemetry/InGameNotifications.h"

namespace yr {
namespace {

void Click() {
    AudioManager::Play("Click", 1.0f);
}

}  // namespace

void FeedbackMenu::Update() {
    // The comment box has no change event: follow its text for the gems on offer.
    if (commentBox && commentBox->text != shownComment_) {
        shownComment_ = commentBox->text;
        RecalculateGems();
    }
}

// The first toggle that is on decides, counted from 1: the third gives "3". GetRating counts the
// same toggles from 0 and would give 2.
std::string FeedbackMenu::GetToggleLevel() const {
    for (size_t i = 0; i < allToggles.size(); ++i)
        if (allToggles[i] && allToggles[i]->IsOn()) return std::to_string(i + 1);
    return "N/A";
}

// With no toggle on this gives 0, the same as the first toggle.
int FeedbackMenu::GetRating() const {
    for (size_t i = 0; i < allToggles.size(); ++i)
        if (allToggles[i] && allToggles[i]->IsOn()) return static_cast<int>(i);
    return 0;
}

void FeedbackMenu::RecalculateGems() {
    int gems = toggleSelected ? kSendGems : 0;
    if (commentBox && commentBox->CharacterCount() > kCommentShownAfter) gems += kCommentGems;
    if (gemCount) gemCount->text = std::to_string(gems);
}

void FeedbackMenu::OnSelectRating() {
    Click();
    // Set before RecalculateGems, which adds the gems for a rating only when this is true.
    toggleSelected = true;
    if (submitButton) submitButton->interactable = true;
    RecalculateGems();
}

void FeedbackMenu::Submit() {
    Click();
    // A second press during a post is ignored; otherwise one note could be posted and paid twice.
    if (sending_) return;
    if (Services::DeviceFacts().IsNetworkReachable())
        StartRoutine(Post());
    else
        OpenErrorDialogue();
}

Routine FeedbackMenu::Post() {
    if (!Services::DeviceFacts().IsNetworkReachable()) {
        OpenErrorDialogue();
        co_return;
    }
    sending_ = true;
    int gemsToAdd = kSendGems;
    if (sendingScreen) sendingScreen->SetActive(true);
    // Copied before the wait, so the comment sent and the gems for it rest on the text at
    // submission, even if the box changes meanwhile.
    const std::string comment = commentBox ? commentBox->text : "";
    if (!comment.empty()) gemsToAdd += kCommentGems;
    FormFields form{{uuidSlot, Services::DeviceFacts().DeviceId()},
                    {ratingSlot, GetToggleLevel()},
                    {commentSlot, comment}};
    // Shared with the callback, which can then still write its answer if this routine has ended.
    auto answer = std::make_shared<int>(0);  // 0 waiting, 1 accepted, 2 failed
    // A missing address counts as a failure: the wait below ends at once and Finish opens the
    // error dialogue.
    if (formAddress.empty()) {
        *answer = 2;
        Log::Info("Feedback not sent: no form address");
    } else {
        Services::Http().PostForm(formAddress, form, [answer](const HttpResult& result) {
            *answer = result.ok ? 1 : 2;
            if (!result.ok)
                Log::Info("Feedback not accepted: " +
                          (result.error.empty() ? std::to_string(result.status) : result.error));
        });
    }
    // Checked once a frame; a plain frame wait keeps no predicate alive across the suspension.
    while (*answer == 0) co_await NextFrame{};
    // The rating is read here and handed over because Finish switches the toggles off before it
    // chooses the pop-up.
    Finish(*answer == 1, gemsToAdd, GetRating());
}

void FeedbackMenu::Finish(bool accepted, int gemsToAdd, int rating) {
    // Cleared for both outcomes, so the player can submit again after a failure.
    sending_ = false;
    if (sendingScreen) sendingScreen->SetActive(false);
    if (!accepted) {
        OpenErrorDialogue();
        return;
    }
    currency_.AddGemsEffect(gemsToAdd);
    notices_.ClearNotification(kNotice);
    // The form starts afresh for a later note.
    for (Toggle* toggle : allToggles)
        if (toggle) toggle->SetIsOnWithoutNotify(false);
    if (commentBox) commentBox->text.clear();
    toggleSelected = false;
    if (submitButton) submitButton->interactable = false;
    // Counted after the resets, so the offer shown is that of the empty form.
    RecalculateGems();
    if (feedbackScreen) feedbackScreen->CloseInstant();
    // The rating counts from 0, so 4 means the fifth toggle: that one leads to the high-praise
    // pop-up, while the fourth, rated 3, gets the ordinary one.
    if (rating < 4)
        OpenPopup();
    else
        OpenHighPraisePopup();
}

void FeedbackMenu::OpenHighPraisePopup() {
    if (playStoreIcon) playStoreIcon->SetActive(true);
    if (appleIcon) appleIcon->SetActive(false);
    if (highPraise) highPraise->Open();
}

void FeedbackMenu::OpenStorePage() {
    Click();
    // Without an address the press only makes its sound.
    if (!storePageURL.empty()) Services::DeviceFacts().OpenUrl(storePageURL);
}

void FeedbackMenu::OpenErrorDialogue() {
    Click();
    if (failDialogue) failDialogue->Open();
}

void FeedbackMenu::CloseErrorDialogue() {
    if (failDialogue) failDialogue->Close();
}

void FeedbackMenu::OpenDiscord() {
    Click();
    if (!inviteURL.empty()) Services::DeviceFacts().OpenUrl(inviteURL);
}

void FeedbackMenu::OpenPopup() {
    if (popupScreen) popupScreen->Open();
}

void FeedbackMenu::OpenMainForm() {
    if (!Collected()) {
        Log::Info("Feedback is not collected in this build");
        return;
    }
    if (feedbackScreen) feedbackScreen->Open();
}

void FeedbackMenu::CloseWholeThing() {
    Click();
    if (feedbackScreen) feedbackScreen->Close();
    if (failDialogue) failDialogue->CloseInstant();
    if (popupScreen) popupScreen->CloseInstant();
    // This only hides the waiting screen. A post under way is not cancelled, and sending_ stays
    // set until Finish.
    if (sendingScreen) sendingScreen->SetActive(false);
}

}  // namespace yr
