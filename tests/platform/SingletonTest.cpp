/*
 * Checks how Singleton finds its instance: it takes the component already in the scene, creates a
 * node for one if there is none, and logs which of these happened. Instance() takes no scene, so
 * each test builds its own Scene and awakens it before asking.
 */
#include <gtest/gtest.h>

#include "platform/Singleton.h"

namespace yr {
namespace {

// Passes itself as the template argument, which is how Instance() can return a Keeper pointer.
class Keeper : public Singleton<Keeper> {};

TEST(SingletonTest, CreatesOneWhenNoneExists) {
    LogCapture log;
    Scene scene;
    scene.Awaken();
    Keeper* k = Keeper::Instance();
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->Name(), "(singleton) Keeper");
    EXPECT_TRUE(log.Contains(
        "[Singleton] An instance of Keeper is needed in the scene, so '(singleton) Keeper' was "
        "created."));
    EXPECT_EQ(Keeper::Instance(), k);
    // The second Instance() call must return the same object without logging again.
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(SingletonTest, UsesTheOneAlreadyInTheScene) {
    LogCapture log;
    Scene scene;
    auto* placed = scene.CreateNode("Store")->AddComponent<Keeper>();
    scene.Awaken();
    EXPECT_EQ(Keeper::Instance(), placed);
    EXPECT_TRUE(log.Contains("[Singleton] Using instance already created: Store"));
}

TEST(SingletonTest, ComplainsAboutTwoAndReturnsTheFirst) {
    LogCapture log;
    Scene scene;
    auto* first = scene.CreateNode("one")->AddComponent<Keeper>();
    scene.CreateNode("two")->AddComponent<Keeper>();
    scene.Awaken();
    EXPECT_EQ(Keeper::Instance(), first);
    EXPECT_TRUE(log.ContainsError(
        "[Singleton] Something went really wrong  - there should never be more than 1 "
        "singleton! Reopening the scene might fix it."));
}

TEST(SingletonTest, ADestroyedInstanceIsFoundAgain) {
    Scene scene;
    Node* n = scene.CreateNode("one");
    n->AddComponent<Keeper>();
    scene.Awaken();
    // Asks once while the node is alive, so that an instance already handed out is the one
    // destroyed. The next request must not return that stale pointer but create a new one.
    Keeper::Instance();
    scene.Destroy(n);
    scene.StepFixed(1);
    auto* again = Keeper::Instance();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Name(), "(singleton) Keeper");
}

}  // namespace
}  // namespace yr
