#include "progression/TimeSinceAwayHandler.h"

#include "foundation/Adverts.h"
#include "foundation/Analytics.h"
#include "foundation/CurrencyController.h"
#include "platform/Button.h"
#include "platform/Label.h"
#include "platform/LayoutGroup.h"
#include "platform/Node.h"
#include "platform/lang/Translator.h"
#include "progression/SoulGemMenu.h"
#include "shell/UIScreen.h"

namespace yr {

bool TimeSinceAwayHandler::Withheld() const {
    return SoulGemMenu::resetting;
}

void TimeSinceAwayHandler::OpenMenu(double earned) {
    if (!isOpening) {
        adWatched = false;
        amount = earned;
        isOpening = true;
        // Without a delay the screen is there before the player's first touch can land.
        if (openDelay <= 0)
            OpenNow();
        else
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
    co_await WaitSeconds(openDelay);
    OpenNow();
}

void TimeSinceAwayHandler::OpenNow() {
    if (SoulGemMenu::resetting) {
        // Skipped during a prestige reset; a later return may open the screen again.
        isOpening = false;
        return;
    }
    if (screen) screen->Open();
    const bool ready = adverts_.Ready();
    if (displayText) displayText->SetText(Tr(ready ? adReadyText : adUnavailableText));
    ShowAmount();
    ShowDoubleButton(ready);
}

void TimeSinceAwayHandler::DoubleUp() {
    if (!adverts_.Ready()) return;
    std::weak_ptr<int> alive = alive_;
    adverts_.ShowAd([this, alive](AdResult result) {
        if (!alive.expired()) DoubleEarnings(result);
    });
}

void TimeSinceAwayHandler::DoubleEarnings(AdResult result) {
    if (result != AdResult::Success || adWatched) return;
    if (!isOpening) {
        // Collected before the advert's answer came: the advert still earns its double, once.
        adWatched = true;
        currency_.AddGoldWithEffect(amount);
        return;
    }
    amount *= 2;
    adWatched = true;
    if (displayText) displayText->SetText(Tr(adWatchedText));
    analytics_.TriggerEvent(AnalyticsEvent::WatchAd, {{"AdType", std::string("doubleOffline")}});
    ShowAmount();
    ShowDoubleButton(false);
}

void TimeSinceAwayHandler::Collect() {
    // Pays once: the collect button stays on screen while the screen closes.
    if (!isOpening) return;
    isOpening = false;
    if (screen) screen->Close();
    if (adWatched)
        currency_.AddGoldWithEffect(amount);
    else
        currency_.AddCurrency(Currency::Gold, amount);
}

void TimeSinceAwayHandler::ShowAmount() {
    if (earnedText) earnedText->SetText(currency_.FormatToString(amount));
    if (currencyDisp) currencyDisp->Rebuild();
}

void TimeSinceAwayHandler::ShowDoubleButton(bool shown) {
    if (doubleButton) doubleButton->GetNode()->SetActive(shown);
}

}  // namespace yr
