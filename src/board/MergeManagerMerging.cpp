// Board manager: the merge rule, moving and swapping, the forge-level clean-up and the
// automatic slide-and-merge.
#include <algorithm>
#include <cmath>
#include <map>

#include "board/CenterToObject.h"
#include "board/MergeGems.h"
#include "board/MergeManager.h"
#include "board/MergeSlides.h"
#include "board/NewItemDisplay.h"
#include "foundation/Analytics.h"
#include "foundation/StatTracker.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/ParticleEmitter.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "shell/AudioManager.h"
#include "shell/SimpleTutorial.h"

namespace yr {
namespace {

constexpr int kMergesPerVaultGem = 50;
constexpr float kGemAboveSlot = 0.75f;  // world units
constexpr int kGemParticles = 10;
constexpr int kMergeParticles = 30;
constexpr float kSlideSpeed = 3.0f;  // a slide takes a third of a second

// Where a child must sit so that its parent puts it at world position `at`.
Vec2 LocalPositionFor(const Node& node, Vec2 at) {
    const Node* parent = node.Parent();
    if (!parent) return at;
    Vec2 scale = parent->WorldScale();
    Vec2 offset = at - parent->WorldPosition();
    // Undoes the parent's offset, then its scale: a parent at x 2 with scale 0.5 needs a local x
    // of 2 to reach world x 3. An axis scaled to zero gives 0 instead of a division by zero.
    return {scale.x != 0.0f ? offset.x / scale.x : 0.0f,
            scale.y != 0.0f ? offset.y / scale.y : 0.0f};
}

}  // namespace

// Tries a merge, then a move into an empty slot, then a swap of two active slots. Only a merge
// returns true; a move or swap changes the board but still returns false. A paused spawner blocks
// moves and swaps, not merges.
bool MergeManager::Merge(CenterToObject* from, CenterToObject* to) {
    if (!from || !to || from == to) return false;
    int index = from->ItemIndex();
    if (index == to->ItemIndex() && from->IsMergeable() && to->IsMergeable() &&
        index < GetMaxIndex()) {
        if (hooks_.tutorial) hooks_.tutorial->Complete();
        from->SetupEmpty();
        // The merged item rises one level plus the boost, capped at the last item: two items 3
        // with a boost of 1 make item 5, or item 4 where 4 is the last.
        to->SetupAtIndex(std::min(GetMaxIndex(), index + mergeBoost_ + 1), true);
        if (Random::Value() < gemMergeChance_) MergeAddGem(to);
        CountMerge();
        spawner_.RefreshSpawnRate();
        // Needs the new item already in place, because it reads the index back from the slot.
        NoteHighestItem(to);
        PlayMergeEffect(to->WorldPosition());
        AudioManager::Play("merge", 0.5f);
        CheckForAppendix();
        return true;
    }
    if (to->State() == TileState::Empty && !spawner_.Paused()) {
        to->SetupAtIndex(index, false);
        from->SetupEmpty();
        FinishMoveOrSwap();
        return false;
    }
    if (to->State() == TileState::Active && from->State() == TileState::Active &&
        !spawner_.Paused()) {
        // Read before the next line overwrites the source slot; the source's own index was saved
        // at the top.
        int other = to->ItemIndex();
        from->SetupAtIndex(other, false);
        to->SetupAtIndex(index, false);
        FinishMoveOrSwap();
    }
    return false;
}

void MergeManager::FinishMoveOrSwap() {
    spawner_.RefreshSpawnRate();
    CheckForAppendix();
    AudioManager::Play("staff", 0.5f);
}

void MergeManager::CountMerge() {
    StatTracker& stats = services_.stats;
    stats.IncrementStat("merges", 1);
    const double merges = stats.GetStat("merges");
    // Every fiftieth merge puts a gem in the vault (a statistic that is not kept reads 0).
    // Past 2^53 one more merge no longer changes the count, so it no longer pays either.
    constexpr double kExactCounts = 9007199254740992.0;
    // fmod(0, 50) is also 0, so without the first test a statistic that is not kept would pay a
    // gem on each merge. A count of 100 pays, 101 does not.
    if (merges > 0 && merges < kExactCounts && std::fmod(merges, kMergesPerVaultGem) == 0 &&
        hooks_.gems)
        hooks_.gems->AddGemsToVault(1);
}

// Keeps two records: highestReached_, whose rise announces a new item, and highestThisRound_,
// which ResetShop puts back to 0. After a reset, remaking a known item raises only the second.
void MergeManager::NoteHighestItem(CenterToObject* to) {
    int made = to->ItemIndex();
    if (made > highestReached_) {
        highestReached_ = made;
        if (NewItemDisplay* screen = view_.newItemScreen)
            screen->ShowNewItem(GetItemData(made).normalTex, GetItemData(made).itemName);
        services_.analytics.TriggerEvent(AnalyticsEvent::NewItemUnlock);
    }
    if (made > highestThisRound_) {
        highestThisRound_ = made;
        records_.SetHighestThisRound(selectedShop_, highestThisRound_);
    }
}

void MergeManager::MergeAddGem(CenterToObject* slot) {
    if (hooks_.gems) hooks_.gems->AddGems(1);
    if (Image* gem = view_.gemSprite; gem && slot) {
        Node* node = gem->GetNode();
        node->position = LocalPositionFor(*node, slot->WorldPosition() + Vec2{0.0f, kGemAboveSlot});
        gem->color = Color::White();
    }
    if (view_.gemEffect) view_.gemEffect->Emit(kGemParticles);
    // Holds the picture at full strength for a second; StepGemPicture then fades its alpha by 3
    // per second, so it is gone after about a third of a second more.
    gemTimer_ = 1.0f;
}

void MergeManager::PlayMergeEffect(Vec2 position) {
    if (!view_.mergeEffect) return;
    Node* node = view_.mergeEffect->GetNode();
    node->position = LocalPositionFor(*node, position);
    view_.mergeEffect->Emit(kMergeParticles);
}

// Clears out items below the forge level: pairs merge, and a leftover is raised straight to the
// forge level. With the same item in slots 2, 5 and 7, slot 5 goes into slot 7 and slot 2 is
// raised. Merged results are not stacked again within the same call.
void MergeManager::ResolveMerge() {
    // Stacks of slot indices per item level, the last slot met on top; lowest level first.
    std::map<int, std::vector<int>> stacks;
    const std::vector<CenterToObject*>& slots = view_.slots;
    for (size_t i = 0; i < slots.size(); ++i) {
        CenterToObject* slot = slots[i];
        if (slot && slot->State() == TileState::Active && slot->ItemIndex() < currentStartIndex_)
            stacks[slot->ItemIndex()].push_back(static_cast<int>(i));
    }
    for (auto& [item, stack] : stacks) {
        while (stack.size() >= 2) {
            CenterToObject* to = slots[stack.back()];
            stack.pop_back();
            CenterToObject* from = slots[stack.back()];
            stack.pop_back();
            // The slide starts before the merge because Merge empties the source slot, whose item
            // picks the picture.
            if (view_.slides)
                view_.slides->Play(GetItemData(from->ItemIndex()).normalTex, *from, *to);
            Merge(from, to);
        }
        if (!stack.empty()) slots[stack.back()]->SetupAtIndex(currentStartIndex_, false);
    }
}

// Slides one item onto the other over several frames, then merges them. Both slots must exist,
// since they are used without a check.
Routine MergeManager::MergeItems(CenterToObject* from, CenterToObject* to) {
    from->SetMerging();
    to->SetMerging();
    Vec2 target = to->WorldPosition();
    // SelectShop sets this flag again when the board changes, which ends the slide before it can
    // merge slots that now hold another smithy's items.
    mergeCancelled_ = false;
    float t = 0.0f;
    for (;;) {
        if (mergeCancelled_) co_return;
        from->LerpTo(target, t);
        co_await NextFrame{};
        // At 60 frames a second t grows by 0.05 a frame, so the slide lasts about 20 frames.
        t += kSlideSpeed * Time::DeltaTime();
        if (t >= 1.0f) break;
    }
    // The flag can be set during the last wait, after which the loop breaks without reaching its
    // own test, so it is tested once more.
    if (!mergeCancelled_) Merge(from, to);
}

}  // namespace yr
