#include "shell/SimpleTutorial.h"

namespace yr {

void SimpleTutorial::Begin() {}

void SimpleTutorial::Complete() {}

}  // namespace yr
