#pragma once
#include "rewards/SpinWheel.h"
#include "shell/UIScreen.h"

namespace yr {

// The won reward: the back gesture claims it, as its claim button does. Closed any other way
// the prize would wait unseen and no further spin could start.
class WheelRewardScreen : public UIScreen {
  public:
    void CloseForBack() override {
        auto* wheel = SpinWheel::Instance();
        if (wheel && wheel->HasPrizeWaiting())
            wheel->Claim();
        else
            Close();
    }
};

}  // namespace yr
