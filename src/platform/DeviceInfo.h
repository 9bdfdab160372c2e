#pragma once
#include <string>
#include <vector>

#include "platform/Vec2.h"

namespace yr {

// Facts about the device and ways out of the game: identifier, network, screen, links.
class DeviceInfo {
public:
    virtual ~DeviceInfo() = default;
    virtual std::string DeviceId() = 0;
    virtual bool IsNetworkReachable() = 0;
    virtual Vec2 ScreenSize() = 0;
    // Opens a link in the browser; never through a shell.
    virtual bool OpenUrl(const std::string& url) = 0;
    // Keeps the screen from sleeping while the game runs.
    virtual void KeepScreenAwake(bool awake) { screenKeptAwake = awake; }
    bool screenKeptAwake = false;
};

// A device for headless runs and tests: fixed facts, links recorded, never opened.
class StandInDeviceInfo : public DeviceInfo {
public:
    std::string id = "00000000-headless-device";
    bool reachable = true;
    Vec2 screen{1080.0f, 1920.0f};
    std::vector<std::string> openedUrls;

    std::string DeviceId() override { return id; }
    bool IsNetworkReachable() override { return reachable; }
    Vec2 ScreenSize() override { return screen; }
    bool OpenUrl(const std::string& url) override {
        openedUrls.push_back(url);
        return true;
    }
};

}  // namespace yr
