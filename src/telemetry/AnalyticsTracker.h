#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/HttpClient.h"
#include "platform/Singleton.h"
#include "telemetry/AnalyticsData.h"
#include "telemetry/DataPacket.h"

namespace yr {

class CurrencyController;
class MergeManager;
class StatTracker;
class Store;

// Closes each day of play into a packet of thirteen texts and posts the packets, oldest first,
// to the analytics web form: one post per two minutes, a failed one retried until it lands.
// The queue survives restarts; with no form address it is kept (bounded) and nothing is posted.
// Quitting waits a moment for the answer to a post on its way, so that a packet the server
// took is not posted again at the next start.
class AnalyticsTracker : public Component, public SceneInstance<AnalyticsTracker> {
  public:
    AnalyticsTracker(const StatTracker& stats, const CurrencyController& currency,
                     const MergeManager& board, Store& store)
        : stats_(stats), currency_(currency), board_(board), store_(store) {}

    static constexpr double kSendInterval = 120.0;
    static constexpr size_t kMaxStagedPackets = 60;
    // Real seconds a quit waits at most for the answer to the post in flight.
    static constexpr double kQuitWaitSeconds = 2.0;

    void Awake() override { RegisterInstance(this); }
    void Start() override;
    void OnApplicationQuit() override;

    // Closes the tracked day now: its packet is queued and a new day begins.
    void ForceSend();
    // The player switched sharing off: forget every packet waiting.
    void ClearQueue();

    // The form exactly as the oldest queued packet would be posted (device id first).
    FormFields BuildForm(const DataPacket& packet) const;
    AnalyticsData CurrentSnapshot() const;
    DataPacket BuildPacket(const AnalyticsData& from) const;
    // The packet last staged, kept for the "What is shared" pop-up even after it was posted.
    const DataPacket* LastPacket() const { return hasLast_ ? &last_ : nullptr; }

    AnalyticsData startOfDay;
    std::int32_t consecutiveDays = 0;
    std::string formAddress;
    std::vector<std::string> formIDs;
    std::deque<DataPacket> stagedData;
    bool readyForRelease = false;

  private:
    double Stat(const char* id) const;
    std::string Change(const char* id, double then) const;
    void StagePacket(const DataPacket& packet);
    void SaveQueue() const;
    void LoadQueue();
    void BeginNewDay();
    Routine SendRoutine();

    // The oldest packet was accepted: it leaves the queue, and the save, at once.
    void TakeAccepted();

    const StatTracker& stats_;
    const CurrencyController& currency_;
    const MergeManager& board_;
    Store& store_;
    DataPacket last_;
    bool hasLast_ = false;
    // The answer of the post in flight: 0 waiting, 1 accepted, 2 failed, 3 taken by the quit.
    std::shared_ptr<int> inFlight_;
};

}  // namespace yr
