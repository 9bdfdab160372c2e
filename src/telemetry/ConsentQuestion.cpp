/*
 * Stores the player's answer about sharing and keeps the card and the options' switch in step with
 * it.
 */
#include "telemetry/ConsentQuestion.h"

#include "platform/Node.h"
#include "platform/Toggle.h"
#include "shell/AudioManager.h"
#include "telemetry/AnalyticsManager.h"
#include "telemetry/AnalyticsTracker.h"

namespace yr {

void ConsentQuestion::Awake() {
    RegisterInstance(this);
    Refresh();
}

void ConsentQuestion::Start() {
    Refresh();
}

void ConsentQuestion::Answer(bool share) {
    AudioManager::Play("Click", 1.0f);
    AnalyticsManager::SetSharingEnabled(share);
    // A refusal also drops the packets queued under an earlier yes.
    if (!share) tracker_.ClearQueue();
    Refresh();
}

void ConsentQuestion::Refresh() {
    if (card) card->SetActive(!AnalyticsManager::SharingAnswered());
    // Set silently, so showing the stored answer does not count as a new one.
    if (optionsSwitch) optionsSwitch->SetIsOnWithoutNotify(AnalyticsManager::SharingEnabled());
}

}  // namespace yr
