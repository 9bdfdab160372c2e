/*
 * Plays out a rewarded advert as two countdowns run by Update and reported through events_. Load
 * starts the first, which ends in loaded or failedToLoad; Show spends the loaded advert and starts
 * the second, which ends in the reward; PressClose or Resolve takes the panel down. Flags change
 * before the matching callback runs, so a handler sees the new state.
 */
#include "platform/DesktopRewardedVideo.h"

#include <cmath>

#include "platform/Button.h"
#include "platform/Label.h"
#include "platform/Node.h"
#include "platform/Time.h"
#include "platform/lang/Translator.h"

namespace yr {

void DesktopRewardedVideo::Initialise(const std::string& appId, RewardedVideoEvents events) {
    (void)appId;
    events_ = std::move(events);
    if (panel) panel->SetActive(false);
}

void DesktopRewardedVideo::Load(const std::string& unitId) {
    (void)unitId;
    // A new load discards an advert that was ready and restarts the delay.
    loaded_ = false;
    loading_ = true;
    loadLeft_ = settings.loadDelay;
    Wake();
}

void DesktopRewardedVideo::Show() {
    // A second Show during an advert is ignored without an event; only a Show with nothing loaded
    // reports failure.
    if (!loaded_ || showing_) {
        if (!showing_ && events_.failedToShow) events_.failedToShow();
        return;
    }
    loaded_ = false;
    showing_ = true;
    rewarded_ = false;
    watchLeft_ = settings.advertSeconds;
    Wake();
    if (panel) panel->SetActive(true);
    ShowCountdown();
    if (events_.opened) events_.opened();
    if (events_.started) events_.started();
    if (watchLeft_ <= 0.0f) GrantReward();
}

void DesktopRewardedVideo::Update() {
    const float dt = Time::DeltaTime();
    if (loading_) {
        loadLeft_ -= dt;
        if (loadLeft_ <= 0.0f) {
            // Cleared before the callbacks, so a handler that calls Load again keeps its new
            // countdown.
            loading_ = false;
            std::uniform_real_distribution<float> draw(0.0f, 1.0f);
            // The strict comparison means a rate of 0 never fails.
            if (draw(failures_) < settings.failureRate) {
                if (events_.failedToLoad) events_.failedToLoad(kNoFillError);
            } else {
                loaded_ = true;
                if (events_.loaded) events_.loaded();
            }
        }
    }
    if (showing_ && !rewarded_) {
        watchLeft_ -= dt;
        ShowCountdown();
        if (watchLeft_ <= 0.0f) GrantReward();
    }
    // Between a load and a show there is nothing to count down.
    if (!loading_ && !(showing_ && !rewarded_)) SleepUntilWoken();
}

void DesktopRewardedVideo::GrantReward() {
    rewarded_ = true;
    ShowCountdown();
    if (events_.rewarded) events_.rewarded("reward", 1);
}

void DesktopRewardedVideo::ShowCountdown() {
    if (countdownText) {
        // Rounded up, so 4.2 seconds left reads 5 and 0 appears only once the time has run out.
        const int left = static_cast<int>(std::ceil(std::max(0.0f, watchLeft_)));
        countdownText->SetText(rewarded_ ? Tr("Reward earned") : Tr("Reward in {0}", left));
    }
}

void DesktopRewardedVideo::PressClose() {
    if (!showing_) return;
    showing_ = false;
    if (panel) panel->SetActive(false);
    if (events_.closed) events_.closed();
}

void DesktopRewardedVideo::Resolve(AdvertOutcome outcome) {
    if (!showing_) return;
    switch (outcome) {
        case AdvertOutcome::Finish:
            if (!rewarded_) GrantReward();
            PressClose();
            break;
        case AdvertOutcome::Skip:
            PressClose();
            break;
        case AdvertOutcome::Fail:
            // Ends with failedToShow in place of closed; a reward already granted is not taken
            // back.
            showing_ = false;
            if (panel) panel->SetActive(false);
            if (events_.failedToShow) events_.failedToShow();
            break;
    }
}

}  // namespace yr
