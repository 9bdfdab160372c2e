#pragma once
#include <string>

#include "platform/DeviceInfo.h"

namespace yr {

// The device when no window front end is present: a random identifier made once and kept in
// the config folder, the canvas size as the screen, links logged instead of opened.
class LocalDeviceInfo : public DeviceInfo {
public:
    explicit LocalDeviceInfo(std::string configDir);
    std::string DeviceId() override { return id_; }
    bool IsNetworkReachable() override { return true; }
    Vec2 ScreenSize() override { return {540.0f, 960.0f}; }
    bool OpenUrl(const std::string& url) override;

private:
    std::string id_;
};

}  // namespace yr
