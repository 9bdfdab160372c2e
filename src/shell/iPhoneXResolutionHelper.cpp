#include "shell/iPhoneXResolutionHelper.h"

#include <algorithm>

#include "platform/DeviceInfo.h"
#include "platform/Scene.h"
#include "platform/Services.h"

namespace yr {

void iPhoneXResolutionHelper::Start() {
    ResolveNames();
    Vec2 screen = Services::DeviceFacts().ScreenSize();
    screenWidth = screen.x;
    screenHeight = screen.y;
    if (debug) {
        RunScalingOnAll();
        return;
    }
    isThisAMentalResolution = screenWidth > 0 && screenHeight / screenWidth >= kTallRatio;
    if (isThisAMentalResolution) RunScalingOnAll();
}

void iPhoneXResolutionHelper::RunScalingOnAll() {
    for (Node* node : allScaleableUI) {
        if (node) node->scale = {scaleAmount[0], scaleAmount[1]};
    }
    // The canvas runs y downwards, so moving down adds.
    if (debug && topBarUI) topBarUI->position.y += kTopBarDebugShift;
}

void iPhoneXResolutionHelper::ResolveNames() {
    Scene* scene = GetScene();
    if (!scene) return;
    for (const std::string& name : scaleableUINames) {
        Node* node = scene->FindNode(name);
        if (node &&
            std::find(allScaleableUI.begin(), allScaleableUI.end(), node) == allScaleableUI.end())
            allScaleableUI.push_back(node);
    }
    if (!topBarUI && !topBarName.empty()) topBarUI = scene->FindNode(topBarName);
}

}  // namespace yr
