#include "platform/sdl/TextCache.h"

#include "foundation/CurrencyController.h"
#include "platform/Label.h"
#include "platform/sdl/SdlTestSupport.h"

namespace yr {
namespace {

TEST(TextCacheTest, AGoldCounterChangingEveryFrameStaysWithinTheBudget) {
    test::OffscreenGame game;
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

}  // namespace
}  // namespace yr
