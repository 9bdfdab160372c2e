#pragma once
#include "progression/TimeSinceAwayHandler.h"
#include "shell/UIScreen.h"

namespace yr {

// The away screen: the back gesture collects, as its collect button does. Closing it any other
// way would leave the handler waiting for a collect that never comes, the gold unpaid and
// every later return in the run unable to open the screen.
class AwayScreen : public UIScreen {
  public:
    explicit AwayScreen(TimeSinceAwayHandler& handler) : handler_(handler) {}

    void CloseForBack() override {
        if (handler_.isOpening)
            handler_.Collect();
        else
            Close();
    }

  private:
    TimeSinceAwayHandler& handler_;
};

}  // namespace yr
