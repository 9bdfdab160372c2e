/*
 * Runs coroutines on a component and checks on which fixed step each one goes on. Waiter's
 * routines leave their traces in its fields or in a caller's variable; a test makes a scene,
 * awakens it, starts routines, steps a set number of frames and reads those traces. Sixty steps
 * make one second, so waits in seconds turn into exact frame numbers. The clock is shared by all
 * scenes, and is therefore reset before each test.
 */
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Time.h"

namespace yr {
namespace {

class Waiter : public Component {
  public:
    int resumedAtFrame = -1;
    int steps = 0;
    bool childDone = false;

    Routine WaitHalfSecond() {
        co_await WaitSeconds(0.5);
        resumedAtFrame = static_cast<int>(Time::FrameCount());
    }
    Routine Count() {
        // Never returns, so it runs until it is stopped, its component goes or its scene ends.
        // Counting before the wait makes the start itself count as one.
        for (;;) {
            ++steps;
            co_await NextFrame{};
        }
    }
    Routine Fail() {
        // Waiting first makes the error arise during a scene step and not inside StartRoutine.
        co_await NextFrame{};
        throw std::runtime_error("boom");
    }
    Routine Child(int frames) {
        for (int i = 0; i < frames; ++i) co_await NextFrame{};
        childDone = true;
    }
    Routine Parent() {
        co_await Child(3);
        ++steps;
    }
    // The routine keeps a reference, so the caller's variable must still exist when the wait ends.
    Routine Note(double seconds, int& frame) {
        co_await WaitSeconds(seconds);
        frame = static_cast<int>(Time::FrameCount());
    }
};

class RoutineTest : public ::testing::Test {
  protected:
    void SetUp() override { Time::Reset(); }
};

TEST_F(RoutineTest, HalfSecondWaitResumesOnTheThirtiethFixedStep) {
    Scene scene;
    auto* w = scene.CreateNode("w")->AddComponent<Waiter>();
    scene.Awaken();
    w->StartRoutine(w->WaitHalfSecond());
    // Half a second is 30 steps: after 29 the routine must still be waiting.
    scene.StepFixed(29);
    EXPECT_EQ(w->resumedAtFrame, -1);
    scene.StepFixed(1);
    EXPECT_EQ(w->resumedAtFrame, 30);
    EXPECT_DOUBLE_EQ(Time::GameTime(), 0.5);
}

// While every routine waits for a later moment the scheduler looks at none of them: a routine
// started meanwhile, or waiting a frame, must still go on at its own time.
TEST_F(RoutineTest, RoutinesStartedWhileOthersWaitLongerGoOnAtTheirOwnTime) {
    Scene scene;
    auto* w = scene.CreateNode("w")->AddComponent<Waiter>();
    scene.Awaken();
    int longDone = -1, shortDone = -1, nested = -1;
    w->StartRoutine(w->Note(10.0, longDone));
    scene.StepFixed(60);
    // Started at frame 60, this half-second wait ends at 60 + 30 = 90, though the scheduler's
    // other routine sleeps until 600.
    w->StartRoutine(w->Note(0.5, shortDone));
    scene.StepFixed(40);
    EXPECT_EQ(shortDone, 90);
    w->StartRoutine(w->Count());
    // One count at the start plus one for each of 10 steps gives 11, and the clock stands at frame
    // 110.
    scene.StepFixed(10);
    EXPECT_EQ(w->steps, 11);
    // Also drops the first ten-second wait, so longDone can only be set by the one started next,
    // at frame 110 + 600 = 710.
    w->StopAllRoutines();
    w->StartRoutine(w->Note(10.0, longDone));
    w->StartRoutine(w->Parent());  // waits frames, then ends
    scene.StepFixed(5);
    EXPECT_TRUE(w->childDone);
    // Starts at frame 115, just after the frame-waiting routines have ended, and is due at 115 +
    // 60 = 175.
    w->StartRoutine(w->Note(1.0, nested));
    scene.StepFixed(59);
    EXPECT_EQ(nested, -1);
    scene.StepFixed(1);
    EXPECT_EQ(nested, 175);
    EXPECT_EQ(longDone, -1);
    scene.StepFixed(600);
    EXPECT_EQ(longDone, 710);
}

TEST_F(RoutineTest, StartRunsTheBodyAtOnceUpToTheFirstWait) {
    Scene scene;
    auto* w = scene.CreateNode("w")->AddComponent<Waiter>();
    scene.Awaken();
    w->StartRoutine(w->Count());
    EXPECT_EQ(w->steps, 1);
    scene.StepFixed(2);
    EXPECT_EQ(w->steps, 3);
}

TEST_F(RoutineTest, RoutineEndsWithItsComponent) {
    Scene scene;
    Node* n = scene.CreateNode("w");
    auto* w = n->AddComponent<Waiter>();
    scene.Awaken();
    w->StartRoutine(w->Count());
    scene.StepFixed(1);
    EXPECT_EQ(scene.RunningRoutines(), 1u);
    scene.Destroy(n);
    scene.StepFixed(3);
    EXPECT_EQ(scene.RunningRoutines(), 0u);
}

TEST_F(RoutineTest, AnErrorEndsOnlyItsOwnRoutine) {
    LogCapture log;
    Scene scene;
    auto* w = scene.CreateNode("w")->AddComponent<Waiter>();
    scene.Awaken();
    w->StartRoutine(w->Fail());
    w->StartRoutine(w->Count());
    scene.StepFixed(3);
    EXPECT_TRUE(log.ContainsError("boom"));
    // One count at the start and three from the steps: the failure in the first step cost this
    // routine no turn.
    EXPECT_EQ(w->steps, 4);
    EXPECT_EQ(scene.RunningRoutines(), 1u);
}

TEST_F(RoutineTest, AwaitingARoutineRunsItToItsEnd) {
    Scene scene;
    auto* w = scene.CreateNode("w")->AddComponent<Waiter>();
    scene.Awaken();
    w->StartRoutine(w->Parent());
    scene.StepFixed(2);
    EXPECT_FALSE(w->childDone);
    // The third step ends the child and resumes the parent at once, so the count rises and no
    // routine is left after the same step.
    scene.StepFixed(1);
    EXPECT_TRUE(w->childDone);
    EXPECT_EQ(w->steps, 1);
    EXPECT_EQ(scene.RunningRoutines(), 0u);
}

}  // namespace
}  // namespace yr
