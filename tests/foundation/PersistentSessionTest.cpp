/*
 * Checks that a session component connects to the attribution service once when its scene awakens
 * and again on each resume from pause, and that the instance accessor creates a connected session
 * on demand.
 */
#include "foundation/PersistentSession.h"

#include <gtest/gtest.h>

#include "platform/AttributionService.h"
#include "platform/Log.h"
#include "platform/Scene.h"

namespace yr {
namespace {

// Matches the key anywhere inside a line, so a key embedded in a longer message counts too.
bool LogShowsKey(const LogCapture& log) {
    for (const Log::Line& line : log.Lines()) {
        if (line.text.find(AttributionService::BuildKey()) != std::string::npos) return true;
    }
    return false;
}

TEST(PersistentSessionTest, ConnectsOnFirstActivationAndEachReturnWithoutShowingTheKey) {
    LogCapture log;
    AttributionService service;
    Scene scene;
    Node* node = scene.CreateNode("PersistentSession");
    auto* session = node->AddComponent<PersistentSession>();
    // Set before Awaken, which already connects, so that the first connection is counted on this
    // local service.
    session->SetAttribution(&service);
    scene.Awaken();
    EXPECT_TRUE(session->isFreshOpen);
    EXPECT_TRUE(session->CheckIsAround());
    EXPECT_TRUE(node->persistent);
    EXPECT_EQ(log.Count("Yeah Dont destroy is here buddy."), 1);
    EXPECT_EQ(service.Connections(), 1);

    node->SetActive(false);
    node->SetActive(true);
    EXPECT_EQ(log.Count("Yeah Dont destroy is here buddy."), 1);
    EXPECT_EQ(service.Connections(), 1);

    // From one connection, the first pause leaves 1 and its resume makes 2; the second round goes
    // from 2 to 3.
    for (int expected : {2, 3}) {
        scene.SetPaused(true);
        EXPECT_EQ(service.Connections(), expected - 1);  // nothing on going away
        scene.SetPaused(false);
        EXPECT_EQ(service.Connections(), expected);
    }
    EXPECT_FALSE(LogShowsKey(log));
}

TEST(PersistentSessionTest, AskingForTheInstanceMakesOneThatConnects) {
    // The global service outlives a single test, so earlier connections would upset the count of 1
    // below.
    AttributionService::Global().Reset();
    Scene scene;
    scene.Awaken();
    PersistentSession* session = PersistentSession::Instance();
    ASSERT_NE(session, nullptr);
    EXPECT_TRUE(session->CheckIsAround());
    EXPECT_EQ(AttributionService::Global().Connections(), 1);
    EXPECT_EQ(PersistentSession::Instance(), session);
}

}  // namespace
}  // namespace yr
