#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

#include "foundation/AnalyticsEvent.h"

namespace yr {

// A value of an analytics parameter: a whole number, a number or a text.
using AnalyticsValue = std::variant<std::int32_t, double, std::string>;
// The parameters of one analytics event, by key.
using AnalyticsParameters = std::map<std::string, AnalyticsValue>;

// An object that adds its own parameters to every analytics event raised in the scene.
class ITracked {
  public:
    virtual ~ITracked() = default;
    virtual void OnTrackedEvent(AnalyticsEvent event, AnalyticsParameters& parameters) = 0;
};

}  // namespace yr
