#pragma once
#include <string>
#include <vector>

#include "app/BalanceBot.h"

namespace yr {

// Draws a balance run as an SVG picture: gold, gold per second, the best item and the hearts
// over time, one panel each, sharing the time axis (hours). Gold and gold per second are on a
// logarithmic scale, since they grow by orders of magnitude over a week.
class BalancePlot {
  public:
    static std::string Svg(const std::vector<BalanceBot::Sample>& samples,
                           const std::vector<double>& resetMinutes, const std::string& title);
};

}  // namespace yr
