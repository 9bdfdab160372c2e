/*
 * Checks the order in which a Scene calls its components' hooks, and which components are left out
 * when they are hidden, disabled, asleep, destroyed or failed. The small components here append a
 * tag and a hook name or frame number to the list behind gCalls, and a test compares that list
 * with the full expected sequence. A test builds nodes and components first, calls Awaken, and
 * then advances time with StepFixed. The fixture resets Time and points gCalls at a fresh list, so
 * frame numbers in the expectations count from 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "platform/Scene.h"
#include "platform/Time.h"

namespace yr {
namespace {

// SetUp points this at the running fixture's list. The hooks dereference it without a check, so
// these components belong in SceneTest tests; a Scene local to the test body is gone before the
// list is.
std::vector<std::string>* gCalls = nullptr;

class Recorder : public Component {
  public:
    explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
    void Awake() override { Say("Awake"); }
    void Start() override { Say("Start"); }
    void Update() override { Say("Update"); }
    void OnEnable() override { Say("OnEnable"); }
    void OnDisable() override { Say("OnDisable"); }
    void OnApplicationPause(bool p) override { Say(p ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationQuit() override { Say("Quit"); }

  private:
    void Say(const std::string& what) { gCalls->push_back(tag_ + "." + what); }
    std::string tag_;
};

// Not derived from Component, so a search for it has to match on what a component also implements.
class Interface {
  public:
    virtual ~Interface() = default;
};
class Implementor : public Component, public Interface {};

class SceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Time::Reset();
        gCalls = &calls;
    }
    // The watched flag is static and outlives the Scene, so it is put back here even when a test
    // stops early; otherwise later tests would run unwatched.
    void TearDown() override { Scene::SetWatched(true); }
    std::vector<std::string> calls;
};

TEST_F(SceneTest, AwakeAllInCreationOrderThenStartAllBeforeFirstUpdate) {
    Scene scene;
    Node* a = scene.CreateNode("a");
    Node* b = scene.CreateNode("b");
    // B is added first although its node was created second. The expected order shows that
    // components run in the order they were added, not in the order of their nodes.
    b->AddComponent<Recorder>("B");
    a->AddComponent<Recorder>("A");
    scene.Awaken();
    scene.StepFixed(1);
    std::vector<std::string> expected{"B.Awake", "B.OnEnable", "A.Awake",  "A.OnEnable",
                                      "B.Start", "A.Start",    "B.Update", "A.Update"};
    EXPECT_EQ(calls, expected);
}

TEST_F(SceneTest, QuitPausesFirstAndDestroyedComponentsHearNothing) {
    Scene scene;
    auto* keep = scene.CreateNode("keep")->AddComponent<Recorder>("K");
    Node* gone = scene.CreateNode("gone");
    gone->AddComponent<Recorder>("G");
    scene.Awaken();
    scene.StepFixed(1);
    scene.Destroy(gone);
    // Drops the first frame's calls and whatever Destroy itself triggered, so the list below shows
    // just what is heard after the destruction.
    calls.clear();
    scene.StepFixed(1);
    scene.Quit();
    std::vector<std::string> expected{"K.Update", "K.Pause(true)", "K.Quit"};
    EXPECT_EQ(calls, expected);
    EXPECT_FALSE(keep->IsDestroyed());
}

// Fails in the hook it is told to, recording what it hears.
class Failing : public Recorder {
  public:
    // failIn names the hook that throws, "Awake" or "Start". The call is recorded before the
    // throw, so the list shows that the hook was reached.
    Failing(std::string tag, std::string failIn) : Recorder(std::move(tag)), failIn_(failIn) {}
    void Awake() override {
        Recorder::Awake();
        if (failIn_ == "Awake") throw std::runtime_error("no board");
    }
    void Start() override {
        Recorder::Start();
        if (failIn_ == "Start") throw std::runtime_error("no board");
    }

  private:
    std::string failIn_;
};

// A half-built component would store its empty state at the pause over the saved one.
TEST_F(SceneTest, AComponentWhoseStartFailedHearsNoUpdatePauseOrQuit) {
    for (const char* hook : {"Awake", "Start"}) {
        SCOPED_TRACE(hook);
        // Both rounds share the fixture's list, so the second must not see the first one's calls.
        calls.clear();
        Scene scene;
        auto* failing = scene.CreateNode("f")->AddComponent<Failing>("F", hook);
        scene.CreateNode("ok")->AddComponent<Recorder>("K");
        scene.Awaken();
        scene.StepFixed(2);
        scene.Quit();
        EXPECT_TRUE(failing->StartFailed());
        for (const std::string& call : calls) {
            if (call.rfind("F.", 0) != 0) continue;
            // OnEnable is tolerated in either round. Update, Pause, Quit or OnDisable from F would
            // fail here.
            EXPECT_TRUE(call == "F.Awake" || call == "F.Start" || call == "F.OnEnable") << call;
        }
        // The healthy component must still be paused, so one failing hook may not stop the scene
        // from serving the others.
        EXPECT_NE(std::find(calls.begin(), calls.end(), "K.Pause(true)"), calls.end());
    }
}

TEST_F(SceneTest, DeactivatingANodeDisablesItAndItsChildren) {
    Scene scene;
    Node* parent = scene.CreateNode("parent");
    Node* child = scene.CreateNode("child", parent);
    child->AddComponent<Recorder>("C");
    scene.Awaken();
    calls.clear();
    // The node goes inactive after Awaken but before any step, so Start is still owed. It does not
    // run in the inactive step and comes after OnEnable, just before the first Update.
    parent->SetActive(false);
    scene.StepFixed(1);
    parent->SetActive(true);
    scene.StepFixed(1);
    std::vector<std::string> expected{"C.OnDisable", "C.OnEnable", "C.Start", "C.Update"};
    EXPECT_EQ(calls, expected);
}

TEST_F(SceneTest, FindAllObjectsOfTypeMatchesInterfacesAndInactiveNodesInSceneOrder) {
    Scene scene;
    Node* first = scene.CreateNode("first");
    Node* hidden = scene.CreateNode("hidden", first);
    hidden->SetActive(false);
    auto* inHidden = hidden->AddComponent<Implementor>();
    auto* second = scene.CreateNode("second")->AddComponent<Implementor>();
    auto* onFirst = first->AddComponent<Implementor>();
    scene.Awaken();
    auto found = scene.FindAllObjectsOfType<Interface>();
    // The components were added as inHidden, second, onFirst, yet the result follows the node
    // tree: a node's own components, then its children's, then the next root.
    std::vector<Interface*> expected{onFirst, inHidden, second};
    EXPECT_EQ(found, expected);
    EXPECT_EQ(scene.FindObjectOfType<Implementor>(), onFirst);
}

// Showing or hiding a leaf updates only its own cached state; the rest must still follow
// later changes of their parents.
TEST_F(SceneTest, ActivityFollowsLeavesAndParentsInAnyOrder) {
    Scene scene;
    Node* root = scene.CreateNode("root");
    Node* branch = scene.CreateNode("branch", root);
    Node* leaf = scene.CreateNode("leaf", branch);
    Node* other = scene.CreateNode("other", root);
    scene.Awaken();
    // One SetActive call, then the activity expected of leaf and other. In the fifth step leaf is
    // switched on under an inactive branch and stays inactive; the sixth switches branch on and
    // leaf follows without being touched.
    struct Step {
        Node* node;
        bool active;
        bool leaf, other;
    };
    const Step steps[] = {
        {leaf, false, false, true},  {leaf, true, true, true},    {branch, false, false, true},
        {leaf, false, false, true},  {leaf, true, false, true},   {branch, true, true, true},
        {root, false, false, false}, {other, true, false, false}, {leaf, false, false, false},
        {root, true, false, true},   {leaf, true, true, true},
    };
    for (const Step& step : steps) {
        step.node->SetActive(step.active);
        EXPECT_EQ(leaf->ActiveInHierarchy(), step.leaf) << step.node->Name() << step.active;
        EXPECT_EQ(other->ActiveInHierarchy(), step.other) << step.node->Name() << step.active;
    }
}

// Sleeps for `frames` whenever it updates; another component may wake it on a given frame.
class Sleeper : public Component {
  public:
    Sleeper(std::string tag, int frames) : tag_(std::move(tag)), frames_(frames) {}
    void Update() override {
        gCalls->push_back(tag_ + std::to_string(Time::FrameCount()));
        // Counts from the current frame: with frames_ at 5, an update in frame 1 is followed by
        // one in frame 6 unless Wake comes first.
        SleepUntil(Time::GameTicks() + frames_ * Time::kFixedStepTicks);
    }

  private:
    std::string tag_;
    int frames_;
};

class Waker : public Component {
  public:
    explicit Waker(int64_t frame) : frame_(frame) {}
    void Update() override {
        // The frame is compared for equality, so the wake-up happens once. sleeper is assigned
        // after construction and may still be null.
        if (Time::FrameCount() == frame_ && sleeper) sleeper->Wake();
    }
    Component* sleeper = nullptr;

  private:
    int64_t frame_;
};

// Notes each frame it updates in; one that only shows things says so.
class Tagger : public Component {
  public:
    Tagger(std::string tag, bool showsOnly) : tag_(std::move(tag)), showsOnly_(showsOnly) {}
    void Update() override { gCalls->push_back(tag_ + std::to_string(Time::FrameCount())); }
    bool ShowsOnly() const override { return showsOnly_; }

  private:
    std::string tag_;
    bool showsOnly_;
};

TEST_F(SceneTest, WhatOnlyShowsWaitsWhileNobodyWatchesAndUpdatesInOrderOnceWatched) {
    Scene scene;
    Node* node = scene.CreateNode("screen");
    node->AddComponent<Tagger>("A", false);
    auto* shown = node->AddComponent<Tagger>("S", true);
    node->AddComponent<Tagger>("B", false);
    auto* gone = scene.CreateNode("gone")->AddComponent<Tagger>("G", true);
    scene.Awaken();
    scene.StepFixed(1);
    Scene::SetWatched(false);
    scene.StepFixed(1);
    // This is frame 3. S next appears in frame 5, once and between A and B: the missed frames are
    // not made up, and the wake-up neither breaks the wait nor moves S.
    shown->Wake();  // woken by something else: still waits for someone to watch
    scene.StepFixed(1);
    scene.Destroy(gone->GetNode());
    scene.StepFixed(1);
    Scene::SetWatched(true);
    scene.StepFixed(1);
    std::vector<std::string> expected{"A1", "S1", "B1", "G1", "A2", "B2", "A3",
                                      "B3", "A4", "B4", "A5", "S5", "B5"};
    EXPECT_EQ(calls, expected);
}

// A hidden or disabled component is off the per-frame list; shown or enabled again, it updates
// in its place among the others.
TEST_F(SceneTest, HiddenAndDisabledComponentsUpdateInTheirPlaceOnceBack) {
    Scene scene;
    Node* node = scene.CreateNode("board");
    node->AddComponent<Tagger>("A", false);
    Node* screen = scene.CreateNode("screen");
    auto* hidden = screen->AddComponent<Tagger>("H", false);
    // Added after H but on A's node, so the expected A, H, D order proves that places follow the
    // adding order across nodes.
    auto* off = node->AddComponent<Tagger>("D", false);
    scene.Awaken();
    scene.StepFixed(1);
    screen->SetActive(false);
    off->SetEnabled(false);
    scene.StepFixed(2);
    screen->SetActive(true);
    off->SetEnabled(true);
    scene.StepFixed(1);
    hidden->SetEnabled(false);
    scene.StepFixed(1);
    hidden->SetEnabled(true);
    scene.StepFixed(1);
    std::vector<std::string> expected{"A1", "H1", "D1", "A2", "A3", "A4", "H4",
                                      "D4", "A5", "D5", "A6", "H6", "D6"};
    EXPECT_EQ(calls, expected);
}

TEST_F(SceneTest, ASleepingComponentUpdatesWhenItsTimeComesOrWhenWokenInCreationOrder) {
    Scene scene;
    Node* node = scene.CreateNode("board");
    auto* early = node->AddComponent<Sleeper>("E", 5);
    auto* wakesLate = node->AddComponent<Waker>(3);
    auto* late = node->AddComponent<Sleeper>("L", 5);
    auto* wakesEarly = node->AddComponent<Waker>(8);
    auto* gone = scene.CreateNode("gone")->AddComponent<Sleeper>("G", 2);
    // Woken by a component before it, it updates in that frame; by one after it, in the next.
    wakesLate->sleeper = late;
    // Traced: L sleeps from frame 1 until 6, is woken in 3 and then sleeps until 8, so its old
    // time 6 passes unused. E updates in 6, is woken in 8 by a component after it and runs in 9.
    // It then sleeps until 14.
    wakesEarly->sleeper = early;
    scene.Awaken();
    scene.StepFixed(1);
    scene.Destroy(gone->GetNode());  // asleep when destroyed: its wake-up must not reach it
    scene.StepFixed(11);
    std::vector<std::string> expected{"E1", "L1", "G1", "L3", "E6", "L8", "E9"};
    EXPECT_EQ(calls, expected);
    // The test has reached frame 12, short of E's next time, 14.
    EXPECT_TRUE(early->IsAsleep());
}

}  // namespace
}  // namespace yr
