#pragma once
#include "platform/Component.h"

namespace yr {

class GenericAdManager;
class Label;

// A small developer screen for the AdMob adapter: shows the device's identifier, and on
// Test shows an advert and writes how it ended.
class AdMobTest : public Component {
  public:
    void Start() override;
    void Test();

    GenericAdManager* adManager = nullptr;
    Label* output = nullptr;
};

}  // namespace yr
