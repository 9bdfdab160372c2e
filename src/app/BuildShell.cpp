#include "app/Builders.h"

#include "platform/Content.h"
#include "platform/Scene.h"

namespace yr {

// Builds the audio service, options, debug and screens.
void BuildShell(Scene& scene, const Content& content) {
    (void)scene;
    (void)content;
}

void RegisterShellActions() {}

}  // namespace yr
