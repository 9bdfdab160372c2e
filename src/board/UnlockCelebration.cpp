/*
 * Runs the banner, sparks and sound as one timed routine that ends by moving the board to the new
 * smithy. The playing_ flag is held until the banner is hidden again, and a Play call during that
 * time is dropped along with its smithy.
 */
#include "board/UnlockCelebration.h"

#include "board/MergeManager.h"
#include "platform/Label.h"
#include "platform/Node.h"
#include "platform/ParticleEmitter.h"
#include "platform/lang/Translator.h"
#include "shell/AudioManager.h"

namespace yr {

void UnlockCelebration::Play(int smithy) {
    if (playing_) return;
    StartRoutine(Run(smithy));
}

Routine UnlockCelebration::Run(int smithy) {
    playing_ = true;
    const auto& smithies = board_.GetSmithies();
    if (bannerText && smithy >= 0 && smithy < static_cast<int>(smithies.size()))
        bannerText->SetText(Tr("{0} unlocked!", Tr(smithies[smithy].displayName)));
    if (banner) banner->SetActive(true);
    if (sparks) sparks->Emit(40);
    AudioManager::Play("newItem", 1.0f);
    // The two waits split kSeconds: at 1.0 the second burst comes after 0.6 seconds and the
    // transition after 1.0.
    co_await WaitSeconds(kSeconds * 0.6);
    if (sparks) sparks->Emit(30);
    co_await WaitSeconds(kSeconds * 0.4);
    board_.Transition(smithy);
    co_await WaitSeconds(0.6);  // hidden behind the fade
    if (banner) banner->SetActive(false);
    playing_ = false;
}

}  // namespace yr
