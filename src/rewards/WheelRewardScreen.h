#pragma once
#include "rewards/SpinWheel.h"
#include "shell/UIScreen.h"

namespace yr {

// The won reward: the back gesture claims it, as its claim button does. Closed any other way
// the prize would wait unseen and no further spin could start.
class WheelRewardScreen : public UIScreen {
  public:
    explicit WheelRewardScreen(SpinWheel& wheel) : wheel_(wheel) {}

    void CloseForBack() override {
        if (wheel_.HasPrizeWaiting())
            wheel_.Claim();
        else
            Close();
    }

  private:
    SpinWheel& wheel_;
};

}  // namespace yr
