#include "telemetry/SharedDataPopup.h"

#include <gtest/gtest.h>

#include "harness/GameHarness.h"
#include "telemetry/AnalyticsManager.h"

namespace yr::test {
namespace {

// "What is shared" reads in words: each event a line, its fields as names and values.
TEST(SharedDataPopupTest, EventsReadAsWordsNotAsCode) {
    GameHarness game;
    game.Step(2);
    AnalyticsManager::SetSharingEnabled(true);  // answered: events go out
    const SharedDataPopup* popup = game.Find<SharedDataPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(popup->Describe().find("The last events:\nnone yet"), std::string::npos);
    game.Find<AnalyticsManager>()->TriggerEvent(AnalyticsEvent::OpenVault, {{"GemsClaimed", 30}});
    const std::string shown = popup->Describe();
    EXPECT_NE(shown.find("OpenVault: CurGems 10.0, CurGold 50.0, GemsClaimed 30"),
              std::string::npos)
        << shown;
    EXPECT_EQ(shown.find('{'), std::string::npos) << shown;
}

}  // namespace
}  // namespace yr::test
