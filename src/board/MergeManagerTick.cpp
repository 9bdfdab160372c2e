// Board manager: the per-frame spawn countdown and gem picture, and the once-a-second tick.
#include "board/CenterToObject.h"
#include "board/MergeManager.h"
#include "board/Pulsar.h"
#include "foundation/CurrencyController.h"
#include "foundation/NumberFormat.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/ProgressBar.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/lang/Translator.h"
#include "shell/AudioManager.h"

namespace yr {

void MergeManager::Update() {
    float dt = Time::DeltaTime();
    StepSpawnCountdown(dt);
    StepGemPicture(dt);
}

void MergeManager::StepSpawnCountdown(float deltaTime) {
    if (currentTime >= spawnTime) {
        // A full board keeps the spawn due: it lands on the first frame a slot is free.
        if (TryAddItem()) {
            if (Random::Value() < doubleSpawnChance) TryAddItem();
            spawnRate = GetNextSpawnRate();
            currentTime -= spawnTime;
        }
    } else if (!spawnPaused) {
        currentTime += deltaTime * speedMult * spawnRate;
    }
    if (countdownSlider) countdownSlider->value = currentTime / spawnTime;
}

void MergeManager::StepGemPicture(float deltaTime) {
    if (gemTimer > 0.0f) {
        gemTimer -= deltaTime;
    } else if (gemSprite && gemSprite->color.a > 0.0f) {
        gemSprite->color.a -= 3.0f * deltaTime;
    }
}

Routine MergeManager::UpdateEverySecond() {
    for (;;) {
        if (popoffStyle == PopoffStyle::Synced) {
            auto due = std::move(popoffs);
            popoffs.clear();
            for (const PopoffData& p : due) {
                // An item merged or swapped since it paid would show a value not its own.
                if (p.slot && (p.item < 0 || p.slot->ItemIndex() == p.item))
                    p.slot->DisplayPopoff(p.amount);
            }
        } else if (popoffStyle == PopoffStyle::Off) {
            AudioManager::Play("coin", 0.25f);
        }
        CurrencyController* currency = CurrencyController::Instance();
        // What the gold counter gains: this smithy and the others, with this one's share.
        const double others = goldFromOtherShops * GlobalIncomeMultiplier();
        if (consolidatedIncome + others > 0.0 && incomeDisplay) {
            auto format = [&](double v) {
                return currency ? currency->FormatToString(v)
                                : NumberFormat::Display(v, useScientific);
            };
            incomeDisplay->Display(format(consolidatedIncome + others));
            if (others > 0.0 && incomeDisplay->displayText)
                incomeDisplay->displayText->SetText(Tr("{0} ({1} here)",
                                                       incomeDisplay->displayText->text,
                                                       format(consolidatedIncome)));
        }
        SetShowResetButton(currency && currency->ShowResetButton());
        lastConsolidatedIncome = consolidatedIncome;
        consolidatedIncome = 0.0;
        if (currency)
            currency->AddCurrency(Currency::Gold, goldFromOtherShops * GlobalIncomeMultiplier());
        co_await WaitSeconds(1.0);
    }
}

}  // namespace yr
