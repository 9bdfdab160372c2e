#pragma once
#include <cstdint>
#include <vector>

namespace yr {

class CenterToObject;
class ProgressBar;

// The spawn timer of the board on screen: when the next item lands and on which slot, how
// fast the timer runs and the chances of a double or a one-higher spawn, and the catch-up of
// the spawns a board missed while it was not on screen.
class Spawner {
  public:
    Spawner(const std::vector<CenterToObject*>& slots, float maxSpawnTime, float spawnTime)
        : slots_(slots), maxSpawnTime_(maxSpawnTime), spawnTime_(spawnTime) {}

    // One frame of the countdown; a due spawn lands on the first free slot (a full board
    // keeps it due). The bar shows how far the countdown is.
    void Step(float deltaTime, ProgressBar* bar);

    bool TryAddItem();
    void FillSlots(int count);
    // Up to `count` items, with at most one try per slot.
    void FillSelectedSlots(int count);
    void FillShop();
    // Moves the next-spawn marker to the first empty slot and returns its spawn rate.
    float GetNextSpawnRate();
    void RefreshSpawnRate() { spawnRate_ = GetNextSpawnRate(); }
    // The spawns due for `seconds` away, at a sixteenth of the rate, until the board is full.
    void CatchUp(double seconds);
    int GetSecondsToFull(int slots) const;

    void SetupSpeed(int level);
    void SetupDoubleChance(int level);
    void SetupLevelBoostChance(int level);
    void SetSpeedMultiplier(float value);
    void Pause(bool paused) { paused_ = paused; }
    bool Paused() const { return paused_; }

    float SpawnTime() const { return spawnTime_; }
    float MaxSpawnTime() const { return maxSpawnTime_; }
    // How far the countdown is, 0 to 1 (more while a spawn waits for a free slot).
    float Progress() const { return currentTime_ / spawnTime_; }
    // The slot the next spawn lands on, or -1 when the board is full.
    std::int32_t NextSlot() const { return lastActiveSlot_; }
    float DoubleChance() const { return doubleSpawnChance_; }
    float HigherChance() const { return spawnHigherChance_; }
    float SpeedMultiplier() const { return speedMult_; }

  private:
    CenterToObject* SlotAt(int index) const;

    const std::vector<CenterToObject*>& slots_;
    float maxSpawnTime_;
    float spawnTime_;
    float currentTime_ = 0.0f;
    float spawnRate_ = 1.0f;
    float speedMult_ = 1.0f;  // spawn speed boost
    float doubleSpawnChance_ = 0.0f;
    float spawnHigherChance_ = 0.0f;
    std::int32_t lastActiveSlot_ = -1;
    bool paused_ = false;
    std::uint64_t fullAt_ = UINT64_MAX;  // CenterToObject::StateChanges() when last found full
};

}  // namespace yr
