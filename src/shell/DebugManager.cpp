/*
 * With the switch on, Start runs the configured actions and then a routine that shows a notice on
 * the label and later hides it. Without a label the notice is skipped, but the actions still run.
 */
#include "shell/DebugManager.h"

#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/lang/Translator.h"

namespace yr {

void DebugManager::Start() {
    if (!debugEnabled) return;
    Log::Info("Debug enabled");
    onDebugStart.Invoke();
    StartRoutine(Announce());
}

void DebugManager::ShowDebugEnabled() {
    if (!displayText) return;
    displayText->GetNode()->SetActive(true);
    displayText->SetText(Tr(kText));
}

void DebugManager::HideDebugEnabled() {
    if (!displayText) return;
    displayText->SetText("");
    displayText->GetNode()->SetActive(false);
}

// Both waits add up: the text appears after 5 seconds and goes at about 8.
Routine DebugManager::Announce() {
    co_await WaitSeconds(kShowAfterSeconds);
    ShowDebugEnabled();
    co_await WaitSeconds(kShowForSeconds);
    HideDebugEnabled();
}

}  // namespace yr
