#include "app/SceneBuilder.h"

#include "platform/Camera.h"
#include "platform/Content.h"
#include "platform/Scene.h"

namespace yr {

void RegisterAllActions() {}

void BuildGameScene(Scene& scene, const Content& content) {
    (void)content;
    Node* cameraNode = scene.CreateNode("Main Camera");
    cameraNode->AddComponent<Camera>();
}

}  // namespace yr
