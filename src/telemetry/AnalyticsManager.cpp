/*
 * Passes game events to the app-events service and keeps the player's stored answer about sharing.
 * TriggerEvent checks the switch and the answer, then Send lets the tracked objects add
 * parameters, turns the values into texts, logs the event and remembers it. The answer is read
 * from the preferences at each event, so a change counts from the next one.
 */
#include "telemetry/AnalyticsManager.h"

#include <nlohmann/json.hpp>

#include "foundation/CurrencyMath.h"
#include "foundation/Store.h"
#include "platform/AppEvents.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "telemetry/TelemetryKeys.h"

namespace yr {

void AnalyticsManager::Start() {
    // The list holds bare pointers that Send follows later, so a tracked object must live as long
    // as events can be sent.
    if (Scene* scene = GetScene()) trackedObjects = scene->FindAllObjectsOfType<ITracked>();
}

void AnalyticsManager::Awake() {
    RegisterInstance(this);
    KeepOlderSettingOrAsk();
}

bool AnalyticsManager::SharingEnabled() {
    // The test is "above 0" because an unanswered question is stored as -1, which a plain non-zero
    // test would take for a yes.
    return Services::Prefs().GetInt(kShareStatisticsPref, kUnanswered) > 0;
}

bool AnalyticsManager::SharingAnswered() {
    return Services::Prefs().GetInt(kShareStatisticsPref, kUnanswered) != kUnanswered;
}

void AnalyticsManager::KeepOlderSettingOrAsk() {
    PreferenceStore& prefs = Services::Prefs();
    // A stored key ends the matter, even when it holds kUnanswered. That is why a first start
    // writes -1 below: at the next start the save may have a currency record, and without the key
    // the player would pass for one from an older game.
    if (prefs.HasKey(kShareStatisticsPref)) return;
    const bool olderGame = store_.HasKey(std::string(CurrencyMath::kRecordKey));
    prefs.SetInt(kShareStatisticsPref, olderGame ? 1 : kUnanswered);
    prefs.Save();
}

void AnalyticsManager::SetSharingEnabled(bool on) {
    Services::Prefs().SetInt(kShareStatisticsPref, on ? 1 : 0);
    Services::Prefs().Save();
}

const char* AnalyticsManager::EventName(AnalyticsEvent event) {
    switch (event) {
        case AnalyticsEvent::Purchase:
            return "Purchase";
        case AnalyticsEvent::NewItemUnlock:
            return "NewItemUnlock";
        case AnalyticsEvent::Reset:
            return "Reset";
        case AnalyticsEvent::OpenVault:
            return "OpenVault";
        case AnalyticsEvent::LuckyBox:
            return "LuckyBox";
        case AnalyticsEvent::WatchAd:
            return "WatchAd";
    }
    return "Unknown";
}

void AnalyticsManager::TriggerEvent(AnalyticsEvent event) {
    TriggerEvent(event, {});
}

void AnalyticsManager::TriggerEvent(AnalyticsEvent event, AnalyticsParameters parameters) {
    if (!analyticsEnabled || !SharingEnabled()) return;
    // Tracked objects and the JSON dump may throw; the event is then dropped and the game code
    // that triggered it goes on.
    try {
        Send(event, parameters);
    } catch (const std::exception&) {
        Log::Info("Failed to send analytics data");
    }
}

void AnalyticsManager::Send(AnalyticsEvent event, AnalyticsParameters& parameters) {
    AppEvents& events = Services::Events();
    if (!events.IsInitialized()) return;
    // The parameters are passed on by reference, so what the objects add is seen by the test
    // below. An event that still has none is not sent.
    for (ITracked* tracked : trackedObjects) tracked->OnTrackedEvent(event, parameters);
    if (parameters.empty()) return;
    AppEvents::Parameters texts;
    nlohmann::json shown = nlohmann::json::object();
    for (const auto& [name, value] : parameters) {
        const std::string& key = name;  // a lambda may not capture a structured binding yet
        std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                // A string goes as it is, since dump() would put quotes around it. Other values
                // take their JSON form, so a whole number 5 becomes "5".
                if constexpr (std::is_same_v<V, std::string>)
                    texts[key] = v;
                else
                    texts[key] = nlohmann::json(v).dump();
                shown[key] = v;
            },
            value);
    }
    const char* name = EventName(event);
    events.LogEvent(name, texts);
    // Remembered after LogEvent, so an event whose sending threw is not listed.
    recent_.push_back(std::string(name) + " " + shown.dump());
    while (recent_.size() > kRecentEvents) recent_.pop_front();
    Log::Debug(std::string("Sending analytics for event: ") + name);
}

}  // namespace yr
