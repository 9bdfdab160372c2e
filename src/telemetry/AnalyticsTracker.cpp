/*
 * Turns the game's running totals into daily reports and posts them. startOfDay holds the totals
 * from the start of the tracked day; when Start finds a saved one with another date, it stages the
 * differences as a packet and takes a new snapshot. Staged packets wait in a queue that is
 * mirrored in the store, and SendRoutine posts them one at a time from the front. readyForRelease
 * is true while that routine runs and keeps a second from starting, and inFlight_ lets the quit
 * handler see the answer the routine is waiting for.
 */
#include "telemetry/AnalyticsTracker.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <thread>

#include "board/MergeManager.h"
#include "foundation/CurrencyController.h"
#include "foundation/StatTracker.h"
#include "foundation/Store.h"
#include "platform/DeviceClock.h"
#include "platform/DeviceInfo.h"
#include "platform/Log.h"
#include "platform/Saturating.h"
#include "platform/Services.h"
#include "telemetry/AnalyticsManager.h"
#include "telemetry/TelemetryKeys.h"

namespace yr {
namespace {

// The time is set to midnight, so that any two moments of one day compare as equal dates.
DateTime Today() {
    DateTime now = Services::Device().Now();
    return {now.year, now.month, now.day, 0, 0, 0};
}

}  // namespace

double AnalyticsTracker::Stat(const char* id) const {
    return stats_.GetStat(id);
}

std::string AnalyticsTracker::Change(const char* id, double then) const {
    return CurrencyController::GetScientificFormatAlt(Stat(id) - then);
}

void AnalyticsTracker::Start() {
    // The queue is loaded first: StagePacket saves the whole queue, and would otherwise replace
    // the stored packets with the new one alone.
    LoadQueue();
    const DateTime today = Today();
    if (!store_.HasKey(kDayStartKey)) {
        // Stored at once, so that the first day of play is reported too.
        BeginNewDay();
    } else {
        AnalyticsData saved = AnalyticsData::FromText(store_.GetString(kDayStartKey, ""), today);
        // On the same date the saved totals stay the base, so several sessions in one day end up
        // in one packet.
        if (saved.date == today) {
            startOfDay = saved;
        } else {
            // Both dates are midnights, so yesterday gives 1.0 and two days ago gives 2.0. The
            // absolute value makes a clock set back by one day count as well.
            const double days =
                std::abs(static_cast<double>(today.SecondsSince(saved.date))) / 86400.0;
            if (days > 0.9 && days < 1.1)
                consecutiveDays = saturating::Add(std::max(saved.consecutiveDays, 0), 1);
            // The packet reports the streak saved with the closed day, while BeginNewDay copies
            // the member just updated: a saved 4 goes out as 4 and the new day starts with 5. The
            // streak must therefore be settled before BeginNewDay.
            StagePacket(BuildPacket(saved));
            BeginNewDay();
        }
    }
    // Covers packets left from an earlier session when no new one was staged; if StagePacket
    // already started the routine, the flag stops a second.
    if (!stagedData.empty() && !readyForRelease) StartRoutine(SendRoutine());
}

// The new snapshot moves the base, so the next packet counts from this moment and may carry the
// same date.
void AnalyticsTracker::ForceSend() {
    StagePacket(BuildPacket(startOfDay));
    BeginNewDay();
}

void AnalyticsTracker::BeginNewDay() {
    startOfDay = CurrentSnapshot();
    store_.SetString(kDayStartKey, startOfDay.ToText());
}

void AnalyticsTracker::ClearQueue() {
    stagedData.clear();
    SaveQueue();
}

AnalyticsData AnalyticsTracker::CurrentSnapshot() const {
    AnalyticsData data;
    data.date = Today();
    data.goldEarned = Stat("gold");
    data.gemsEarned = Stat("gemsEarned");
    data.goldSpent = Stat("goldSpent");
    data.gemsSpent = Stat("gemsSpent");
    data.merges = saturating::ToInt32(Stat("merges"));
    data.boosts = saturating::ToInt32(Stat("boosts"));
    data.adsWatched = saturating::ToInt32(Stat("adsWatched"));
    data.consecutiveDays = consecutiveDays;
    data.upgrades = saturating::ToInt32(Stat("upgrades"));
    return data;
}

DataPacket AnalyticsTracker::BuildPacket(const AnalyticsData& from) const {
    const CurrencyController* currency = &currency_;
    const MergeManager* board = &board_;
    DataPacket packet;
    // The order is the form's order, because BuildForm pairs texts with ids by position. Amounts
    // and counts are changes since the snapshot: 500 gold earned then and 800 now gives 300. The
    // highest item and the two balances are the values at closing.
    auto& d = packet.data;
    d.push_back(std::to_string(from.date.day) + "/" + std::to_string(from.date.month) + "/" +
                std::to_string(from.date.year));
    d.push_back(Change("gold", from.goldEarned));
    d.push_back(Change("gemsEarned", from.gemsEarned));
    d.push_back(Change("goldSpent", from.goldSpent));
    d.push_back(Change("gemsSpent", from.gemsSpent));
    d.push_back(Change("merges", from.merges));
    d.push_back(Change("upgrades", from.upgrades));
    d.push_back(Change("boosts", from.boosts));
    d.push_back(Change("adsWatched", from.adsWatched));
    d.push_back(std::to_string(board ? board->HighestReached() : 0));
    d.push_back(std::to_string(from.consecutiveDays));
    d.push_back(CurrencyController::GetScientificFormatAlt(currency ? currency->currentGold : 0));
    d.push_back(CurrencyController::GetScientificFormatAlt(currency ? currency->currentGems : 0));
    return packet;
}

FormFields AnalyticsTracker::BuildForm(const DataPacket& packet) const {
    FormFields fields;
    // Id 0 takes the device id, so text k - 1 goes with id k and the date lands under id 1. With
    // thirteen texts, id 13 gets the last one and an id 14 would get "null".
    for (size_t k = 0; k < formIDs.size(); ++k) {
        if (k == 0)
            fields.emplace_back(formIDs[k], Services::DeviceFacts().DeviceId());
        else
            fields.emplace_back(formIDs[k], k <= packet.data.size() ? packet.data[k - 1] : "null");
    }
    return fields;
}

void AnalyticsTracker::StagePacket(const DataPacket& packet) {
    // Kept before the sharing test, so LastPacket has the day's report even when it is not queued.
    last_ = packet;
    hasLast_ = true;
    if (!AnalyticsManager::SharingEnabled()) return;
    stagedData.push_back(packet);
    // Oldest out first, so a game that never reaches a server cannot grow its save for good.
    while (stagedData.size() > kMaxStagedPackets) stagedData.pop_front();
    // A routine needs a node to run on. Its first step waits a frame, so the queue is saved below
    // before a post can begin.
    if (!readyForRelease && GetNode()) StartRoutine(SendRoutine());
    SaveQueue();
}

void AnalyticsTracker::SaveQueue() const {
    // "~" parts the packets and ";" the texts within one, so neither sign may occur in a text.
    std::vector<std::string> texts;
    for (const DataPacket& packet : stagedData) texts.push_back(packet.ToText());
    store_.SetString(kStagedAnalyticsKey, packed::Join(texts, '~'));
}

void AnalyticsTracker::LoadQueue() {
    stagedData.clear();
    if (!AnalyticsManager::SharingEnabled()) return;
    const std::string text = store_.GetString(kStagedAnalyticsKey, "");
    if (text.empty()) return;
    for (const std::string& part : packed::Split(text, '~'))
        if (!part.empty()) stagedData.push_back(DataPacket::FromText(part));
    while (stagedData.size() > kMaxStagedPackets) stagedData.pop_front();
}

void AnalyticsTracker::TakeAccepted() {
    // ClearQueue may have emptied the queue while the post was on its way.
    if (stagedData.empty()) return;
    stagedData.pop_front();
    SaveQueue();
}

void AnalyticsTracker::OnApplicationQuit() {
    if (!inFlight_ || *inFlight_ != 0) return;
    const auto until =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(kQuitWaitSeconds);
    while (*inFlight_ == 0 && std::chrono::steady_clock::now() < until) {
        // No frames run during this loop, so the client is polled by hand to let the answer
        // arrive.
        Services::Http().Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (*inFlight_ != 1) return;  // no answer in time: the packet is posted again next start
    *inFlight_ = 3;
    // The 3 just set ends the routine's wait but fails its test for 1, so a resumed routine would
    // not take a second packet for the same answer.
    TakeAccepted();
    store_.Save();
}

Routine AnalyticsTracker::SendRoutine() {
    // Set before the first wait, so a packet staged in the meantime joins this run.
    readyForRelease = true;
    co_await NextFrame{};
    while (!stagedData.empty()) {
        // Asked again before each post, so a refusal given during the wait stops the rest.
        if (!AnalyticsManager::SharingEnabled()) {
            ClearQueue();
            break;
        }
        // No endpoint: the packets wait in the queue for a build that has one.
        if (formAddress.empty() || formIDs.empty()) break;
        if (Services::DeviceFacts().IsNetworkReachable()) {
            // The callback holds its own share of the number, so it can still write the answer
            // after the routine is gone.
            auto done = std::make_shared<int>(0);  // 0 waiting, 1 posted, 2 failed
            Services::Http().PostForm(
                formAddress, BuildForm(stagedData.front()), [done](const HttpResult& result) {
                    *done = result.ok ? 1 : 2;
                    if (!result.ok)
                        Log::Info(
                            "Analytics packet not accepted: " +
                            (result.error.empty() ? std::to_string(result.status) : result.error));
                });
            inFlight_ = done;
            // Checked once a frame; a plain frame wait keeps no predicate alive across the
            // suspension.
            while (*done == 0) co_await NextFrame{};
            inFlight_.reset();
            // A failed packet stays at the front and is posted again after the interval.
            if (*done == 1) TakeAccepted();
        }
        // Leaving here skips the two-minute wait after the last packet, so the flag drops at once
        // and the next packet staged starts a new run.
        if (stagedData.empty()) break;
        co_await WaitSeconds(kSendInterval);
    }
    readyForRelease = false;
}

}  // namespace yr
