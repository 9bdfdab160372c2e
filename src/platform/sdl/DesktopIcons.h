#pragma once
#include <string>
#include <vector>

namespace yr {

// The icons a desktop shows for the game, painted by the game's own painter of the window
// icon: a PNG at each size in a hicolor theme folder (SIZExSIZE/apps/yarrowen.png) and the
// scalable one (scalable/apps/yarrowen.svg), which holds the largest painting. The build
// makes them; the painter must have been registered first.
class DesktopIcons {
  public:
    // False, with the reason, when one cannot be written.
    static bool Write(const std::string& themeFolder, const std::vector<int>& sizes,
                      std::string& error);
};

}  // namespace yr
