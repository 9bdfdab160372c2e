#include "app/Builders.h"

#include "platform/Content.h"
#include "platform/Scene.h"

namespace yr {

// Builds the top bar and the bottom bar of the main screen.
void BuildHud(Scene& scene, const Content& content) {
    (void)scene;
    (void)content;
}

}  // namespace yr
