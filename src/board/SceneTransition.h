#pragma once
#include "platform/Routine.h"

namespace yr {

class Image;
class MergeManager;

// The switch from one smithy to another behind a fade: the board's overlay darkens, the
// smithy is selected while it is opaque, and it clears again. Runs as a routine of the board.
Routine SceneTransition(MergeManager* board, int to);

// Moves the image's opacity to `alpha` over `seconds`, frame by frame.
Routine FadeOpacity(Image* image, float alpha, float seconds);

}  // namespace yr
