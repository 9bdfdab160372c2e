#pragma once
#include "ads/AdConfig.h"

namespace yr {

// The four networks' settings, house advert first.
struct AdSettings {
    AdConfig tovoAd;
    AdConfig engineAd;
    AdConfig adMobAd;
    AdConfig facebook;
};

}  // namespace yr
