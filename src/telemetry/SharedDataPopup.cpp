/*
 * Composes the text of the "What is shared" screen from the tracker's last packet and the
 * analytics' recent events. Open builds it once, before the screen shows, so it does not change
 * while the screen stays open.
 */
#include "telemetry/SharedDataPopup.h"

#include <nlohmann/json.hpp>

#include "platform/Label.h"
#include "platform/lang/Translator.h"
#include "telemetry/AnalyticsManager.h"
#include "telemetry/AnalyticsTracker.h"

namespace yr {
namespace {

// An event as it went out, "Reset {"SoulGems":3}", in words: "Reset: SoulGems 3".
std::string Readable(const std::string& event) {
    const size_t space = event.find(' ');
    if (space == std::string::npos) return event;
    // With exceptions switched off, malformed JSON gives a discarded value. That is not an object,
    // so the event is shown unchanged.
    const nlohmann::json fields = nlohmann::json::parse(event.substr(space + 1), nullptr, false);
    if (!fields.is_object()) return event;
    std::string out = event.substr(0, space) + ":";
    bool first = true;
    for (const auto& [key, value] : fields.items()) {
        // Text values lose their quotes, other values keep their JSON form: {"a":"x","b":2}
        // becomes "a x, b 2".
        out += (first ? " " : ", ") + key + " " +
               (value.is_string() ? value.get<std::string>() : value.dump());
        first = false;
    }
    return out;
}

}  // namespace

std::string SharedDataPopup::Describe() const {
    std::string out;
    if (!AnalyticsManager::SharingEnabled()) out += Tr(kSharingOff) + "\n\n";
    out += Tr(kLastReport) + "\n";
    const DataPacket* packet = tracker_.LastPacket();
    if (!packet) {
        out += Tr(kNoneYet) + "\n";
    } else {
        for (const auto& [key, value] : tracker_.BuildForm(*packet))
            out += key + ": " + value + "\n";
        // With no form ids configured, the packet's own text is added as well.
        if (tracker_.formIDs.empty()) out += packet->ToText() + "\n";
    }
    out += "\n" + Tr(kLastEvents) + "\n";
    if (analytics_.RecentEvents().empty()) out += Tr(kNoneYet) + "\n";
    for (const std::string& event : analytics_.RecentEvents()) out += Readable(event) + "\n";
    // The report and the events read as they are sent, in every language.
    return Translator::Shown(out);
}

void SharedDataPopup::Open() {
    if (text) text->text = Describe();
    UIScreen::Open();
}

}  // namespace yr
