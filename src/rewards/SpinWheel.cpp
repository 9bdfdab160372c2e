/*
 * Runs the wheel from the spin buttons to the claimed prize. FreeSpin, BuySpin and Spin share one
 * SpinRoutine, which picks a stopping angle, saves the sector it falls in, turns the wheel and
 * hands over to ShowPrize; Claim then runs that sector's action. spinning_ and prizeWaiting_ bar a
 * new spin until the claim. The sector saved under kSpinPrizeKey lets Start restore an unclaimed
 * prize.
 */
#include "rewards/SpinWheel.h"
#include "foundation/DateText.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "board/MergeManager.h"
#include "foundation/CurrencyController.h"
#include "foundation/Store.h"
#include "platform/Button.h"
#include "platform/DeviceClock.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "platform/Time.h"
#include "platform/lang/Translator.h"
#include "rewards/DailyRewardsFeature.h"
#include "rewards/DailyRewardsKeys.h"
#include "rewards/LocalDate.h"
#include "shell/AudioManager.h"
#include "shell/UIScreen.h"

namespace yr {

namespace {

float Between(float a, float b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

float Normalised(float degrees) {
    // fmod keeps the sign of its input: -800 gives -80, and the added turn makes it 280.
    float a = std::fmod(degrees, 360.0f);
    return a < 0.0f ? a + 360.0f : a;
}

}  // namespace

// "Free spins today: 1", or once it is used, how long until the next local day gives one.
std::string SpinWheel::FreeSpinsText() const {
    if (dailySpins >= 1) return Tr(kFreeSpinsLeft, dailySpins);
    const DateTime now = Services::Device().Now();
    const DateTime today{now.year, now.month, now.day, 0, 0, 0};
    const int64_t left = std::max<int64_t>(0, today.AddSeconds(86400).SecondsSince(now));
    // Rounds up to whole minutes: at 22:29:30 there are 5430 seconds left, which makes 91 minutes,
    // shown as 1 h 31 min.
    const int64_t minutes = (left + 59) / 60;
    if (minutes < 60) return Tr(kNextInMinutes, minutes);
    return Tr(kNextInHours, minutes / 60, minutes % 60);
}

float SpinWheel::Relative(float degrees) {
    // Below zero the place is measured back from the block edge nearer zero: -1001 leaves -11, so
    // the result is 11 / 45, about 0.24.
    const auto whole = static_cast<long long>(std::floor(degrees));
    return static_cast<float>(std::llabs(whole % 45)) / 45.0f;
}

int SpinWheel::SectorAt(float angle, int count) {
    if (count <= 0) return 0;
    if (angle < 0.0f) angle += 360.0f;
    // nearbyint rounds halves to the even neighbour
    const auto index = static_cast<long long>(std::nearbyint(angle / (360.0f / count)));
    // With 8 sectors, 350 degrees is 7.78 steps, rounds to 8 and wraps to sector 0.
    return static_cast<int>(((index % count) + count) % count);
}

float SpinWheel::WheelAngle() const {
    return wheel ? Normalised(wheel->rotation) : 0.0f;
}

void SpinWheel::SetWheelAngle(float degrees) {
    // placedAngle_ is left alone here, so the next Update still sees the change and turns the
    // pointer.
    if (wheel) wheel->rotation = degrees;
    PlaceSectorIcons();
}

void SpinWheel::Start() {
    Setup();
    SetupScreen();
    // A spin cut short by quitting keeps its prize: the wheel stands on it, ready to claim.
    const int prize = store_.GetInt(kSpinPrizeKey, -1);
    // An index past the end of rewards is ignored. With 8 rewards, prize 3 puts the wheel at 135
    // degrees, which SectorAt maps back to 3.
    if (prize >= 0 && prize < static_cast<int>(rewards.size())) {
        SetWheelAngle(prize * 360.0f / static_cast<float>(rewards.size()));
        selection = prize;
        ShowPrize();
    }
}

void SpinWheel::Update() {
    if (freeSpins && Time::GameTicks() >= textAt_) {
        textAt_ = Time::GameTicks() + Time::SecondsToTicks(1.0);
        freeSpins->SetText(FreeSpinsText());
    }
    // A wheel at rest needs nothing placed: most frames of a session it stands still.
    const float angle = wheel ? wheel->rotation : 0.0f;
    if (placedOnce_ && angle == placedAngle_) return;
    placedOnce_ = true;
    placedAngle_ = angle;
    if (pointer) {
        const float p = Relative(WheelAngle());
        pointer->rotation = Between(min, max, pointerCurve.Evaluate(p));
    }
    PlaceSectorIcons();
}

void SpinWheel::PlaceSectorIcons() {
    if (sectorIcons.empty()) return;
    // The step follows the number of icons, so the list needs one entry per reward, null where
    // there is no picture, to agree with SectorAt. With 8 icons and the wheel at 90, icon 2 is at
    // the top.
    const float step = 360.0f / static_cast<float>(sectorIcons.size());
    const float angle = wheel ? wheel->rotation : 0.0f;
    constexpr float kRadians = 3.14159265f / 180.0f;
    for (size_t i = 0; i < sectorIcons.size(); ++i) {
        if (!sectorIcons[i]) continue;
        // Sector i is centred on i steps of the wheel: under the pointer at that angle.
        const float a = (angle - static_cast<float>(i) * step) * kRadians;
        sectorIcons[i]->position = {iconRadius * std::sin(a), -iconRadius * std::cos(a)};
    }
}

bool SpinWheel::NewDay() const {
    return LocalDateToday().DayNumber() > lastSpin.DayNumber();
}

void SpinWheel::Setup() {
    dailySpins = store_.GetIntWithin(kDailySpinsKey, 1, {0, 1});
    // With no date saved, yesterday stands in, so NewDay holds and a first run has its free spin.
    const DateTime yesterday = LocalDateToday().AddSeconds(-86400);
    lastSpin = GetDateTime(store_.GetString(kLastSpinKey, SaveDateTime(yesterday)), yesterday);
    if (NewDay()) dailySpins = 1;
}

int SpinWheel::BadgeButtonOrder() const {
    return DailyRewardsFeature::kWheelOrder;
}

bool SpinWheel::GetSpinAvailable() {
    if (NewDay()) {
        // Set to 1, not added to, so unused days do not pile up. lastSpin stays as it is until
        // FreeSpin, so repeated calls agree until the spin is used.
        dailySpins = 1;
        return true;
    }
    return dailySpins >= 1;
}

void SpinWheel::SetupScreen() {
    if (freeSpin) freeSpin->interactable = dailySpins >= 1;
    if (freeSpins) freeSpins->SetText(FreeSpinsText());
    if (spinButton) spinButton->interactable = currency_.currentGems >= kSpinCost;
}

void SpinWheel::OpenMenu() {
    // The day may have turned while the game ran.
    GetSpinAvailable();
    SetupScreen();
    if (mainScreen) mainScreen->Open();
}

void SpinWheel::FreeSpin() {
    // One spin at a time, and a prize waiting is claimed before the next spin.
    if (spinning_ || prizeWaiting_ || dailySpins <= 0 || rewards.empty()) return;
    // Count and date are saved before the wheel moves, so quitting mid-spin does not give the free
    // spin back.
    --dailySpins;
    store_.SetInt(kDailySpinsKey, dailySpins);
    lastSpin = LocalDateToday();
    store_.SetString(kLastSpinKey, SaveDateTime(lastSpin));
    StartRoutine(SpinRoutine());
}

void SpinWheel::BuySpin() {
    if (spinning_ || prizeWaiting_ || rewards.empty()) return;
    if (currency_.currentGems < kSpinCost) return;
    currency_.AddCurrency(Currency::Gems, -kSpinCost);
    StartRoutine(SpinRoutine());
}

void SpinWheel::Spin() {
    if (spinning_ || prizeWaiting_ || rewards.empty()) return;
    StartRoutine(SpinRoutine());
}

void SpinWheel::Claim() {
    // Pays once per spin: the claim button stays on screen while the screen closes.
    if (!prizeWaiting_) return;
    // Cleared in memory and in the store before the action runs, so a Claim made from inside it
    // returns at the check above.
    prizeWaiting_ = false;
    store_.SetInt(kSpinPrizeKey, -1);
    if (rewardScreen) rewardScreen->Close();
    if (selection >= 0 && selection < static_cast<int>(rewards.size()))
        rewards[static_cast<size_t>(selection)].onTrigger.Invoke();
    SetupScreen();
}

float SpinWheel::ChooseTarget(float angle) {
    float target = TargetFor(angle, Random::Range(0.0f, 360.0f));
    float relative = Relative(target);
    Log::Debug("Wheel: " + std::to_string(relative));
    int redraws = 0;
    // Avoids the middle of a block, where the borders lie when there are 8 sectors: 15 / 45 up to
    // 31 / 45 is drawn again, while 14 or 32 is kept.
    while (relative > 0.33f && relative < 0.7f) {
        target = TargetFor(angle, Random::Range(0.0f, 360.0f));
        relative = Relative(target);
        Log::Debug("Now: " + std::to_string(relative));
        if (++redraws > kMaxRedraws) {
            Log::Debug("Too many iterations: BREAKING");
            return static_cast<float>(Random::Range(0, 8)) * -45.0f - 720.0f;
        }
    }
    return target;
}

Routine SpinWheel::SpinRoutine() {
    spinning_ = true;
    if (inputBlock) inputBlock->SetActive(true);
    // Starting from 0 to 360 keeps the angles from growing spin by spin: from 90 with a draw of
    // 100 the target is -730, which normalises to 350.
    const float start = WheelAngle();
    const float target = ChooseTarget(start);
    // Where the wheel will stop is known now; kept so that quitting mid-spin loses nothing.
    store_.SetInt(kSpinPrizeKey, SectorAt(Normalised(target), static_cast<int>(rewards.size())));
    AudioManager::Play("wheel", 0.75f);
    double t = 0.0;
    while (t < kSpinSeconds) {
        SetWheelAngle(
            Between(start, target, spinCurve.Evaluate(static_cast<float>(t / kSpinSeconds))));
        co_await NextFrame{};
        t += Time::DeltaTime();
    }
    SetWheelAngle(Between(start, target, spinCurve.Evaluate(1.0f)));
    // Read back from the wheel as it stands, this replaces the forecast; the two agree when
    // spinCurve ends at 1.
    selection = SectorAt(WheelAngle(), static_cast<int>(rewards.size()));
    store_.SetInt(kSpinPrizeKey, selection);
    spinning_ = false;
    ShowPrize();
    Log::Debug("Chosen: " + std::to_string(selection));
}

void SpinWheel::ShowPrize() {
    if (inputBlock) inputBlock->SetActive(false);
    // The index must be in range: Start tests the saved one, and the spins refuse an empty list
    // before SectorAt picks within it.
    const WheelReward& reward = rewards[static_cast<size_t>(selection)];
    if (displayImage) displayImage->sprite = reward.image;
    if (descriptionText) descriptionText->SetText(Tr(reward.description));
    if (titleText) titleText->SetText(Tr(reward.name));
    prizeWaiting_ = true;
    if (rewardScreen) rewardScreen->Open();
}

}  // namespace yr
