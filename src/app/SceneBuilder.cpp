#include "app/SceneBuilder.h"

#include "app/Builders.h"
#include "platform/Camera.h"
#include "platform/Content.h"
#include "platform/Scene.h"

namespace yr {

void RegisterAllActions() {
    RegisterStoreActions();
    RegisterFoundationActions();
    RegisterShellActions();
    RegisterBoardActions();
    RegisterProgressionActions();
}

void BuildGameScene(Scene& scene, const Content& content) {
    Node* cameraNode = scene.CreateNode("Main Camera");
    cameraNode->AddComponent<Camera>();
    BuildStore(scene, content);
    BuildFoundation(scene, content);
    BuildShell(scene, content);
    BuildBoard(scene, content);
    BuildItemScreens(scene, content);
    BuildProgression(scene, content);
    BuildGameSettings(scene, content);
    BuildHud(scene, content);
}

}  // namespace yr
