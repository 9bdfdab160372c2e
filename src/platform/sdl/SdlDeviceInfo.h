#pragma once
#include <string>

#include "platform/DeviceInfo.h"

namespace yr {

// The device as SDL and the system see it: a random identifier kept in the data folder,
// network reachability from the routing table, the display's size, and links opened in
// the browser with SDL_OpenURL (web, store and mail links only, never through a shell).
class SdlDeviceInfo : public DeviceInfo {
  public:
    explicit SdlDeviceInfo(std::string dataDir) : dataDir_(std::move(dataDir)) {}

    std::string DeviceId() override;
    bool IsNetworkReachable() override;
    Vec2 ScreenSize() override;
    bool OpenUrl(const std::string& url) override;

    static bool IsOpenableLink(const std::string& url);

  private:
    std::string dataDir_;
    std::string id_;
};

}  // namespace yr
