#pragma once
#include <functional>
#include <string>

namespace yr {

// What a rewarded-video network tells the game; any handler may be left empty.
struct RewardedVideoEvents {
    std::function<void()> loaded;
    std::function<void(int errorCode)> failedToLoad;
    std::function<void()> opened;
    std::function<void()> started;
    std::function<void(const std::string& type, int amount)> rewarded;
    std::function<void()> closed;
    std::function<void()> leftApplication;
    // The network could not put a loaded video on screen.
    std::function<void()> failedToShow;
};

// One rewarded-video network as the ad adapters use it: initialise once, load, show, and
// hear the outcome through the events. Events arrive on the main thread.
class RewardedVideoService {
  public:
    virtual ~RewardedVideoService() = default;
    virtual void Initialise(const std::string& appId, RewardedVideoEvents events) = 0;
    virtual void Load(const std::string& unitId) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

}  // namespace yr
