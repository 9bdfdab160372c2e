/*
 * Checks the open and close cycle shared by screens, with the credits pop-up as the example. The
 * open state changes at once, while the node stays active until the closing animation is over; the
 * tests step game time to look at both sides of that gap. Sounds are read from the recording audio
 * service, where a call that does nothing leaves no play.
 */
#include "shell/UIScreen.h"

#include <gtest/gtest.h>

#include "harness/GameHarness.h"
#include "platform/Animator.h"
#include "platform/AudioBackend.h"
#include "platform/Services.h"

namespace yr::test {
namespace {

class UIScreenTest : public ::testing::Test {
  protected:
    UIScreenTest() {
        node = game.GetScene().FindNode("CreditsPopup");
        screen = node->GetComponent<UIScreen>();
        animator = node->GetComponent<Animator>();
    }
    RecordingAudioBackend& Device() {
        return dynamic_cast<RecordingAudioBackend&>(Services::Audio());
    }
    // Plays heard since the last call, and a fresh sound period.
    std::vector<std::string> Heard() {
        std::vector<std::string> clips;
        for (const auto& p : Device().plays) clips.push_back(p.clip);
        Device().plays.clear();
        return clips;
    }

    GameHarness game;
    Node* node = nullptr;
    UIScreen* screen = nullptr;
    Animator* animator = nullptr;
};

using Clips = std::vector<std::string>;

TEST_F(UIScreenTest, OpensAndClosesWithItsAnimationAndSounds) {
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->IsOpen());
    EXPECT_FALSE(node->ActiveSelf());
    // Empties the record, so that sounds from the start of the game are not counted.
    Heard();

    screen->Open();
    EXPECT_TRUE(screen->IsOpen());
    EXPECT_TRUE(node->ActiveSelf());
    EXPECT_TRUE(animator->GetBool("Open"));
    game.Advance(0.5);
    screen->Open();  // already open: nothing, not even a sound
    EXPECT_EQ(Heard(), Clips{"click_0"});

    screen->Close();
    EXPECT_FALSE(screen->IsOpen());
    EXPECT_FALSE(animator->GetBool("Open"));
    // The hide falls between 0.45 and 0.55 seconds after Close.
    game.Advance(0.45);
    EXPECT_TRUE(node->ActiveSelf());  // still animating out
    game.Advance(0.1);
    EXPECT_FALSE(node->ActiveSelf());
    screen->Close();
    EXPECT_EQ(Heard(), Clips{"close_0"});
}

TEST_F(UIScreenTest, CloseInstantHidesAtOnceAndLeavesTheFlag) {
    screen->Open();
    game.Advance(0.5);
    Heard();
    // Nothing is animated here, so the animator's flag stays as Open left it. The two calls leave
    // one click and not the closing sound.
    screen->CloseInstant();
    EXPECT_FALSE(screen->IsOpen());
    EXPECT_FALSE(node->ActiveSelf());
    EXPECT_TRUE(animator->GetBool("Open"));
    screen->CloseInstant();
    EXPECT_EQ(Heard(), Clips{"click_0"});
}

TEST_F(UIScreenTest, OpeningAgainCancelsThePendingHide) {
    screen->Open();
    game.Advance(0.1);
    screen->Close();
    game.Advance(0.2);
    screen->Open();
    // The hide from the Close above would fall due about 0.3 seconds into this wait; one second is
    // well past it.
    game.Advance(1.0);
    EXPECT_TRUE(screen->IsOpen());
    EXPECT_TRUE(node->ActiveSelf());
    EXPECT_TRUE(animator->GetBool("Open"));
    screen->Close();
    game.Advance(0.6);
    EXPECT_FALSE(node->ActiveSelf());
}

TEST_F(UIScreenTest, AnOpenScreenBlocksWhatLiesUnderIt) {
    game.Click("OptionsButton");
    EXPECT_TRUE(game.Find<UIScreen>() != nullptr);
    // A refused click answers with the name of the node in the way.
    std::string blocked = game.Run("click OptionsButton");
    EXPECT_NE(blocked.find("covered by 'OptionsMenuBackdrop'"), std::string::npos) << blocked;
    game.Click("OptionsCloseButton");
    // The backdrop covers the button until the closing animation has ended.
    game.Advance(0.6);
    EXPECT_EQ(game.Run("click OptionsButton"), "");
}

}  // namespace
}  // namespace yr::test
