#include "app/LogFirstLine.h"

namespace yr {

std::string LogFirstLine(const DataPaths& paths) {
    return "Yarrowen started; data folder " + paths.dataDir + ", preferences in " + paths.configDir;
}

}  // namespace yr
