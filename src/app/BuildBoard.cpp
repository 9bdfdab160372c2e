#include "app/Builders.h"

#include "platform/Content.h"
#include "platform/Scene.h"

namespace yr {

// Builds the board manager and its slots.
void BuildBoard(Scene& scene, const Content& content) {
    (void)scene;
    (void)content;
}

void RegisterBoardActions() {}

}  // namespace yr
