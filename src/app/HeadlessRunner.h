#pragma once
#include "app/GameOptions.h"

namespace yr {

struct SessionConfig;

// Runs the game without a window: a number of game seconds at the fixed step (as fast as
// possible or paced to the wall clock), or a scenario script. Leaves through pause and quit.
int RunHeadless(const GameOptions& options, const SessionConfig& config);

// Loads the content and builds a scene from it; prints what is wrong. 0 when all is well.
int CheckContent(const SessionConfig& config);

}  // namespace yr
