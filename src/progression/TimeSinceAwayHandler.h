#pragma once
#include <memory>
#include <string>

#include "board/AwayOffer.h"
#include "foundation/AdResult.h"
#include "platform/Component.h"
#include "platform/Singleton.h"
#include "platform/lang/Translator.h"

namespace yr {

class Adverts;
class Analytics;
class Button;
class CurrencyController;
class Label;
class LayoutGroup;
class UIScreen;

// The away screen: a short while after the board reports gold earned while the player was
// away, it shows the amount, offers to double it through a rewarded advert and pays it when
// the player collects. Nothing of a pending amount is stored.
class TimeSinceAwayHandler : public Component,
                             public SceneInstance<TimeSinceAwayHandler>,
                             public AwayOffer {
  public:
    TimeSinceAwayHandler(CurrencyController& currency, Adverts& adverts, Analytics& analytics)
        : currency_(currency), adverts_(adverts), analytics_(analytics) {}

    void Awake() override { RegisterInstance(this); }

    // Requests the screen with an amount; while one is pending or open, only a larger amount
    // replaces it.
    void OpenMenu(double earned) override;
    // Nothing is offered while a prestige reset runs.
    bool Withheld() const override;
    // Shows a rewarded advert if one is ready; DoubleEarnings receives its outcome.
    void DoubleUp();
    void DoubleEarnings(AdResult result);
    // Closes the screen and pays the amount.
    void Collect();

    UIScreen* screen = nullptr;
    Label* displayText = nullptr;
    Label* earnedText = nullptr;
    // English; shown through the catalogue.
    std::string adReadyText = TrMark("Watch a video to double your earnings!");
    std::string adWatchedText = TrMark("Earnings doubled!");
    std::string adUnavailableText = TrMark("No video available right now.");
    double amount = 0.0;
    Button* doubleButton = nullptr;
    float openDelay = 5.0f;
    bool isOpening = false;
    LayoutGroup* currencyDisp = nullptr;
    bool adWatched = false;

  private:
    CurrencyController& currency_;
    Adverts& adverts_;
    Analytics& analytics_;
    Routine OpenAfterDelay();
    void OpenNow();
    void ShowAmount();
    void ShowDoubleButton(bool shown);

    // Lets an advert's callback tell whether this handler still exists.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace yr
