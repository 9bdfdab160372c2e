#include "app/Builders.h"

#include "platform/Content.h"
#include "platform/Scene.h"

namespace yr {

// Builds the currencies and statistics.
void BuildFoundation(Scene& scene, const Content& content) {
    (void)scene;
    (void)content;
}

void RegisterFoundationActions() {}

}  // namespace yr
