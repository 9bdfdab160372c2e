/*
 * Keeps the totals in a map that Awake fills from the store's texts, one entry for each distinct
 * listed id. A change passes through Sound, which bounds it, and Keep, which hands the new total
 * to the store as text. Play time is not counted frame by frame: it is the game time since
 * playCountedUpTo_, added in by a timed routine and at a pause.
 */
#include "foundation/StatTracker.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/NumberFormat.h"
#include "foundation/SaveManager.h"
#include "foundation/Store.h"
#include "platform/Log.h"
#include "platform/Time.h"

#include <algorithm>

namespace yr {

const std::vector<std::string>& StatTracker::DefaultIds() {
    static const std::vector<std::string> ids = {
        "gold",   "goldSpent",   "gemsEarned", "gemsSpent",  "merges",   "upgrades",
        "boosts", "superBoosts", "luckyBox",   "adsWatched", "prestige", kTimePlayed};
    return ids;
}

void StatTracker::Start() {
    // Counting begins here, so game time that passed before Start is not added to the total.
    playCountedUpTo_ = Time::GameTime();
    if (IsKept(kTimePlayed)) StartRoutine(CountTimePlayed());
}

Routine StatTracker::CountTimePlayed() {
    for (;;) {
        co_await WaitSeconds(kTimePlayedFlushSeconds);
        FlushTimePlayed();
    }
}

void StatTracker::OnApplicationPause(bool paused) {
    if (paused) FlushTimePlayed();
}

void StatTracker::FlushTimePlayed() {
    const double now = Time::GameTime();
    // The timed routine and a pause share this mark, so no stretch counts twice. With the mark at
    // 60, a pause at 75 adds 15 and moves it to 75; a flush at 120 then adds 45. A second flush in
    // the same frame adds nothing.
    if (!IsKept(kTimePlayed) || now <= playCountedUpTo_) return;
    IncrementStat(kTimePlayed, now - playCountedUpTo_);
    playCountedUpTo_ = now;
}

double StatTracker::TimePlayed() const {
    return GetStat(kTimePlayed) +
           (IsKept(kTimePlayed) ? std::max(0.0, Time::GameTime() - playCountedUpTo_) : 0.0);
}

void StatTracker::Awake() {
    RegisterInstance(this);
    stats.clear();
    for (const std::string& id : allIDs) {
        if (stats.count(id)) continue;  // the first listing of an id counts
        stats[id] = LoadValue(id);
    }
}

double StatTracker::LoadValue(const std::string& id) {
    const std::string key = std::string(kKeyPrefix) + id;
    try {
        const double stored = ParseDouble(store_.GetString(key, "0"));
        // True for NaN too, which differs from everything, itself included. Only the value in
        // memory is bounded here; the stored text stays until the statistic next changes.
        if (Sound(stored) != stored)
            Log::Error("Store key \"" + key + "\" holds " + DoubleToString(stored) +
                       ", not a total; " + DoubleToString(Sound(stored)) + " is used");
        return Sound(stored);
    } catch (const SaveManagerCastError& e) {
        // A value of another kind under the key (an edited save): the statistic starts again.
        Log::Error(std::string("StatTracker: ") + e.what() + "; starting it at 0");
        return 0.0;
    }
}

void StatTracker::IncrementStat(const std::string& id, double by) {
    auto it = stats.find(id);
    if (it == stats.end()) return;
    // A negative step is allowed but stops at zero: 3 with a step of -5 gives 0, not -2.
    it->second = Sound(it->second + by);
    Keep(id, it->second);
}

void StatTracker::SetStat(const std::string& id, double to) {
    auto it = stats.find(id);
    if (it == stats.end()) return;
    it->second = Sound(to);
    Keep(id, it->second);
}

double StatTracker::Sound(double value) {
    // Tested first because comparisons with NaN are false, so clamp would hand it back unchanged.
    // Infinity needs no test: clamp brings it down to the largest double.
    if (std::isnan(value)) return 0.0;
    return std::clamp(value, 0.0, std::numeric_limits<double>::max());
}

double StatTracker::GetStat(const std::string& id) const {
    auto it = stats.find(id);
    return it == stats.end() ? 0.0 : it->second;
}

double StatTracker::ParseDouble(const std::string& text) {
    return NumberFormat::ParseDouble(text);
}

std::string StatTracker::DoubleToString(double value) {
    return NumberFormat::RoundTrip(value);
}

void StatTracker::Keep(const std::string& id, double value) {
    store_.SetString(std::string(kKeyPrefix) + id, DoubleToString(value));
}

// Adds the running total at the moment of the event, not the amount of this one event. An id that
// is not kept reports 0.
void StatTracker::OnTrackedEvent(AnalyticsEvent event, AnalyticsParameters& parameters) {
    switch (event) {
        case AnalyticsEvent::Purchase:
            parameters["GemsSpent"] = GetStat("gemsSpent");
            break;
        case AnalyticsEvent::NewItemUnlock:
        case AnalyticsEvent::Reset:
            parameters["Merges"] = GetStat("merges");
            break;
        case AnalyticsEvent::LuckyBox:
            parameters["TotalBoxes"] = GetStat("luckyBox");
            break;
        case AnalyticsEvent::WatchAd:
            parameters["TotalAds"] = GetStat("adsWatched");
            break;
        case AnalyticsEvent::OpenVault:
            break;
    }
}

}  // namespace yr
