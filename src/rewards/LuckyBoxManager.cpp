/*
 * Grants lucky boxes and plays their opening. A tier text becomes a queue; each box taken from it
 * goes through OpenMenu, which draws and saves its runes and then starts a timer for the tap hint.
 * A tap starts the Opening coroutine, which lays the drawn runes out and reveals them, and
 * PressDone moves on to the next box or closes. The two routine ids and opening_ say which stage
 * the screen is in, so code that interrupts a box must reset them together.
 */
#include "rewards/LuckyBoxManager.h"

#include <algorithm>

#include <cctype>
#include <charconv>
#include <sstream>

#include "foundation/Analytics.h"
#include "foundation/StatTracker.h"
#include "foundation/Store.h"
#include "platform/Animator.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/lang/Translator.h"
#include "progression/RuneManager.h"
#include "rewards/LuckyBoxKeys.h"
#include "rewards/RewardSlot.h"
#include "shell/AudioManager.h"
#include "shell/UIScreen.h"

namespace yr {
namespace {

// The tier as the analytics name it.
const char* TierName(Tier tier) {
    // Listed in tier number order, because the tier is used as the index; an unknown tier falls
    // back to the first name.
    static const char* const names[] = {"Common", "Uncommon", "Rare", "Epic", "Legendary"};
    return IsKnownTier(tier) ? names[static_cast<int>(tier)] : names[0];
}

// The box's title on screen, whole: a language may bend the tier's word to the box.
const char* BoxTitle(Tier tier) {
    // Marked here but translated when OpenMenu calls Tr, so the title follows the language in use
    // at that moment. The order must match the tier numbers.
    static const char* const titles[] = {TrMark("COMMON BOX"), TrMark("UNCOMMON BOX"),
                                         TrMark("RARE BOX"), TrMark("EPIC BOX"),
                                         TrMark("LEGENDARY BOX")};
    return IsKnownTier(tier) ? titles[static_cast<int>(tier)] : titles[0];
}

// Screen parts are optional pointers; a missing one is skipped.
void SetActive(Node* node, bool active) {
    if (node) node->SetActive(active);
}

}  // namespace

void LuckyBoxManager::Awake() {
    RegisterInstance(this);
    // The dictionary has to be filled before the stored queue is read, since ReadTiers drops tiers
    // without a template. If two templates share a tier, emplace keeps the first.
    for (const LuckyBoxTemplate& box : boxTemplates) boxDictionary.emplace(box.tier, box);
    LoadBoxQueue(store_.GetString(kBoxQueueKey, ""));
    // The stored boxes have just been credited, so the empty queue is written back; otherwise the
    // next start would credit them again.
    boxQueue.clear();
    StoreQueue();
}

// Keeps order and duplicates. A part must be a number from end to end: from_chars does not skip
// leading blanks, so in "1, 3,2x,,0" the parts " 3", "2x" and the empty one are dropped without a
// log line, leaving 1 and 0.
std::vector<Tier> LuckyBoxManager::ReadTiers(const std::string& text) const {
    std::vector<Tier> tiers;
    std::stringstream parts(text);
    std::string part;
    while (std::getline(parts, part, ',')) {
        int value = 0;
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (part.empty() || ec != std::errc() || end != part.data() + part.size()) continue;
        const Tier tier = static_cast<Tier>(value);
        if (!HasTemplate(tier)) {
            Log::Info("Lucky box tier " + part + " has no box; skipped");
            continue;
        }
        tiers.push_back(tier);
    }
    return tiers;
}

// ---- Giving boxes ----

std::vector<Rune> LuckyBoxManager::GetRunes(Tier tier) {
    std::vector<Rune> drawn;
    auto it = boxDictionary.find(tier);
    RuneManager* inventory = Runes();
    if (it == boxDictionary.end()) return drawn;
    // Count() is the sum of the box's format, so {2,3} draws five runes, one for each place Setup
    // will fill.
    for (int n = it->second.Count(); n > 0; --n) {
        const Tier runeTier = GetRandomTier(it->second);
        const auto effect = static_cast<RuneEffect>(Random::Range(0, kRuneEffectCount));
        drawn.emplace_back(effect, runeTier);
        if (inventory) inventory->AddRune(effect, runeTier);
    }
    // One save after the loop covers the whole box.
    if (inventory) inventory->Save();
    return drawn;
}

// Picks a tier by walking the weights and subtracting each one passed. With weights 70, 20, 10 and
// a roll of 0.85, r starts at 85; 85 is above 70, leaving 15, which fits within 20, so tier 1 is
// returned.
Tier LuckyBoxManager::GetRandomTier(const LuckyBoxTemplate& box) const {
    float sum = 0.0f;
    for (float weight : box.probabilities) sum += weight;
    float r = sum * Random::Range(0.0f, 1.0f);
    for (size_t i = 0; i < box.probabilities.size() && static_cast<int>(i) < kTierCount; ++i) {
        if (r <= box.probabilities[i]) return static_cast<Tier>(i);
        r -= box.probabilities[i];
    }
    return Tier::Common;  // only float rounding gets here
}

// The template check comes first, because the later boxDictionary[tier] would insert an empty
// template for an unknown tier.
void LuckyBoxManager::OpenMenu(Tier tier) {
    if (!HasTemplate(tier)) {
        Log::Info("Lucky box tier " + std::to_string(static_cast<int>(tier)) +
                  " has no box; nothing shown");
        return;
    }
    if (!audio_.Muted()) AudioManager::Fade(1.5f);
    AudioManager::Play("newItem", 0.5f);
    // The screen may still show the previous box of a series, so its rows, pop-up and buttons are
    // hidden before the new one slides in.
    SetActive(rowsDisplay, false);
    SetActive(popupObject, false);
    SetActive(tapToOpen, false);
    SetActive(doneButton, false);
    if (menuObject) menuObject->Open();
    if (animator) animator->Play("LuckyBoxIn");
    if (boxImage) boxImage->sprite = boxDictionary[tier].sprite;
    if (titleText) {
        titleText->SetText(Tr(BoxTitle(tier)));
        titleText->color = runeManager->GetTierColour(tier);
    }
    currentTier = tier;
    // The runes are granted here and Opening merely displays this list, so skipping the animation
    // costs the player nothing.
    runes = GetRunes(tier);
    // A box shown over one still playing starts its own sequence.
    if (tapRoutine_) StopRoutine(tapRoutine_);
    if (openRoutine_) StopRoutine(openRoutine_);
    openRoutine_ = 0;
    // Without this reset Tappable would stay false for the new box, as opening_ remains true once
    // a box has been opened.
    opening_ = false;
    tapRoutine_ = StartRoutine(ShowTapAfter(kTapDelay));
}

Routine LuckyBoxManager::ShowTapAfter(double seconds) {
    co_await WaitSeconds(seconds);
    // The id is cleared on finishing so that later code does not try to stop a routine that has
    // ended.
    tapRoutine_ = 0;
    SetActive(tapToOpen, true);
}

// New boxes join behind those waiting: with 2 queued, "0,3" shows 2 and leaves 0 and 3. The next
// box is shown at once, even over one on screen. A text that names no box still advances a queue
// that has boxes in it.
void LuckyBoxManager::Setup(const std::string& tierIndices) {
    std::vector<Tier> tiers = ReadTiers(tierIndices);
    if (tiers.empty() && boxQueue.empty()) {
        Log::Info("Lucky boxes \"" + tierIndices + "\" name no box; nothing shown");
        return;
    }
    for (Tier tier : tiers) boxQueue.push_back(tier);
    ShowNextFromQueue();
}

// The queue must not be empty; both callers check. The shown box is popped before the queue is
// stored, so the stored text holds just the boxes whose runes have not been drawn.
void LuckyBoxManager::ShowNextFromQueue() {
    const Tier next = boxQueue.front();
    boxQueue.pop_front();
    OpenMenu(next);
    StoreQueue();
}

// ---- The opening ----

bool LuckyBoxManager::Tappable() const {
    return tapToOpen && tapToOpen->ActiveSelf() && !opening_;
}

void LuckyBoxManager::TapOpen() {
    if (!Tappable()) return;  // before the box has slid in, or once it is open
    SetActive(tapToOpen, false);
    OpenLuckyBox();
    // Counts boxes opened by a tap; one dismissed with the back gesture before its tap is granted
    // but not counted here.
    stats_.IncrementStat("luckyBox", 1);
}

void LuckyBoxManager::OpenLuckyBox() {
    if (opening_) return;
    opening_ = true;
    openRoutine_ = StartRoutine(Opening());
}

// Runs across frames from the tap to the done button. With three places and a revealDelay of 0.3,
// the button appears after about 0.75 + 3 × 0.3 = 1.65 seconds. OpenMenu and CloseMenu can stop it
// at a wait.
Routine LuckyBoxManager::Opening() {
    if (animator) animator->Play("LuckyBoxOpen");
    SetActive(rowsDisplay, true);
    // Uses find rather than [], so a current tier without a template yields an empty layout and
    // adds nothing to the dictionary.
    auto it = boxDictionary.find(currentTier);
    std::vector<RewardSlot*> places =
        Setup(it == boxDictionary.end() ? std::vector<std::int32_t>{} : it->second.format, runes);
    analytics_.TriggerEvent(AnalyticsEvent::LuckyBox,
                            AnalyticsParameters{{"BoxTier", std::string(TierName(currentTier))}});
    co_await WaitSeconds(kOpenWait);
    for (RewardSlot* place : places) {
        place->ScaleIn();
        co_await WaitSeconds(revealDelay);
    }
    // Places become selectable together, after the last reveal, so a rune's pop-up cannot open in
    // the middle of the sequence.
    for (RewardSlot* place : places) place->canSelect = true;
    SetActive(doneButton, true);
    openRoutine_ = 0;
}

// Deals the runes out left to right, row by row. With format {2,3} and five runes, the first row
// takes runes 0 and 1 and the second takes 2 to 4. Rows beyond the format and places without a
// rune are switched off, which also clears what a larger earlier box left behind.
std::vector<RewardSlot*> LuckyBoxManager::Setup(const std::vector<std::int32_t>& format,
                                                const std::vector<Rune>& boxRunes) {
    std::vector<RewardSlot*> used;
    size_t next = 0;
    const size_t shownRows = std::min(rows.size(), format.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        RewardRow& row = rows[i];
        const bool shown = i < format.size();
        SetActive(row.rowObject, shown);
        if (!shown) continue;
        int filledInRow = 0;
        for (size_t j = 0; j < row.rewardSlots.size(); ++j) {
            RewardSlot* place = row.rewardSlots[j];
            const bool filled = static_cast<int>(j) < format[i] && next < boxRunes.size();
            place->GetNode()->SetActive(filled);
            place->canSelect = false;
            if (!filled) continue;
            place->Setup(boxRunes[next].runeEffect, boxRunes[next].runeTier, this, true);
            ++next;
            ++filledInRow;
            used.push_back(place);
        }
        // The offset counts rows from the middle of those shown: two rows get -0.5 and 0.5, three
        // get -1, 0 and 1.
        Centre(row, static_cast<float>(i) - (static_cast<float>(shownRows) - 1) / 2, filledInRow);
    }
    return used;
}

// The rows shown stand in the middle of the panel, and the treats of a short row in the
// middle of it.
void LuckyBoxManager::Centre(RewardRow& row, float rowFromMiddle, int filled) {
    // At a pitch of 110, two rows or two places land at -55 and 55, and three at -110, 0 and 110.
    if (row.rowObject) row.rowObject->position.y = rowFromMiddle * kPlacePitch;
    for (int j = 0; j < filled && j < static_cast<int>(row.rewardSlots.size()); ++j)
        row.rewardSlots[static_cast<size_t>(j)]->GetNode()->position.x =
            (static_cast<float>(j) - (filled - 1) / 2.0f) * kPlacePitch;
}

void LuckyBoxManager::PressDone() {
    if (boxQueue.empty()) {
        CloseMenu();
        return;
    }
    ShowNextFromQueue();
}

// Leaves boxQueue alone: boxes still waiting stay stored and are shown by a later Setup or
// credited at the next start.
void LuckyBoxManager::CloseMenu() {
    if (tapRoutine_) StopRoutine(tapRoutine_);
    if (openRoutine_) StopRoutine(openRoutine_);
    tapRoutine_ = openRoutine_ = 0;
    opening_ = false;
    if (menuObject && menuObject->IsOpen()) {
        menuObject->CloseInstant();  // plays "Click"
    } else {
        // CloseInstant brings its own click, so the sound is played here just for the branch that
        // does not call it.
        AudioManager::Play("Click", 1.0f);
        if (menuObject) menuObject->GetNode()->SetActive(false);
    }
}

void LuckyBoxManager::OpenPopup(RuneEffect effect, Tier tier) {
    SetActive(popupObject, true);
    AudioManager::Play("Click", 1.0f);
    if (popupDisplay) popupDisplay->Setup(effect, tier, this, false);
    RuneManager* inventory = Runes();
    if (popupDescText)
        popupDescText->SetText(inventory ? inventory->GetDescription(effect, tier) : "");
    if (popupNameText) {
        popupNameText->SetText(inventory ? inventory->GetFormattedName(effect, tier) : "");
        popupNameText->color = runeManager->GetTierColour(tier);
    }
}

void LuckyBoxManager::ClosePopup() {
    AudioManager::Play("Click", 1.0f);
    SetActive(popupObject, false);
}

// A random tier that has no template shows nothing, since OpenMenu turns it away.
void LuckyBoxManager::DEBUGOpenRandomBox() {
    OpenMenu(static_cast<Tier>(Random::Range(0, kTierCount)));
}

// ---- The stored queue ----

std::string LuckyBoxManager::SaveBoxQueue() const {
    std::string text;
    for (Tier tier : boxQueue) {
        if (!text.empty()) text += ",";
        text += std::to_string(static_cast<int>(tier));
    }
    return text;
}

void LuckyBoxManager::StoreQueue() const {
    store_.SetString(kBoxQueueKey, SaveBoxQueue());
}

// Does not refill boxQueue. GetRunes already puts the runes in the inventory, so its returned list
// is dropped and no screen is shown.
void LuckyBoxManager::LoadBoxQueue(const std::string& text) {
    for (Tier tier : ReadTiers(text)) GetRunes(tier);
}

}  // namespace yr
