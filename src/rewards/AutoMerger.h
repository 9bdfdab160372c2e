#pragma once
#include "platform/Component.h"
#include "platform/DateTime.h"
#include "platform/Singleton.h"

namespace yr {

class MergeManager;
class Store;

// Runs the auto-merge bonus: for five minutes of trusted time it asks the board for one
// automatic merge at a time, two seconds apart after a merge and one second apart when there
// was nothing to merge. The end is stored, so a restart goes on until the same end.
class AutoMerger : public Component, public SceneInstance<AutoMerger> {
  public:
    static constexpr int kMinutes = 5;

    AutoMerger(MergeManager& board, Store& store) : board_(board), store_(store) {}

    // Reads the stored end, so that the bonus screen sees it before anything starts.
    void Awake() override;
    // Resumes an auto-merge the last run left unfinished, once the board has its items.
    void Start() override;
    // Starts five minutes of merging; a running auto-merge keeps its end.
    void StartMerging();
    const DateTime& EndTime() const { return end; }
    bool CurrentlyMerging() const { return currentlyMerging; }

    int minutes = kMinutes;
    DateTime end;
    bool currentlyMerging = false;

  private:
    Routine Merging();
    MergeManager& board_;
    Store& store_;
};

}  // namespace yr
