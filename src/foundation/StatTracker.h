#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/ITracked.h"
#include "platform/Component.h"
#include "platform/Singleton.h"

namespace yr {

class Store;

// Named running totals of what the player has done ("merges", "gemsSpent", ...), kept as
// doubles, each handed to the save store under "stat" + id as soon as it changes. Only the ids
// listed in allIDs exist; the others read 0 and ignore changes. A total is never negative,
// NaN or infinite: whatever would make it so (a stored text, a sum) stops at 0 or the top.
class StatTracker : public Component, public SceneInstance<StatTracker>, public ITracked {
  public:
    // The ids the game's own code changes; used when the content lists none.
    static const std::vector<std::string>& DefaultIds();
    static constexpr std::string_view kKeyPrefix =
        "stat";  // claimed as foundation_keys::kStatistics
    // Seconds of game time played, handed to the store every minute and at a pause.
    static constexpr const char* kTimePlayed = "timePlayed";
    static constexpr double kTimePlayedFlushSeconds = 60.0;

    StatTracker(Store& store, std::vector<std::string> ids)
        : allIDs(std::move(ids)), store_(store) {}

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

    // Adds `by` to a kept statistic and stores it; nothing for an unknown id.
    void IncrementStat(const std::string& id, double by);
    // Sets a kept statistic and stores it; nothing for an unknown id.
    void SetStat(const std::string& id, double to);
    // The value, or 0 for an id that is not kept.
    double GetStat(const std::string& id) const;
    bool IsKept(const std::string& id) const { return stats.count(id) > 0; }
    // The time played up to this frame, with the seconds not yet handed to the store.
    double TimePlayed() const;

    // The number in a text, or 0 when it does not parse.
    static double ParseDouble(const std::string& text);
    // Round-trip text: 15 significant digits if that reads back exactly, else 17.
    static std::string DoubleToString(double value);

    void OnTrackedEvent(AnalyticsEvent event, AnalyticsParameters& parameters) override;

    std::vector<std::string> allIDs;
    std::map<std::string, double> stats;

  private:
    Routine CountTimePlayed();
    void FlushTimePlayed();
    double LoadValue(const std::string& id);
    static double Sound(double value);
    void Keep(const std::string& id, double value);

    Store& store_;
    double playCountedUpTo_ = 0.0;  // the game time already in "timePlayed"
};

}  // namespace yr
