#pragma once
#include <string>

#include "shell/UIScreen.h"

namespace yr {

class AnalyticsManager;
class AnalyticsTracker;
class Label;

// "What is shared": shows the last daily packet as the form would carry it and the last
// events as they went out, so the player sees exactly what leaves the machine.
class SharedDataPopup : public UIScreen {
  public:
    SharedDataPopup(const AnalyticsTracker& tracker, const AnalyticsManager& analytics)
        : tracker_(tracker), analytics_(analytics) {}

    void Open() override;
    std::string Describe() const;

    Label* text = nullptr;

  private:
    const AnalyticsTracker& tracker_;
    const AnalyticsManager& analytics_;
};

}  // namespace yr
