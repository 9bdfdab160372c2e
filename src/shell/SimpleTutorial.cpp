#include "shell/SimpleTutorial.h"

namespace yr {

void SimpleTutorial::Begin() {}

}  // namespace yr
