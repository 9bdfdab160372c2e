#pragma once

namespace yr {

struct SmithyCatalogue;

// Registers the game's look with the engine: its pictures (items as the catalogue describes
// them), the tweens of its Animator states and how item slots show. Called at every start;
// registering again replaces what was there.
void RegisterGameLook(const SmithyCatalogue& catalogue);

}  // namespace yr
