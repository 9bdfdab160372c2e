#include "shell/SimpleTutorial.h"

#include "platform/PreferenceStore.h"
#include "platform/Services.h"

namespace yr {

bool SimpleTutorial::IsComplete() const {
    return Services::Prefs().GetInt(kCompleteKey, 0) > 0;
}

void SimpleTutorial::Start() {
    started_ = true;
    if (beginRequested_) StartRoutine(BeginNextFrame());
}

void SimpleTutorial::Begin() {
    if (IsComplete()) return;
    // Asked while the scene is still being made: the wait starts with the first frame.
    if (!started_) {
        beginRequested_ = true;
        return;
    }
    StartRoutine(BeginNextFrame());
}

Routine SimpleTutorial::BeginNextFrame() {
    beginRequested_ = false;
    co_await NextFrame{};
    // A merge in that frame has already ended the lesson.
    if (!IsComplete()) onBegin.Invoke();
}

void SimpleTutorial::Complete() {
    onComplete.Invoke();
    PreferenceStore& prefs = Services::Prefs();
    // Written once, not on every merge of the game.
    if (prefs.GetInt(kCompleteKey, 0) != 1) {
        prefs.SetInt(kCompleteKey, 1);
        prefs.Save();
    }
}

}  // namespace yr
