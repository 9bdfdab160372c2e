#include "platform/sdl/TextCache.h"

#include <chrono>
#include <thread>

#include "foundation/CurrencyController.h"
#include "platform/Label.h"
#include "platform/sdl/SdlTestSupport.h"

namespace yr {
namespace {

TEST(TextCacheTest, AGoldCounterChangingEveryFrameStaysWithinTheBudget) {
    test::OffscreenGame game;
    game.Loop().Texts().SetIdleSeconds(3600.0);  // the budget alone decides here, however slow
    auto* currency = game.GetScene().FindObjectOfType<CurrencyController>();
    ASSERT_TRUE(currency);
    Label* gold = game.GetScene().FindNode("GoldCounter")->GetComponent<Label>();
    std::string last;
    int changes = 0;
    for (int frame = 0; frame < static_cast<int>(TextCache::kMaxEntries) + 64; ++frame) {
        currency->AddCurrency(Currency::Gold, 1.0);
        game.Loop().StepAndDraw(1);
        changes += gold->text != last;
        last = gold->text;
        ASSERT_LE(game.Loop().Texts().Count(), TextCache::kMaxEntries);
        ASSERT_LE(game.Loop().Texts().Bytes(), TextCache::kMaxBytes);
    }
    EXPECT_GT(changes, static_cast<int>(TextCache::kMaxEntries));  // it really changed each frame
    EXPECT_EQ(game.Loop().Texts().Count(), TextCache::kMaxEntries);
}

// A counter's old values are let go of once no frame has drawn them for a while, long before
// the budget is reached.
TEST(TextCacheTest, TextsNoFrameDrewLatelyAreLetGo) {
    test::OffscreenGame game;
    Label* gold = game.GetScene().FindNode("GoldCounter")->GetComponent<Label>();
    game.Loop().Texts().SetIdleSeconds(0.0);
    for (int frame = 0; frame < 40; ++frame) {
        gold->text = std::to_string(frame) + "k";
        game.Loop().StepAndDraw(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    EXPECT_LT(game.Loop().Texts().Count(), 40u);
}

}  // namespace
}  // namespace yr
