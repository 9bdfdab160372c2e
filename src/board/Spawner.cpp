#include "board/Spawner.h"

#include <algorithm>
#include <cmath>

#include "board/CenterToObject.h"
#include "platform/ProgressBar.h"
#include "platform/Random.h"

namespace yr {

void Spawner::Step(float deltaTime, ProgressBar* bar) {
    if (currentTime_ >= spawnTime_) {
        // A full board keeps the spawn due: it lands on the first frame a slot is free.
        if (TryAddItem()) {
            if (Random::Value() < doubleSpawnChance_) TryAddItem();
            spawnRate_ = GetNextSpawnRate();
            currentTime_ -= spawnTime_;
        }
    } else if (!paused_) {
        currentTime_ += deltaTime * speedMult_ * spawnRate_;
    }
    if (bar) bar->value = currentTime_ / spawnTime_;
}

bool Spawner::TryAddItem() {
    bool oneHigher = Random::Value() < spawnHigherChance_;
    // A full board is asked on every frame; it stays full until a slot is made or changes.
    if (fullAt_ == CenterToObject::StateChanges()) return false;
    for (CenterToObject* slot : slots_) {
        if (slot && slot->TryAddItem(oneHigher)) return true;
    }
    fullAt_ = CenterToObject::StateChanges();
    return false;
}

void Spawner::FillSlots(int count) {
    for (int i = 0; i < count; ++i) TryAddItem();
    RefreshSpawnRate();
}

void Spawner::FillSelectedSlots(int count) {
    int placed = 0;
    for (size_t calls = 0; placed < count && calls < slots_.size(); ++calls) {
        if (TryAddItem()) ++placed;
    }
    RefreshSpawnRate();
}

void Spawner::FillShop() {
    for (CenterToObject* slot : slots_) {
        if (slot) slot->TryAddItem(false);
    }
    RefreshSpawnRate();
}

CenterToObject* Spawner::SlotAt(int index) const {
    if (index < 0 || index >= static_cast<int>(slots_.size())) return nullptr;
    return slots_[index];
}

float Spawner::GetNextSpawnRate() {
    if (CenterToObject* last = SlotAt(lastActiveSlot_)) last->SetAsActiveSlot(false);
    for (size_t i = 0; i < slots_.size(); ++i) {
        CenterToObject* slot = slots_[i];
        if (!slot || slot->State() != TileState::Empty) continue;
        slot->SetAsActiveSlot(true);
        lastActiveSlot_ = static_cast<std::int32_t>(i);
        return slot->SpawnRate();
    }
    lastActiveSlot_ = -1;
    return 1.0f;
}

void Spawner::CatchUp(double seconds) {
    // While away a spawn comes every 16 intervals.
    float due = std::floor(static_cast<float>(seconds / spawnTime_) * 0.0625f);
    // More than a full board's worth changes nothing: the spawns stop at the first full board.
    // A time left in the future (a moved clock) is no time away, and never a huge negative count.
    due = std::clamp(due, 0.0f, static_cast<float>(slots_.size() + 1));
    for (int n = 0; n < static_cast<int>(due); ++n)
        if (!TryAddItem()) break;
    spawnRate_ = GetNextSpawnRate();
}

int Spawner::GetSecondsToFull(int slots) const {
    // Away from the game items come at a sixteenth of the normal rate.
    return static_cast<int>(std::ceil(static_cast<float>(slots) * spawnTime_ * 16.0f));
}

void Spawner::SetupSpeed(int level) {
    spawnTime_ = maxSpawnTime_ - 0.1f * level;
}

void Spawner::SetupDoubleChance(int level) {
    doubleSpawnChance_ = 0.0025f * level;
}

void Spawner::SetupLevelBoostChance(int level) {
    spawnHigherChance_ = 0.001f * level;
}

void Spawner::SetSpeedMultiplier(float value) {
    speedMult_ = std::max(value, 1.0f);
}

}  // namespace yr
