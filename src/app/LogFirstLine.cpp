/*
 * Joins the build's version line with the data and preferences folders into one text.
 */
#include "app/LogFirstLine.h"

#include "platform/BuildInfo.h"

namespace yr {

std::string LogFirstLine(const DataPaths& paths) {
    return BuildInfo::VersionLine("yarrowen") + " started; data folder " + paths.dataDir +
           ", preferences in " + paths.configDir;
}

}  // namespace yr
