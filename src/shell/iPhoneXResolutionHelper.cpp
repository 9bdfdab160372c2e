/*
 * Shrinks a configured list of nodes once at start when the screen is at least twice as tall as it
 * is wide, or whatever the screen when debug is set.
 */
#include "shell/iPhoneXResolutionHelper.h"

#include "platform/DeviceInfo.h"
#include "platform/Node.h"
#include "platform/Services.h"

namespace yr {

void iPhoneXResolutionHelper::Start() {
    Vec2 screen = Services::DeviceFacts().ScreenSize();
    screenWidth = screen.x;
    screenHeight = screen.y;
    if (debug) {
        RunScalingOnAll();
        return;
    }
    // The width is tested first, so a zero width is never divided by. 1125 by 2436 gives about
    // 2.17 and scales; 1080 by 1920 gives about 1.78 and does not.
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

}  // namespace yr
