/*
 * Checks how a spin area turns its target picture: directly while dragged, by inertia after a fast
 * swipe, and back to the default angle on a reset. The turn shows as a narrower horizontal scale;
 * the node's own rotation stays 0. The fixture builds a bare scene and mixes pointer events with
 * fixed frames, because the spin left after a release depends on the movement in the frames just
 * before it.
 */
#include "board/DragRotate.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/Scene.h"
#include "platform/Time.h"

namespace yr {
namespace {

// A spin area in the middle of the canvas with the item picture as its target.
class DragRotateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Time is shared by the whole process, so every test starts it afresh.
        Time::Reset();
        Node* area = scene.CreateNode("SpinArea");
        area->position = {270.0f, 480.0f};
        area->size = {300.0f, 300.0f};
        area->raycastTarget = true;
        picture = scene.CreateNode("Picture", area);
        picture->scale = {2.0f, 2.0f};
        spin = area->AddComponent<DragRotate>();
        // Set before the scene awakens, so that the component has its picture from the first
        // frame.
        spin->target = picture;
        scene.Awaken();
        scene.StepFixed(1);
    }

    // A swipe to the right, `pixels` per frame for `frames` frames, released at once.
    void Swipe(float pixels, int frames) {
        Vec2 at{200.0f, 480.0f};
        scene.Pointer().Press(at);
        for (int i = 0; i < frames; ++i) {
            at.x += pixels;
            scene.Pointer().Move(at);
            scene.StepFixed(1);
        }
        scene.Pointer().Release(at);
    }

    Scene scene;
    Node* picture = nullptr;
    DragRotate* spin = nullptr;
};

TEST_F(DragRotateTest, StartsFacingThePlayerAtTheDefaultAngle) {
    EXPECT_FLOAT_EQ(spin->SpinDegrees(), -180.0f);
    EXPECT_FLOAT_EQ(picture->scale.x, 2.0f);
    EXPECT_FLOAT_EQ(picture->scale.y, 2.0f);
    EXPECT_EQ(picture->rotation, 0.0f);
}

TEST_F(DragRotateTest, DraggingTurnsAgainstThePointerBySensitivity) {
    spin->sensitivity = 2.0f;
    scene.Pointer().Press({200.0f, 480.0f});
    scene.Pointer().Move({230.0f, 480.0f});  // begins the drag, then 30 px of movement
    EXPECT_TRUE(spin->dragging);
    // 30 px to the right at sensitivity 2 turn it by -60 degrees, from -180 to -240. The 10 px
    // back to the left then give -220.
    EXPECT_FLOAT_EQ(spin->SpinDegrees(), -240.0f);
    scene.Pointer().Move({220.0f, 480.0f});
    EXPECT_FLOAT_EQ(spin->SpinDegrees(), -220.0f);
    // Turned 40 degrees away from the front, the picture looks narrower.
    EXPECT_NEAR(picture->scale.x, 2.0f * -std::cos(-220.0f * 3.14159265f / 180.0f), 1e-4f);
}

TEST_F(DragRotateTest, FastSwipeKeepsTurningSlowsToAStopAndResetRestoresTheDefault) {
    Swipe(20.0f, 5);
    EXPECT_FALSE(spin->dragging);
    // The swipe's 20 px a frame, negative because the picture turns against the pointer.
    EXPECT_FLOAT_EQ(spin->inertia, -20.0f);
    float released = spin->SpinDegrees();

    scene.StepFixed(1);
    float afterOne = spin->SpinDegrees();
    EXPECT_NE(afterOne, released);
    float firstStep = std::fabs(afterOne - released);
    scene.StepFixed(60);
    float secondStep = std::fabs(spin->inertia);
    EXPECT_LT(secondStep, firstStep);  // slower

    // Twenty seconds of frames. The inertia has to reach exactly 0, or the angle would still
    // change in the ten frames checked afterwards.
    scene.StepFixed(60 * 20);
    EXPECT_EQ(spin->inertia, 0.0f);  // stopped, not creeping for ever
    float stopped = spin->SpinDegrees();
    scene.StepFixed(10);
    EXPECT_EQ(spin->SpinDegrees(), stopped);

    Swipe(20.0f, 3);
    // The reset has to clear the inertia as well, or the swipe would turn the picture away from
    // the default again in the frames that follow.
    spin->ResetRotation();
    EXPECT_EQ(spin->inertia, 0.0f);
    EXPECT_FLOAT_EQ(spin->SpinDegrees(), -180.0f);
    EXPECT_FLOAT_EQ(picture->scale.x, 2.0f);
    scene.StepFixed(5);
    EXPECT_FLOAT_EQ(spin->SpinDegrees(), -180.0f);
}

TEST_F(DragRotateTest, HoldingStillBeforeLiftingLeavesNoSpin) {
    Vec2 at{200.0f, 480.0f};
    scene.Pointer().Press(at);
    at.x += 40.0f;
    scene.Pointer().Move(at);
    scene.StepFixed(30);
    scene.Pointer().Release(at);
    // Thirty frames without movement use up the speed before the release, whereas Swipe lets go
    // straight after its last moving frame.
    EXPECT_EQ(spin->inertia, 0.0f);
}

}  // namespace
}  // namespace yr
