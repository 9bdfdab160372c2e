#pragma once
#include <string>

#include "platform/lang/Translator.h"
#include "shell/UIScreen.h"

namespace yr {

class AnalyticsManager;
class AnalyticsTracker;
class Label;

// "What is shared": shows the last daily packet as the form would carry it and the last
// events as they went out, each field on a line in words, so the player sees exactly what
// leaves the machine.
class SharedDataPopup : public UIScreen {
  public:
    SharedDataPopup(const AnalyticsTracker& tracker, const AnalyticsManager& analytics)
        : tracker_(tracker), analytics_(analytics) {}

    void Open() override;
    std::string Describe() const;

    static constexpr const char* kSharingOff =
        TrMark("Sharing is off: nothing leaves this device.");
    static constexpr const char* kLastReport = TrMark("The last daily report:");
    static constexpr const char* kLastEvents = TrMark("The last events:");
    static constexpr const char* kNoneYet = TrMark("none yet");

    Label* text = nullptr;

  private:
    const AnalyticsTracker& tracker_;
    const AnalyticsManager& analytics_;
};

}  // namespace yr
