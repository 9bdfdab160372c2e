#pragma once
#include <deque>
#include <string>
#include <vector>

#include "foundation/AnalyticsSink.h"
#include "platform/Component.h"
#include "platform/Singleton.h"

namespace yr {

class Store;

// Sends the game's analytics events to the app-events service, after every tracked object of
// the scene has added its parameters. Nothing leaves while the player has sharing switched off.
class AnalyticsManager : public Component,
                         public SceneInstance<AnalyticsManager>,
                         public AnalyticsSink {
  public:
    static constexpr size_t kRecentEvents = 5;

    // The store tells a save from before the consent question.
    explicit AnalyticsManager(Store& store) : store_(store) {}

    void Awake() override;
    void Start() override;

    void TriggerEvent(AnalyticsEvent event);
    void TriggerEvent(AnalyticsEvent event, AnalyticsParameters parameters) override;

    // The player's "Share play statistics" answer, a preference: 1 share, 0 do not, and
    // kUnanswered until the first start's question has an answer (nothing is shared then).
    static constexpr int kUnanswered = -1;
    static bool SharingEnabled();
    static bool SharingAnswered();
    static void SetSharingEnabled(bool on);
    // At a start without an answer stored: a save from before the question keeps the setting
    // it played with (sharing, the old default); a first start waits for the answer.
    void KeepOlderSettingOrAsk();

    static const char* EventName(AnalyticsEvent event);
    // The last events sent, as they went out ("WatchAd {"AdType":"claim10"}"), oldest first.
    const std::deque<std::string>& RecentEvents() const { return recent_; }

    bool analyticsEnabled = true;
    std::vector<ITracked*> trackedObjects;

  private:
    void Send(AnalyticsEvent event, AnalyticsParameters& parameters);
    Store& store_;
    std::deque<std::string> recent_;
};

}  // namespace yr
