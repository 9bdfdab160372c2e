#include "app/Builders.h"

#include "platform/Content.h"
#include "platform/Scene.h"

namespace yr {

// Builds the upgrades, smithies and time away.
void BuildProgression(Scene& scene, const Content& content) {
    (void)scene;
    (void)content;
}

void RegisterProgressionActions() {}

}  // namespace yr
