/*
 * Stacks three screens and closes them through BackHandler::CloseTopmost, which closes one screen
 * a call and returns whether it found one. A screen counts when it says it is open and its node is
 * active; among those the higher z goes first.
 */
#include "platform/BackHandler.h"

#include <gtest/gtest.h>

#include "platform/Scene.h"

namespace yr {
namespace {

class Screen : public Component, public BackHandler {
  public:
    bool open = false;
    int closes = 0;
    bool IsOpenForBack() const override { return open; }
    void CloseForBack() override {
        open = false;
        ++closes;
    }
};

TEST(BackHandlerTest, ClosesOnlyTheTopmostOpenScreen) {
    Scene scene;
    Node* screens = scene.CreateNode("Screens");
    auto* under = scene.CreateNode("Under", screens)->AddComponent<Screen>();
    auto* over = scene.CreateNode("Over", screens)->AddComponent<Screen>();
    over->GetNode()->z = 1;
    auto* hidden = scene.CreateNode("Hidden", screens)->AddComponent<Screen>();
    hidden->GetNode()->z = 2;
    hidden->open = true;
    hidden->GetNode()->SetActive(false);  // not on screen: back does not reach it
    scene.Awaken();
    under->open = over->open = true;

    EXPECT_TRUE(BackHandler::CloseTopmost(scene));
    EXPECT_EQ(over->closes, 1);
    EXPECT_EQ(under->closes, 0);
    EXPECT_TRUE(BackHandler::CloseTopmost(scene));
    EXPECT_EQ(under->closes, 1);
    // The hidden screen is still open and has the highest z, but its inactive node keeps it out.
    EXPECT_FALSE(BackHandler::CloseTopmost(scene));
    EXPECT_EQ(hidden->closes, 0);
}

}  // namespace
}  // namespace yr
