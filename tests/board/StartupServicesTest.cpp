/*
 * Starts a harness game, runs three frames, then checks its effect on the platform services: the
 * event recorder was initialized, exactly one activation was counted, and the screen is kept
 * awake.
 */
#include <gtest/gtest.h>

#include "harness/GameHarness.h"
#include "platform/AppEvents.h"
#include "platform/DeviceInfo.h"
#include "platform/Services.h"

namespace yr::test {
namespace {

TEST(StartupServicesTest, TheBoardKeepsTheScreenAwakeAndReportsOneActivation) {
    GameHarness game;
    game.Step(3);
    auto& events = dynamic_cast<RecordingAppEvents&>(Services::Events());
    EXPECT_TRUE(events.IsInitialized());
    EXPECT_EQ(events.activations, 1);
    EXPECT_TRUE(Services::DeviceFacts().screenKeptAwake);
}

}  // namespace
}  // namespace yr::test
