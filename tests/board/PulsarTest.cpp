/*
 * Checks that the income label appears with its unit and a fresh layout when it is given a text,
 * and that its scale swings between 1 and scaleTo. Each scene is built by hand, woken once its
 * components are set, and stepped in fixed frames from a reset clock, so the expected values are
 * exact.
 */
#include "board/Pulsar.h"

#include <gtest/gtest.h>

#include "platform/Label.h"
#include "platform/LayoutGroup.h"
#include "platform/Scene.h"
#include "platform/Time.h"

namespace yr {
namespace {

TEST(PulsarTest, DisplayShowsTheHiddenLabelPerSecondAndRebuildsTheLayout) {
    Time::Reset();
    Scene scene;
    Node* bar = scene.CreateNode("Bar");
    auto* layout = bar->AddComponent<LayoutGroup>();
    layout->direction = LayoutGroup::Direction::Horizontal;
    layout->cellSize = {100.0f, 40.0f};
    Node* icon = scene.CreateNode("Icon", bar);
    icon->size = {40.0f, 40.0f};
    Node* labelNode = scene.CreateNode("Income", bar);
    labelNode->SetActive(false);
    labelNode->AddComponent<Label>();
    auto* pulsar = labelNode->AddComponent<Pulsar>();
    pulsar->layoutToRebuild = layout;
    scene.Awaken();

    pulsar->Display("1.5k");
    EXPECT_TRUE(labelNode->ActiveSelf());
    EXPECT_EQ(labelNode->GetComponent<Label>()->text, "1.5k/second");
    // No frame runs between Display and this check, so the layout has to be rebuilt inside the
    // call.
    EXPECT_NE(labelNode->position, icon->position);  // laid out beside the icon at once
}

TEST(PulsarTest, GrowsToScaleToAndBackOnceEveryTwoSecondsTimesSpeed) {
    struct Case {
        float speed;
        int frames;
        float lerp;
    };
    // At speed 1 the peak comes at frame 60 and the start again at 120. Speed 2 reaches the peak
    // in 30 frames, and speed 0.5 is only halfway at 60. Halfway, a scaleTo of 1.2 by 1.4 gives
    // 1.1 by 1.2.
    for (Case c : {Case{1.0f, 30, 0.5f}, Case{1.0f, 60, 1.0f}, Case{1.0f, 90, 0.5f},
                   Case{1.0f, 120, 0.0f}, Case{2.0f, 30, 1.0f}, Case{0.5f, 60, 0.5f}}) {
        Time::Reset();
        Scene scene;
        Node* n = scene.CreateNode("Income");
        n->AddComponent<Label>();
        auto* pulsar = n->AddComponent<Pulsar>();
        pulsar->scaleTo = {1.2f, 1.4f};
        pulsar->speedMult = c.speed;
        scene.Awaken();
        scene.StepFixed(c.frames);
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << " frames " << c.frames);
        EXPECT_NEAR(pulsar->currentLerp, c.lerp, 1e-5f);
        EXPECT_NEAR(n->scale.x, 1.0f + 0.2f * c.lerp, 1e-5f);
        EXPECT_NEAR(n->scale.y, 1.0f + 0.4f * c.lerp, 1e-5f);
    }
}

}  // namespace
}  // namespace yr
