#include "board/CenterToObject.h"

#include <cmath>

#include <algorithm>

#include "board/MergeManager.h"
#include "board/Popoff.h"
#include "foundation/CurrencyController.h"
#include "platform/Animator.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Motion.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "shell/AudioManager.h"

namespace yr {

HighlightEvent CenterToObject::OnDragIndex;
HighlightEvent CenterToObject::OnEndDragIndex;

CenterToObject::~CenterToObject() {
    // A scene torn down at once sends no OnDisable: never leave a listener to a freed slot.
    OnDragIndex.Unsubscribe(dragToken_);
    OnEndDragIndex.Unsubscribe(endDragToken_);
}

void CenterToObject::Start() {
    if (displayModel) SetupAtIndex(0, false);
}

void CenterToObject::Update() {
    float dt = Time::DeltaTime();
    StepTimedLooks();
    PulseSpawnMarker();
    if (mainObj && !scalingIn)
        mainObj->scale = Vec2::Lerp(mainObj->scale, targetScale, Clamp01(6.0f * dt));
    if (tileState == TileState::Display) return;
    if (mainObj && tileState != TileState::Merging && !dragging)
        mainObj->position = Vec2::Lerp(mainObj->position, Vec2{}, Clamp01(8.0f * dt));
    if (tileState == TileState::Merging) return;
    if (tileState == TileState::Active) StepIncome();
    RestIfSettled();
}

void CenterToObject::StepIncome() {
    const std::int64_t now = Time::GameTicks();
    if (!incomeRunning_) {
        // This frame's time counts, as it does for a slot that has been paying all along.
        incomeDueTicks_ = now - Time::DeltaTicks() + incomeLeftTicks_;
        incomeRunning_ = true;
    }
    // A whole second must have passed: the first payment comes on the frame after it.
    if (now > incomeDueTicks_) PayIncome();
}

void CenterToObject::PauseIncome() {
    if (!incomeRunning_) return;
    incomeLeftTicks_ = incomeDueTicks_ - Time::GameTicks();
    incomeRunning_ = false;
}

void CenterToObject::SetState(TileState state) {
    if (tileState == TileState::Active && state != TileState::Active) PauseIncome();
    tileState = state;
    ++stateChanges_;
    Wake();
}

namespace {
// With less motion, or with nobody watching, a new item is simply there.
bool GrowsAtOnce() {
    return Motion::Reduced() || !Scene::Watched();
}

bool Settled(Vec2 value, Vec2 rest) {
    constexpr float kNear = 1e-4f;  // a hundredth of a pixel
    return std::fabs(value.x - rest.x) <= kNear && std::fabs(value.y - rest.y) <= kNear;
}
}  // namespace

// Twenty slots at rest would be most of a frame's work: one with nothing moving sleeps until
// its next payment or the end of its blink, an empty one until something changes it.
void CenterToObject::RestIfSettled() {
    if (!mainObj || dragging || scalingIn || activatePending_) return;
    if (highlight && highlight->ActiveSelf()) return;  // the spawn marker breathes
    if (!Settled(mainObj->scale, targetScale) || !Settled(mainObj->position, Vec2{})) return;
    mainObj->scale = targetScale;
    mainObj->position = Vec2{};
    std::int64_t wakeAt = kUntilWoken;
    if (tileState == TileState::Active) wakeAt = incomeDueTicks_ + 1;
    // Nobody watching, the blink ends at the wake for the next payment.
    if (blinking_ && Scene::Watched()) wakeAt = std::min(wakeAt, blinkEndTicks_);
    SleepUntil(wakeAt);
}

// Each look advances from the frame after it began, as a routine waiting a frame would.
void CenterToObject::StepTimedLooks() {
    std::int64_t frame = Time::FrameCount();
    if (activatePending_ && frame > activateFrame_) {
        activatePending_ = false;
        // Emptied meanwhile: the greyed preview stays greyed.
        bool showsItem = tileState == TileState::Active || tileState == TileState::Display;
        if (showsItem && itemRenderer) itemRenderer->SetFloat("_Active", 1.0f);
    }
    if (blinking_ && Time::GameTicks() >= blinkEndTicks_) {
        blinking_ = false;
        if (itemRenderer) itemRenderer->SetFloat("_Blink", 0.0f);
    }
    if (scalingIn && frame > scaleInFrame_) StepScaleIn();
}

void CenterToObject::PayIncome() {
    StartBlink();
    double amount = income * board_.IncomeMultiplier() * static_cast<double>(incomeMult);
    if (Random::Value() < doubleChance) amount *= 2.0;
    incomeDueTicks_ += kIncomeIntervalTicks;
    board_.Currency().AddCurrency(Currency::Gold, amount);
    board_.OnSlotPaid(this, amount, income);
}

void CenterToObject::StartBlink() {
    if (itemRenderer) itemRenderer->SetFloat("_Blink", 1.0f);
    if (animator) animator->Play("Blink");
    blinking_ = true;
    blinkEndTicks_ = Time::GameTicks() + Time::SecondsToTicks(Random::Range(0.1f, 0.33f));
}

void CenterToObject::SetItemIndex(int index) {
    itemIndex = index;
    income = board_.GetMoneyEarnedAtLevel(index);
}

void CenterToObject::ShowTextures(int index, bool active) {
    if (!itemRenderer || !board_.IsItemIndex(index)) return;
    const ItemData& item = board_.GetItemData(index);
    itemRenderer->SetTexture("_NormalTex", item.normalTex);
    itemRenderer->SetTexture("_BlinkTex", item.blinkTex);
    itemRenderer->greyed = !active;
    if (!active) itemRenderer->SetFloat("_Active", 0.0f);
}

void CenterToObject::SetupAtIndex(int index, bool scaleIn) {
    if (!board_.IsItemIndex(index)) {
        // A hand-edited or older save can name an item this line does not have.
        Log::Info("Slot " + std::to_string(slotIndex) + ": no item " + std::to_string(index) +
                  " in this smithy, shown as empty");
        if (tileState != TileState::Display) SetupEmpty();
        return;
    }
    SetItemIndex(index);
    HidePopoff();
    if (tileState != TileState::Display) {
        SetState(TileState::Active);
        ShowTextures(index, true);
        activatePending_ = true;
        activateFrame_ = Time::FrameCount();
    }
    if (scaleIn) StartScaleIn();
}

// A number still rising from the item this slot showed before would be a stale value.
void CenterToObject::HidePopoff() {
    if (associatedPopoff && associatedPopoff->GetNode()->ActiveSelf())
        associatedPopoff->GetNode()->SetActive(false);
}

void CenterToObject::SetupEmpty() {
    SetState(TileState::Empty);
    HidePopoff();
    ShowTextures(board_.EmptyForgeIndex(), false);
    if (mainObj) mainObj->position = Vec2{};
}

void CenterToObject::UpdateEmpty() {
    if (tileState == TileState::Empty) SetupEmpty();
}

bool CenterToObject::TryAddItem(bool oneHigher) {
    if (tileState != TileState::Empty) return false;
    AddItem(oneHigher);
    return true;
}

void CenterToObject::AddItem(bool oneHigher) {
    int index = std::min(board_.EmptyForgeIndex() + (oneHigher ? 1 : 0), board_.GetMaxIndex());
    SetupAtIndex(index, false);
    StartScaleIn();
    AudioManager::Play("sword", 0.25f);
}

void CenterToObject::IncrementIndex() {
    if (itemIndex < board_.GetMaxIndex()) SetupAtIndex(itemIndex + 1, false);
}

void CenterToObject::StartScaleIn() {
    Wake();
    scalingIn = true;
    scaleInT_ = 0.0f;
    scaleInFrame_ = Time::FrameCount();
    if (animator) animator->Play("ScaleIn");
    ApplyScaleIn(scaleInLerp.Evaluate(0.0f));
    if (GrowsAtOnce()) StepScaleIn();
}

// Half a second: the item grows along the curve while turning half a turn about its upright.
void CenterToObject::StepScaleIn() {
    // At once it is full size and facing the player.
    scaleInT_ += GrowsAtOnce() ? 1.0f : 2.0f * Time::DeltaTime();
    if (scaleInT_ < 1.0f) {
        ApplyScaleIn(scaleInLerp.Evaluate(scaleInT_));
        return;
    }
    if (mainObj) mainObj->scale = Vec2{scaleMult, scaleMult};
    spinY = 0.0f;
    if (itemRenderer) itemRenderer->SetFloat("_SpinY", 0.0f);
    scalingIn = false;
}

void CenterToObject::ApplyScaleIn(float f) {
    if (mainObj) mainObj->scale = Vec2{f * scaleMult, f * scaleMult};
    spinY = (1.0f - f) * 180.0f;
    if (itemRenderer) itemRenderer->SetFloat("_SpinY", spinY);
}

// The next-spawn marker breathes softly, which tells it from the items and the drag glow.
void CenterToObject::PulseSpawnMarker() {
    if (!highlight || !highlight->ActiveSelf()) return;
    if (!spawnMarkerImage_) spawnMarkerImage_ = highlight->GetComponent<Image>();
    if (!spawnMarkerImage_) return;
    const double phase = Time::GameTime() * 3.0;
    spawnMarkerImage_->color.a =
        Motion::Reduced() ? 0.85f : static_cast<float>(0.65 + 0.35 * std::sin(phase));
}

void CenterToObject::SetAsActiveSlot(bool value) {
    Wake();
    if (highlight) highlight->SetActive(value);
}

void CenterToObject::SetAppendixNotification(bool value) {
    if (appendixNotification && appendixNotification->ActiveSelf() != value)
        appendixNotification->SetActive(value);
}

Vec2 CenterToObject::WorldPosition() const {
    return GetNode()->WorldPosition();
}

Vec2 CenterToObject::HolderWorldPosition() const {
    return mainObj ? mainObj->WorldPosition() : WorldPosition();
}

void CenterToObject::LerpTo(Vec2 target, float t) {
    if (!mainObj) return;
    Wake();
    Vec2 at = Vec2::Lerp(WorldPosition(), target, t);
    Vec2 scale = GetNode()->WorldScale();
    Vec2 offset = at - WorldPosition();
    mainObj->position = {scale.x != 0.0f ? offset.x / scale.x : 0.0f,
                         scale.y != 0.0f ? offset.y / scale.y : 0.0f};
}

void CenterToObject::DisplayPopoff(double amount) {
    if (tileState == TileState::Active && associatedPopoff)
        associatedPopoff->Show(amount, HolderWorldPosition());
}

std::string CenterToObject::GetSaveData() const {
    return tileState == TileState::Empty ? "-1" : std::to_string(itemIndex);
}

}  // namespace yr
