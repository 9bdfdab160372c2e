#pragma once
#include <string>

namespace yr {

// Something a bottom-bar button can wear a badge for (an upgrade affordable, an achievement
// ready, a free spin). The badge hangs on the bottom button of the given order and shows
// while the source is ready; the notices look the sources up in the scene.
class IBadgeSource {
  public:
    virtual ~IBadgeSource() = default;
    virtual std::string BadgeId() const = 0;
    virtual int BadgeButtonOrder() const = 0;
    virtual bool BadgeReady() = 0;
};

}  // namespace yr
