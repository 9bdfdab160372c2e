// Board manager: the per-frame spawn countdown and gem picture, and the once-a-second tick.
#include "board/CenterToObject.h"
#include "board/MergeManager.h"
#include "board/Pulsar.h"
#include "board/SmithyGoal.h"
#include "foundation/CurrencyController.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/lang/Translator.h"
#include "shell/AudioManager.h"

namespace yr {

void MergeManager::Update() {
    float dt = Time::DeltaTime();
    spawner_.Step(dt, view_.countdownSlider);
    StepGemPicture(dt);
}

void MergeManager::StepGemPicture(float deltaTime) {
    if (gemTimer_ > 0.0f) {
        gemTimer_ -= deltaTime;
    } else if (view_.gemSprite && view_.gemSprite->color.a > 0.0f) {
        view_.gemSprite->color.a -= 3.0f * deltaTime;
    }
}

// What the gold counter gains, this smithy and the others, as a mean of the last seconds.
void MergeManager::ShowIncomeOfTheSecond() {
    const double here = income_.Consolidated();
    paidHere_.Add(here);
    paidEverywhere_.Add(here + income_.OtherShopsPerSecond());
    Pulsar* display = view_.incomeDisplay;
    // Only someone watching reads it: it is not formatted for no one.
    if (paidEverywhere_.Rate() <= 0.0 || !display || !Scene::Watched()) return;
    display->Display(services_.currency.FormatToString(paidEverywhere_.Rate()));
}

Routine MergeManager::UpdateEverySecond() {
    for (;;) {
        if (popoffStyle_ == PopoffStyle::Synced) {
            auto due = std::move(popoffs_);
            popoffs_.clear();
            for (const PopoffData& p : due) {
                // An item merged or swapped since it paid would show a value not its own.
                if (p.slot && (p.item < 0 || p.slot->ItemIndex() == p.item))
                    p.slot->DisplayPopoff(p.amount);
            }
        } else if (popoffStyle_ == PopoffStyle::Off) {
            AudioManager::Play("coin", 0.25f);
        }
        ShowIncomeOfTheSecond();
        // The heart shows its progress from the moment the long game starts: once every
        // smithy is open, or once a run earns enough for a reset, or after the first one.
        SetShowResetButton(services_.currency.ShowResetButton() ||
                           !SmithyGoal::Of(*this, 0.0).Any());
        income_.EndSecond();
        services_.currency.AddCurrency(Currency::Gold, income_.OtherShopsPerSecond());
        co_await WaitSeconds(1.0);
    }
}

}  // namespace yr
