#include "telemetry/SharedDataPopup.h"

#include "platform/Label.h"
#include "platform/lang/Translator.h"
#include "telemetry/AnalyticsManager.h"
#include "telemetry/AnalyticsTracker.h"

namespace yr {

std::string SharedDataPopup::Describe() const {
    std::string out;
    if (!AnalyticsManager::SharingEnabled())
        out += Tr("Sharing is off: nothing leaves this device.") + "\n\n";
    out += Tr("Last daily packet:") + "\n";
    const AnalyticsTracker* tracker = &tracker_;
    const DataPacket* packet = tracker->LastPacket();
    if (!packet) {
        out += "  " + Tr("none yet") + "\n";
    } else {
        for (const auto& [key, value] : tracker->BuildForm(*packet))
            out += "  " + key + " = " + value + "\n";
        if (tracker->formIDs.empty()) out += "  " + packet->ToText() + "\n";
    }
    out += "\n" + Tr("Last events:") + "\n";
    if (analytics_.RecentEvents().empty()) out += "  " + Tr("none yet") + "\n";
    for (const std::string& event : analytics_.RecentEvents()) out += "  " + event + "\n";
    // The packet and the events read exactly as they are sent, in every language.
    return Translator::Shown(out);
}

void SharedDataPopup::Open() {
    if (text) text->text = Describe();
    UIScreen::Open();
}

}  // namespace yr
