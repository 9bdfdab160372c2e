#pragma once
#include <string>

#include "platform/DataPaths.h"

namespace yr {

// The first line of every start's log: that the game started and where its files are. The one
// place that writes it, so that whatever names the build joins it here.
std::string LogFirstLine(const DataPaths& paths);

}  // namespace yr
