#pragma once

namespace yr {

class Content;

// Registers the game's look with the engine: its pictures (items as the smithies content
// describes them), the tweens of its Animator states and how item slots show. Called at
// every start; registering again replaces what was there.
void RegisterGameLook(const Content& content);

}  // namespace yr
