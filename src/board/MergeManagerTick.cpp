// Board manager: the per-frame spawn countdown and gem picture, and the once-a-second tick.
#include "board/CenterToObject.h"
#include "board/MergeManager.h"
#include "board/Pulsar.h"
#include "foundation/CurrencyController.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Scene.h"
#include "platform/Time.h"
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

// What the gold counter gains: this smithy and the others, with this one's share.
void MergeManager::ShowIncomeOfTheSecond() {
    Pulsar* display = view_.incomeDisplay;
    const double here = income_.Consolidated();
    const double others = income_.OtherShopsPerSecond();
    // Only someone watching reads it: it is not formatted for no one.
    if (here + others <= 0.0 || !display || !Scene::Watched()) return;
    CurrencyController& currency = services_.currency;
    display->Display(currency.FormatToString(here + others));
    if (others > 0.0 && display->displayText)
        display->displayText->SetText(display->displayText->text + " (" +
                                      currency.FormatToString(here) + " here)");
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
        SetShowResetButton(services_.currency.ShowResetButton());
        income_.EndSecond();
        services_.currency.AddCurrency(Currency::Gold, income_.OtherShopsPerSecond());
        co_await WaitSeconds(1.0);
    }
}

}  // namespace yr
