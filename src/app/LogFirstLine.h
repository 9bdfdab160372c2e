#pragma once
#include <string>

#include "platform/DataPaths.h"

namespace yr {

// The first line of every start's log: the version and commit of the build, that it started,
// and where its files are. The one place that makes it.
std::string LogFirstLine(const DataPaths& paths);

}  // namespace yr
