#include "telemetry/SharedDataPopup.h"

#include "platform/Label.h"
#include "telemetry/AnalyticsManager.h"
#include "telemetry/AnalyticsTracker.h"

namespace yr {

std::string SharedDataPopup::Describe() const {
    std::string out;
    if (!AnalyticsManager::SharingEnabled())
        out += "Sharing is off: nothing leaves this device.\n\n";
    out += "Last daily packet:\n";
    const AnalyticsTracker* tracker = &tracker_;
    const DataPacket* packet = tracker->LastPacket();
    if (!packet) {
        out += "  none yet\n";
    } else {
        for (const auto& [key, value] : tracker->BuildForm(*packet))
            out += "  " + key + " = " + value + "\n";
        if (tracker->formIDs.empty()) out += "  " + packet->ToText() + "\n";
    }
    out += "\nLast events:\n";
    if (analytics_.RecentEvents().empty()) out += "  none yet\n";
    for (const std::string& event : analytics_.RecentEvents()) out += "  " + event + "\n";
    return out;
}

void SharedDataPopup::Open() {
    if (text) text->text = Describe();
    UIScreen::Open();
}

}  // namespace yr
