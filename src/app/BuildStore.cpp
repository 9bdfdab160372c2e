#include "app/Builders.h"

#include "platform/Content.h"
#include "platform/Scene.h"

namespace yr {

// Builds the save store and the long-lived session.
void BuildStore(Scene& scene, const Content& content) {
    (void)scene;
    (void)content;
}

void RegisterStoreActions() {}

}  // namespace yr
