#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "board/AnimationCurve.h"
#include "board/HighlightEvent.h"
#include "board/Rune.h"
#include "board/TileState.h"
#include "platform/Component.h"
#include "platform/PointerHandlers.h"
#include "platform/Vec2.h"

namespace yr {

class Animator;
class Image;
class MergeManager;
class Node;
class Outline;
class Popoff;
class TreatDisplay;

// One tile of the board. It holds at most one item (an index into the current item line),
// shows it, lets the player drag it onto another slot (the board manager decides what the drop
// does), pays the item's income once a second on its own timer, and carries the slot's own
// upgrades: a slot level and up to three runes. Also serves as a display-only tile.
class CenterToObject : public Component, public IDragHandler, public ITapHandler {
  public:
    static constexpr int kRunePositions = 3;
    static constexpr int kMaxSlotLevel = 2;
    static constexpr std::int64_t kIncomeIntervalTicks = 60'000'000;  // one second

    // Raised with the dragged item's index when a drag begins, and when it ends.
    static HighlightEvent OnDragIndex;
    static HighlightEvent OnEndDragIndex;

    // Every slot, and every display tile, belongs to the board.
    explicit CenterToObject(MergeManager& board) : board_(board) { ++stateChanges_; }
    // Counts the slots made and every change of a slot's state, in all scenes.
    static std::uint64_t StateChanges() { return stateChanges_; }

    // ---- Lifecycle ----
    ~CenterToObject() override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    // ---- Items ----
    void SetupSlot(int index) { slotIndex = index; }
    void SetPopoff(Popoff* popoff) { associatedPopoff = popoff; }
    // Shows item `index` (an index outside the current line empties the slot instead).
    void SetupAtIndex(int index, bool scaleIn);
    void SetupEmpty();
    void UpdateEmpty();
    void SetAsDisplay() { SetState(TileState::Display); }
    void SetMerging() { SetState(TileState::Merging); }
    bool TryAddItem(bool oneHigher);
    void AddItem(bool oneHigher);
    void IncrementIndex();
    void SetAsActiveSlot(bool value);
    void SetAppendixNotification(bool value);
    // Places the item holder between the slot and `target` (world position) by t.
    void LerpTo(Vec2 target, float t);
    void DisplayPopoff(double amount);
    // "-1" when empty, else the item index.
    std::string GetSaveData() const;

    // ---- Drag highlighting ----
    void Highlight(bool active);
    void HighlightSelectedIndex(int index);
    void Unhighlight(int index);

    // ---- Slot level and runes ----
    void UpgradeSlotLevel();
    void LoadSlotAtLevel(int level) { slotLevel = level; }
    bool GetHasRune() const;
    const std::array<std::optional<Rune>, kRunePositions>& GetRunes() const { return currentRunes; }
    std::optional<Rune> GetRune(int position) const;
    void SetRune(int position, const Rune& rune);
    void RemoveRune(int position);
    void SetupRunes();
    void RefreshRunes();
    // The three positions joined by "#", each "effect|tier" or nothing.
    std::string SaveRunes() const;
    void LoadRunes(const std::string& text);

    // ---- Pointer events ----
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;
    void OnTap(const PointerEvent& e) override;

    // ---- Read-only properties ----
    std::int32_t ItemIndex() const { return itemIndex; }
    std::int32_t SlotLevel() const { return slotLevel; }
    TileState State() const { return tileState; }
    bool IsDragging() const { return dragging; }
    float SpawnRate() const { return spawnRate; }
    double Income() const { return income; }
    Popoff* AssociatedPopoff() const { return associatedPopoff; }
    float TotalMult() const { return incomeMult + doubleChance; }
    bool IsMergeable() const {
        return tileState == TileState::Active || tileState == TileState::Merging;
    }
    // The item holder's world position.
    Vec2 HolderWorldPosition() const;
    Vec2 WorldPosition() const;

    // ---- Scene parts (set by the builder; any may be null) ----
    Image* itemRenderer = nullptr;  // material: _NormalTex, _BlinkTex, _Blink, _Active
    Node* mainObj = nullptr;        // the item holder; rests at local zero
    Node* highlight = nullptr;      // next-spawn marker
    Node* appendixNotification = nullptr;
    Node* highlightBack = nullptr;  // glow while an equal item is dragged
    Outline* highlightOutline = nullptr;
    Animator* animator = nullptr;  // plays "ScaleIn" and "Blink" for the renderer
    std::array<TreatDisplay*, kRunePositions> treatDisplays{};
    bool displayModel = false;

    // ---- State ----
    std::int32_t slotIndex = 0;
    std::int32_t slotLevel = 0;
    std::array<std::optional<Rune>, kRunePositions> currentRunes{};
    AnimationCurve scaleInLerp;
    TileState tileState = TileState::Empty;
    bool dragging = false;
    Vec2 targetScale{1.25f, 1.25f};
    CenterToObject* lastFrame = nullptr;  // the slot under the dragged item
    std::int32_t itemIndex = 0;
    float incomeMult = 1.0f;
    float doubleChance = 0.0f;
    float spawnRate = 1.0f;
    float scaleMult = 1.25f;
    bool scalingIn = false;
    double income = 1.0;
    Popoff* associatedPopoff = nullptr;
    // Turn of the item about its vertical axis during the scale-in, degrees (renderer reads it).
    float spinY = 0.0f;

  private:
    MergeManager& board_;
    void SetItemIndex(int index);
    void ShowTextures(int index, bool active);
    void PayIncome();
    void StartScaleIn();
    void StepScaleIn();
    void ApplyScaleIn(float f);
    void StartBlink();
    void StepTimedLooks();
    void EndDrag(CenterToObject* target);
    CenterToObject* SlotUnder(Vec2 canvasPosition) const;

    HighlightEvent::Token dragToken_ = 0;
    HighlightEvent::Token endDragToken_ = 0;
    // The short timed looks (scale-in, blink, material switched on the next frame) are stepped
    // by Update rather than run as routines: twenty slots would otherwise start and end a
    // routine every few frames, and each ending makes the scene sweep its whole tree.
    float scaleInT_ = 0.0f;
    std::int64_t scaleInFrame_ = 0;
    bool blinking_ = false;
    std::int64_t blinkEndTicks_ = 0;
    bool activatePending_ = false;
    std::int64_t activateFrame_ = 0;

  private:
    void PulseSpawnMarker();
    void HidePopoff();
    void SetState(TileState state);
    void StepIncome();
    void PauseIncome();
    void RestIfSettled();
    static inline std::uint64_t stateChanges_ = 0;
    Image* spawnMarkerImage_ = nullptr;
    // The income timer counts game ticks while the slot is active and holds what is left
    // otherwise; a whole second pays exactly once, whatever the frame rate.
    bool incomeRunning_ = false;
    std::int64_t incomeDueTicks_ = 0;
    std::int64_t incomeLeftTicks_ = kIncomeIntervalTicks;
};

}  // namespace yr
