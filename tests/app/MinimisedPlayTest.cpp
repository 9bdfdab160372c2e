#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "board/CenterToObject.h"
#include "board/MergeManager.h"
#include "foundation/CurrencyController.h"
#include "harness/GameHarness.h"
#include "platform/Services.h"
#include "platform/Time.h"
#include "platform/Toggle.h"
#include "progression/TimeSinceAwayHandler.h"
#include "shell/UIScreen.h"

namespace yr {
namespace {

using test::GameHarness;

constexpr int kHour = 3600;
constexpr int kFramesPerSecond = 60;

struct Outcome {
    std::vector<std::pair<TileState, int>> board;
    double gold = 0;
    double gameTime = 0;
    bool awayScreenOpen = false;
};

Outcome Read(GameHarness& game) {
    Outcome out;
    auto* board = game.Find<MergeManager>();
    for (int i = 0; i < board->SlotCount(); ++i)
        out.board.emplace_back(board->GetSlot(i)->State(), board->GetSlot(i)->ItemIndex());
    out.gold = game.Find<CurrencyController>()->currentGold;
    out.gameTime = Time::GameTime();
    auto* away = game.Find<TimeSinceAwayHandler>();
    out.awayScreenOpen = away && away->screen && away->screen->IsOpen();
    return out;
}

// A started game with a merge made, so that the hour begins from a board in play.
void Begin(GameHarness& game) {
    game.Advance(30);
    game.Run("drag 0 1");
    game.Step(2);
}

// An hour in the window: the clocks move a second every 60 frames, as they do for the player.
void Watch(GameHarness& game, int seconds) {
    for (int frame = 1; frame <= seconds * kFramesPerSecond; ++frame) {
        if (frame % kFramesPerSecond == 0) {
            game.DeviceClock().Advance(1);
            game.TrustedClock().Advance(1);
        }
        game.Step(1);
    }
}

// Minimised for that long, then restored: the game plays what it missed until caught up.
void Minimise(GameHarness& game, int seconds) {
    game.Session().Minimise();
    game.DeviceClock().Advance(seconds);
    game.TrustedClock().Advance(seconds);
    game.Session().Unminimise();
    while (game.Session().PlayMissed(600) < 1.0) {
    }
}

// One game at a time: the scene's single instances are the process'.
Outcome WatchedHour() {
    GameHarness watched(YARROWEN_TEST_CONTENT_DIR, 7);
    Begin(watched);
    Watch(watched, kHour);
    return Read(watched);
}

TEST(MinimisedPlay, AnHourMinimisedEndsAsAnHourWatched) {
    const Outcome seen = WatchedHour();
    GameHarness minimised(YARROWEN_TEST_CONTENT_DIR, 7);
    Begin(minimised);
    Minimise(minimised, kHour);
    const Outcome missed = Read(minimised);
    EXPECT_EQ(missed.board, seen.board);
    EXPECT_DOUBLE_EQ(missed.gold, seen.gold);
    EXPECT_GT(missed.gold, 0);
    EXPECT_DOUBLE_EQ(missed.gameTime, seen.gameTime);
    EXPECT_FALSE(missed.awayScreenOpen);  // played, not away
    // Caught up: the clocks are the real ones again and read the hour gone.
    EXPECT_EQ(Services::Trusted().Now(), minimised.TrustedClock().Now());
}

TEST(MinimisedPlay, TheSettingMakesMinimisedTimeAway) {
    GameHarness game;
    Begin(game);
    auto* pause = game.GetScene().FindNode("PauseMinimisedToggle")->GetComponent<Toggle>();
    ASSERT_NE(pause, nullptr);
    pause->SetIsOn(true);
    const Outcome before = Read(game);
    Minimise(game, kHour);
    EXPECT_DOUBLE_EQ(Read(game).gameTime, before.gameTime);  // nothing played
    game.Advance(6);                                         // the away screen's delay
    EXPECT_TRUE(Read(game).awayScreenOpen);
    EXPECT_DOUBLE_EQ(game.Find<MergeManager>()->Away().LastSecondsAway(), kHour);
}

// Quitting while minimised saves the moment it was minimised: the next start pays the
// minimised time as time away.
TEST(MinimisedPlay, QuittingWhileMinimisedLeavesTheTimeAsAway) {
    GameHarness game;
    Begin(game);
    game.Session().Minimise();
    game.DeviceClock().Advance(kHour);
    game.TrustedClock().Advance(kHour);
    game.Restart();
    game.Advance(6);
    EXPECT_TRUE(Read(game).awayScreenOpen);
    EXPECT_DOUBLE_EQ(game.Find<MergeManager>()->Away().LastSecondsAway(), kHour);
}

}  // namespace
}  // namespace yr
