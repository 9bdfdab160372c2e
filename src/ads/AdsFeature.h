#pragma once
#include <memory>

#include "ads/AdSettings.h"
#include "ads/TovoAd.h"
#include "platform/DesktopRewardedVideo.h"
#include "platform/Feature.h"

namespace yr {

// The ad hub, its four network adapters and, on a desktop, the stand-in networks with their
// advert panels and the house advert's panel; all set from content/ads.json.
class AdsFeature : public Feature {
  public:
    const char* Name() const override { return "ads"; }
    std::vector<ContentFile> ContentFiles() const override { return {{"ads", false}}; }
    void ReadContent(const Content& content) override;
    void RegisterActions(ActionRegistry& registry) override;
    void Build(BuildContext& context) override;

  private:
    struct Network {
        std::string id;  // app, game or placement identifier
        std::string unit;
        std::string title;  // what its break is called on screen
        DesktopRewardedVideo::Settings desktop;
    };
    AdSettings device_;
    AdSettings editor_;
    Network adMob_;
    Network facebook_;
    Network engine_;
    std::vector<TovoAd> house_;
    std::string defaultTarget_ = "https://yarrowen.example/games";
};

}  // namespace yr
