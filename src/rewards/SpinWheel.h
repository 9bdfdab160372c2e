#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "board/AnimationCurve.h"
#include "platform/Component.h"
#include "platform/DateTime.h"
#include "platform/Singleton.h"
#include "platform/lang/Translator.h"
#include "rewards/WheelReward.h"
#include "shell/IBadgeSource.h"

namespace yr {

class Button;
class CurrencyController;
class Image;
class Label;
class Node;
class Store;
class UIScreen;

// The prize wheel: one free spin per local day and spins bought for gems. A spin turns the
// wheel backwards two turns and a random angle more, clear of the sector borders, and the
// sector under the pointer where the wheel stops is the prize; claiming it runs its action.
class SpinWheel : public Component, public SceneInstance<SpinWheel>, public IBadgeSource {
  public:
    // The wheel button wears a badge while a free spin waits.
    std::string BadgeId() const override { return "spin"; }
    int BadgeButtonOrder() const override;
    bool BadgeReady() override { return GetSpinAvailable(); }
    static constexpr double kSpinCost = 20.0;
    static constexpr double kSpinSeconds = 3.0;
    static constexpr int kMaxRedraws = 60;

    SpinWheel(CurrencyController& currency, Store& store) : currency_(currency), store_(store) {}

    void Awake() override { RegisterInstance(this); }
    void Start() override;
    void Update() override;

    // Loads the free spins; a new local day gives one.
    void Setup();
    bool GetSpinAvailable();
    // The buttons for the free spins and the gems held.
    void SetupScreen();
    // Opens the wheel screen with its buttons current.
    void OpenMenu();
    void FreeSpin();
    void BuySpin();
    // A spin with no cost and no bookkeeping.
    void Spin();
    void Claim();
    std::string FreeSpinsText() const;
    static constexpr const char* kFreeSpinsLeft = TrMark("Free spins today: {0}");
    static constexpr const char* kNextInHours = TrMark("Next free spin in {0} h {1} min");
    static constexpr const char* kNextInMinutes = TrMark("Next free spin in {0} min");

    bool IsSpinning() const { return spinning_; }
    bool HasPrizeWaiting() const { return prizeWaiting_; }
    // The wheel's rotation, 0 to 360.
    float WheelAngle() const;
    void SetWheelAngle(float degrees);

    // Where a spin from `angle` with the draw `r` ends: two turns and r degrees backwards.
    static float TargetFor(float angle, float r) { return angle - 720.0f - r; }
    // The place of an angle inside its 45-degree block, 0 to 1.
    static float Relative(float degrees);
    // The sector under the pointer at a wheel angle; halves go to the even neighbour.
    static int SectorAt(float angle, int count);

    Node* wheel = nullptr;
    Node* pointer = nullptr;
    float min = -20.0f;
    float max = 20.0f;
    AnimationCurve pointerCurve;
    AnimationCurve spinCurve;
    Node* inputBlock = nullptr;
    UIScreen* mainScreen = nullptr;
    std::vector<WheelReward> rewards;
    // One picture per sector, kept on the wheel's rim as it turns.
    std::vector<Node*> sectorIcons;
    float iconRadius = 120.0f;
    UIScreen* rewardScreen = nullptr;
    Label* titleText = nullptr;
    Label* descriptionText = nullptr;
    Image* displayImage = nullptr;
    Button* freeSpin = nullptr;
    Button* spinButton = nullptr;
    Label* freeSpins = nullptr;  // the free spins left today, or when the next one comes
    std::int32_t dailySpins = 1;
    DateTime lastSpin;
    std::int32_t selection = 0;

  private:
    CurrencyController& currency_;
    Store& store_;
    bool placedOnce_ = false;
    float placedAngle_ = 0.0f;
    Routine SpinRoutine();
    float ChooseTarget(float angle);
    void ShowPrize();
    void PlaceSectorIcons();
    bool NewDay() const;

    std::int64_t textAt_ = 0;  // game ticks: the free spins' line is refreshed once a second
    bool spinning_ = false;
    bool prizeWaiting_ = false;
};

}  // namespace yr
