#pragma once
#include "foundation/AdResult.h"

namespace yr {

// What shows rewarded adverts: the ad hub, plugged into the Adverts service when it is built.
class AdvertNetwork {
  public:
    virtual ~AdvertNetwork() = default;
    virtual bool AdReady() const = 0;
    virtual void ShowAd(AdResultCallback callback) = 0;
};

}  // namespace yr
