// Time away is paid once: not again for hours the wall clock claims when the trusted clock has
// lost its anchor, and not for the time a game was played before it was killed.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/GameSession.h"
#include "board/MergeManager.h"
#include "foundation/SaveManager.h"
#include "harness/GameHarness.h"
#include "platform/PreferenceStore.h"
#include "platform/ScriptedClockSources.h"

namespace yr::test {
namespace {

namespace fs = std::filesystem;

constexpr int64_t kFourHours = 4 * 3600;

using ScriptedSources = test::ScriptedClockSources;

class TimeAwayMarkTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = MakeTempDir("yarrowen-away");
        config_.contentDir = YARROWEN_TEST_CONTENT_DIR;
        config_.dataDir = root_ + "/data";
        config_.configDir = root_ + "/config";
        config_.fakeClocks = true;
        Log::SetQuiet(true);
    }
    void TearDown() override { fs::remove_all(root_); }

    // A start on the same folders, its device clock at `device`, played a few frames; returns
    // the time away the board measured.
    double Start(GameSession& session, DateTime device) {
        session.FakeDevice()->Set(device);
        session.Start();
        session.Step(3);
        return MergeManager::Instance()->Away().LastSecondsAway();
    }

    std::string root_;
    SessionConfig config_;
};

TEST_F(TimeAwayMarkTest, AMovedWallClockPaysOnlyWhileTheTrustedClockKeepsItsAnchor) {
    struct Case {
        const char* name;
        void (*tamper)(const std::string& prefsFile, ScriptedSources& sources);
        bool paid;
    };
    const Case cases[] = {
        {"preferences deleted", [](const std::string& f, ScriptedSources&) { fs::remove(f); },
         false},
        {"garbage anchor",
         [](const std::string& f, ScriptedSources&) {
             FilePreferenceStore prefs(f);
             prefs.SetString(SystemTrustedClock::kAnchorKey, "garbage");
             prefs.DeleteKey(SystemTrustedClock::kMarkKey);
             prefs.Save();
         },
         false},
        // The first move forward over a reboot looks like real time away, and is paid.
        {"a reboot", [](const std::string&, ScriptedSources& s) { s.boot = "boot-b"; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(root_);
        ScriptedSources sources;
        config_.trustedSources = &sources;
        DateTime left;
        {
            GameSession session(config_);
            Start(session, DateTime{2026, 12, 23, 10, 0, 0});
            MergeManager::Instance()->FillShop();
            session.Step(1);
            session.Quit();
            left = session.FakeDevice()->Now();
        }
        c.tamper(config_.configDir + "/preferences.json", sources);
        sources.wall += kFourHours;
        sources.bootSeconds += 10;
        GameSession session(config_);
        const double away = Start(session, left.AddSeconds(kFourHours));
        if (c.paid)
            EXPECT_EQ(away, kFourHours);
        else
            EXPECT_LT(away, BoardAway::kMinSecondsAway);
    }
}

// The game is killed ten minutes after its last pause: those minutes were played and paid by
// the slots, so the next start pays only the minute it was really away.
TEST_F(TimeAwayMarkTest, AGameKilledWhilePlayedIsAwayOnlySinceItsLastSave) {
    const DateTime start{2026, 12, 23, 10, 0, 0};
    const fs::path save = config_.dataDir + "/Yarrowen1/saveData.txt";
    const fs::path killed = root_ + "/killed-save";
    {
        GameSession session(config_);
        Start(session, start);
        session.FakeTrusted()->Set(start);
        MergeManager::Instance()->FillShop();
        session.Pause();
        session.Resume();
        session.FakeDevice()->Advance(600);
        session.FakeTrusted()->Advance(600);
        session.Advance(SaveManager::kAutosaveSeconds + 1);
        SaveManager::Instance()->FinishWrites();
        fs::copy_file(save, killed);  // what a kill now would leave
    }
    fs::copy_file(killed, save, fs::copy_options::overwrite_existing);
    GameSession session(config_);
    session.FakeTrusted()->Set(start.AddSeconds(660));
    EXPECT_EQ(Start(session, start.AddSeconds(660)), 60);
}

}  // namespace
}  // namespace yr::test
