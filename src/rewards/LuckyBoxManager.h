#pragma once
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "board/Rune.h"
#include "platform/Component.h"
#include "platform/Singleton.h"
#include "rewards/LuckyBoxTemplate.h"
#include "rewards/RewardRow.h"

namespace yr {

class Analytics;
class Animator;
class AudioManager;
class Image;
class Label;
class Node;
class RewardSlot;
class RuneManager;
class StatTracker;
class Store;
class UIScreen;

// Lucky boxes: a reward that turns into runes. A box's runes are drawn and put in the
// inventory as soon as it is shown; the screen then plays the opening (slide in, tap, runes
// revealed one by one). Boxes given together wait in a queue mirrored as "boxQueue"; a queue
// found at start is credited at once, so that no box is lost or paid twice.
class LuckyBoxManager : public Component, public SceneInstance<LuckyBoxManager> {
  public:
    LuckyBoxManager(RuneManager& runes, Store& store, const AudioManager& audio,
                    Analytics& analytics, StatTracker& stats)
        : runeManager(&runes), store_(store), audio_(audio), analytics_(analytics), stats_(stats) {}

    static constexpr double kTapDelay = 1.5;
    static constexpr double kOpenWait = 0.75;

    void Awake() override;

    // Gives and shows one box.
    void OpenMenu(Tier tier);
    void OpenMenuAt(int tier) { OpenMenu(static_cast<Tier>(tier)); }
    // Gives a series: tier numbers joined by ",".
    void Setup(const std::string& tierIndices);
    void TapOpen();
    void OpenLuckyBox();
    void PressDone();
    void CloseMenu();
    void OpenPopup(RuneEffect effect, Tier tier);
    void ClosePopup();
    void DEBUGOpenRandomBox();

    // Draws a box's runes and grants them.
    std::vector<Rune> GetRunes(Tier tier);
    Tier GetRandomTier(const LuckyBoxTemplate& box) const;
    // Lays the runes out row by row; the places used, in reveal order.
    // Canvas pixels between the centres of two places, in a row and between rows.
    static constexpr float kPlacePitch = 110.0f;
    std::vector<RewardSlot*> Setup(const std::vector<std::int32_t>& format,
                                   const std::vector<Rune>& boxRunes);
    std::string SaveBoxQueue() const;
    // Credits every box of a stored queue text.
    void LoadBoxQueue(const std::string& text);

    bool HasTemplate(Tier tier) const { return boxDictionary.count(tier) > 0; }
    // Whether the box on screen waits for its tap.
    bool Tappable() const;

    RuneManager* runeManager = nullptr;
    std::vector<LuckyBoxTemplate> boxTemplates;
    std::vector<RewardRow> rows;
    Node* rowsDisplay = nullptr;
    Node* doneButton = nullptr;
    Node* tapToOpen = nullptr;
    float revealDelay = 0.3f;
    std::deque<Tier> boxQueue;
    std::map<Tier, LuckyBoxTemplate> boxDictionary;
    Node* popupObject = nullptr;
    UIScreen* menuObject = nullptr;
    RewardSlot* popupDisplay = nullptr;
    Label* popupNameText = nullptr;
    Label* popupDescText = nullptr;
    Animator* animator = nullptr;
    Image* boxImage = nullptr;
    Label* titleText = nullptr;  // "EPIC BOX", in the tier colour
    std::vector<Rune> runes;
    Tier currentTier = Tier::Common;

  private:
    static void Centre(RewardRow& row, float rowFromMiddle, int filled);
    RuneManager* Runes() const { return runeManager; }
    Store& store_;
    const AudioManager& audio_;
    Analytics& analytics_;
    StatTracker& stats_;
    // The tiers of a series text that name a box; the others are logged and skipped.
    std::vector<Tier> ReadTiers(const std::string& text) const;
    void StoreQueue() const;
    void ShowNextFromQueue();
    Routine ShowTapAfter(double seconds);
    Routine Opening();

    RoutineId tapRoutine_ = 0;
    RoutineId openRoutine_ = 0;
    bool opening_ = false;
};

}  // namespace yr
