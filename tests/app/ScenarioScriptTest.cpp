/*
 * Feeds short text scripts to the script runner against a test game and checks the return code,
 * the output and the state of the game afterwards. A bad line makes the run return 2 with an error
 * naming the line and the reason, while a good script returns 0. Each test, and each bad script,
 * gets its own game, so nothing carries over between them. The last test goes without a script and
 * checks that preferences outlive a restart of the game.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/ScriptRunner.h"
#include "harness/GameHarness.h"

namespace yr::test {
namespace {

TEST(ScenarioScriptTest, BadLinesStopTheRunNamingTheLine) {
    struct Case {
        const char* script;
        const char* fragment;
    } cases[] = {
        {"wait 1\nfly away\n", "script line 2: \"fly away\": unknown command 'fly'"},
        {"# comment\n\nwait soon\n", "script line 3"},
        {"clock device 60\n", "+SECONDS or -SECONDS"},
        {"frames\n", "'frames' takes 1 argument"},
        {"click Nowhere\n", "no node named 'Nowhere'"},
        {"call NoSuch.Thing\n", "script line 1: \"call NoSuch.Thing\": no bound operation named"},
        {"call MergeManager.IncreaseGlobalMult\n", "takes 1 argument(s), got 0"},
        {"call MergeManager.IncreaseGlobalMult two\n", "argument 1 must be a number, not two"},
        {"call MergeManager.SetSync maybe\n", "must be true or false, not maybe"},
        // Numbers that would run no frames, or overflow, are bad arguments.
        {"wait inf\n", "bad number of seconds: inf"},
        {"wait nan\n", "bad number of seconds: nan"},
        {"wait 1e20\n", "bad number of seconds: 1e20"},
        {"frames 2147483648\n", "bad frame count: 2147483648"},
        {"drag 0 2147483648\n", "no slot 2147483648"},
        {"tap -2147483649\n", "no slot -2147483649"},
        {"clock device +9223372036854775807\n", "+9223372036854775807 is out of range"},
        {"clock trusted -9223372036854775808\n", "out of range"},
        // A bound operation takes only numbers within its arguments' ranges.
        {"call MergeManager.IncreaseGlobalMult 2147483647\n",
         "script line 1: \"call MergeManager.IncreaseGlobalMult 2147483647\": "
         "MergeManager.IncreaseGlobalMult argument 1 must be from 1 to 1000000, not 2147483647"},
        {"wait 1\ncall RuneManager.CraftRune 1 1e300\n",
         "script line 2: \"call RuneManager.CraftRune 1 1e300\": RuneManager.CraftRune argument 2 "
         "must be from 0 to 4, not 1e+300"},
        {"call MergeManager.FillSlots 2147483647\n", "must be from 0 to 10000"},
    };
    // A fresh game per row keeps lines that ran before the bad one, such as "wait 1", from
    // affecting the next row.
    for (auto& c : cases) {
        GameHarness game;
        std::istringstream script(c.script);
        std::ostringstream out, err;
        EXPECT_EQ(RunScript(game.Session(), script, out, err), 2) << c.script;
        EXPECT_NE(err.str().find(c.fragment), std::string::npos) << err.str();
    }
}

TEST(ScenarioScriptTest, CallRunsABoundOperationAsAButtonWould) {
    GameHarness game;
    // The operation adds to the stored value and does not replace it: from nothing, 2 gives 2,
    // then 3 more gives 5. Printing the key after each call shows that the change has reached the
    // store by the next line.
    std::istringstream script(
        "call MergeManager.IncreaseGlobalMult 2\nprint-key globalMult\n"
        "call MergeManager.IncreaseGlobalMult 3\nprint-key globalMult\n");
    std::ostringstream out, err;
    EXPECT_EQ(RunScript(game.Session(), script, out, err), 0) << err.str();
    EXPECT_EQ(out.str(), "2\n5\n");
}

TEST(ScenarioScriptTest, WaitPauseResumeAndClocksRun) {
    GameHarness game;
    auto before = game.TrustedClock().Now();
    std::istringstream script("wait 0.5\npause\nclock trusted +3600\nresume\nframes 3\nquit\n");
    std::ostringstream out, err;
    EXPECT_EQ(RunScript(game.Session(), script, out, err), 0) << err.str();
    // The clock is moved while the game is paused. The half second of waiting and the three frames
    // must not add a whole second to the 3600.
    EXPECT_EQ(game.TrustedClock().Now().SecondsSince(before), 3600);
    EXPECT_TRUE(game.GetScene().HasQuit());
}

TEST(ScenarioScriptTest, PreferencesSurviveARestart) {
    GameHarness game;
    // The value differs from the default of 0 passed to GetInt below, so reading 1 proves it was
    // kept and not made up from the default.
    game.Prefs().SetInt("muted", 1);
    game.Restart();
    EXPECT_EQ(game.Prefs().GetInt("muted", 0), 1);
}

}  // namespace
}  // namespace yr::test
