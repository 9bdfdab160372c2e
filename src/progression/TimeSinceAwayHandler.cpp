#include "progression/TimeSinceAwayHandler.h"

#include "ads/AdHub.h"
#include "foundation/CurrencyController.h"
#include "platform/Button.h"
#include "platform/Label.h"
#include "platform/LayoutGroup.h"
#include "platform/Node.h"
#include "platform/lang/Translator.h"
#include "progression/SoulGemMenu.h"
#include "shell/UIScreen.h"
#include "telemetry/AnalyticsManager.h"

namespace yr {

void TimeSinceAwayHandler::OpenMenu(double earned) {
    if (!isOpening) {
        adWatched = false;
        amount = earned;
        StartRoutine(OpenAfterDelay());
        return;
    }
    if (earned > amount) {
        adWatched = false;
        amount = earned;
        ShowAmount();
    }
}

Routine TimeSinceAwayHandler::OpenAfterDelay() {
    isOpening = true;
    co_await WaitSeconds(openDelay);
    if (SoulGemMenu::resetting) {
        // Skipped during a prestige reset; a later return may open the screen again.
        isOpening = false;
        co_return;
    }
    if (screen) screen->Open();
    const bool ready = AdHub::Ready();
    if (displayText) displayText->SetText(Tr(ready ? adReadyText : adUnavailableText));
    ShowAmount();
    ShowDoubleButton(ready);
}

void TimeSinceAwayHandler::DoubleUp() {
    if (!AdHub::Ready()) return;
    std::weak_ptr<int> alive = alive_;
    AdHub::Instance()->ShowAd([this, alive](AdResult result) {
        if (!alive.expired()) DoubleEarnings(result);
    });
}

void TimeSinceAwayHandler::DoubleEarnings(AdResult result) {
    if (result != AdResult::Success || adWatched) return;
    if (!isOpening) {
        // Collected before the advert's answer came: the advert still earns its double, once.
        adWatched = true;
        if (auto* currencies = CurrencyController::Instance())
            currencies->AddGoldWithEffect(amount);
        return;
    }
    amount *= 2;
    adWatched = true;
    if (displayText) displayText->SetText(Tr(adWatchedText));
    if (auto* analytics = AnalyticsManager::Instance())
        analytics->TriggerEvent(AnalyticsEvent::WatchAd,
                                {{"AdType", std::string("doubleOffline")}});
    ShowAmount();
    ShowDoubleButton(false);
}

void TimeSinceAwayHandler::Collect() {
    // Pays once: the collect button stays on screen while the screen closes.
    if (!isOpening) return;
    isOpening = false;
    if (screen) screen->Close();
    auto* currencies = CurrencyController::Instance();
    if (!currencies) return;
    if (adWatched)
        currencies->AddGoldWithEffect(amount);
    else
        currencies->AddCurrency(Currency::Gold, amount);
}

void TimeSinceAwayHandler::ShowAmount() {
    if (earnedText) {
        auto* currencies = CurrencyController::Instance();
        earnedText->SetText(currencies ? currencies->FormatToString(amount)
                                       : CurrencyController::CurrencyToString(amount));
    }
    if (currencyDisp) currencyDisp->Rebuild();
}

void TimeSinceAwayHandler::ShowDoubleButton(bool shown) {
    if (doubleButton) doubleButton->GetNode()->SetActive(shown);
}

}  // namespace yr
