#pragma once
#include <cstdint>
#include <random>
#include <string>

#include "platform/AdvertOnScreen.h"
#include "platform/Component.h"
#include "platform/RewardedVideoService.h"

namespace yr {

class Button;
class Label;
class Node;

// A rewarded-video network on a desktop, behaving like one in test mode: a load ends after a
// short delay, or fails with an error code at a set rate; a shown advert is a full-screen
// panel with a countdown and a close control. The reward is reported when the countdown has
// run out; a close before that is an abandoned advert.
class DesktopRewardedVideo : public Component, public RewardedVideoService, public AdvertOnScreen {
  public:
    struct Settings {
        float loadDelay = 2.0f;    // seconds of game time
        float failureRate = 0.0f;  // 0 … 1, share of loads that fail
        float advertSeconds = 5.0f;
    };
    static constexpr int kNoFillError = 3;

    void Initialise(const std::string& appId, RewardedVideoEvents events) override;
    void Load(const std::string& unitId) override;
    bool IsLoaded() const override { return loaded_; }
    void Show() override;

    bool Showing() const override { return showing_; }
    void Resolve(AdvertOutcome outcome) override;
    // The panel's close control.
    void PressClose();

    void Update() override;
    void SeedFailures(std::uint64_t seed) { failures_.seed(seed); }

    Settings settings;
    Node* panel = nullptr;
    Label* countdownText = nullptr;
    Button* closeButton = nullptr;

  private:
    void GrantReward();
    void ShowCountdown();

    RewardedVideoEvents events_;
    bool loading_ = false;
    bool loaded_ = false;
    bool showing_ = false;
    bool rewarded_ = false;
    float loadLeft_ = 0.0f;
    float watchLeft_ = 0.0f;
    // The failure draws have a stream of their own, so adverts never shift the game's chances;
    // the game seeds it from its own seed (Random::StreamSeed).
    std::mt19937_64 failures_{0xad5eed};
};

}  // namespace yr
