#pragma once
#include "foundation/AdResult.h"

namespace yr {

// One network as the hub sees it: whether a video can be shown now, and showing one.
class AdAdapter {
  public:
    virtual ~AdAdapter() = default;
    virtual bool AdReady() const = 0;
    virtual void ShowAd(AdResultCallback callback) = 0;
};

}  // namespace yr
