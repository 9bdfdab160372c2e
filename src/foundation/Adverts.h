#pragma once
#include "foundation/AdvertNetwork.h"
#include "platform/Component.h"

namespace yr {

// The rewarded adverts as the subsystems that pay for them are handed them. Callers ask
// Ready() to enable their advert buttons and before every show, then ShowAd(callback). The
// foundation builds this service first; the ad hub plugs in when it is built. Without one
// no advert is ready.
class Adverts : public Component {
  public:
    bool Ready() const { return network_ && network_->AdReady(); }
    // Does nothing without a network.
    void ShowAd(AdResultCallback callback) {
        if (network_) network_->ShowAd(std::move(callback));
    }
    // Plugs in the network (a component); it is unplugged again if it is destroyed first.
    template <class Network>
    void Plug(Network* network) {
        PlugInto<AdvertNetwork>(network_, network, *this);
    }

  private:
    AdvertNetwork* network_ = nullptr;
};

}  // namespace yr
