// A prestige reset killed with SIGKILL at every file step it makes, and at frames all through
// its six seconds, leaves a save that is wholly before the reset or wholly after it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "foundation/CurrencyMath.h"
#include "harness/GameHarness.h"
#include "helpers/ChildRun.h"
#include "platform/RealFileSystem.h"
#include "platform/TaggedFile.h"
#include "progression/UpgradeController.h"

namespace yr::test {
namespace {

namespace fs = std::filesystem;

using Outcome = ChildRun;

// Runs the child program on one data folder and returns how it ended. The arguments are the
// content folder, the data folder and the mode, followed for a reset by the step and frame to be
// killed at. There must be at least two, because the child's output goes into the folder named by
// the second. The test:: prefix picks the helper; a plain RunChild would find this function
// instead.
Outcome RunChild(const std::vector<std::string>& arguments) {
    std::vector<std::string> words{PRESTIGE_CRASH_CHILD};
    words.insert(words.end(), arguments.begin(), arguments.end());
    const Outcome outcome =
        test::RunChild(std::move(words), fs::path(arguments[1]) / "child-output.txt");
    // Being killed is an expected outcome, so only a child that ended by itself with a non-zero
    // code is a failure.
    if (!outcome.killed && outcome.exitCode != 0) ADD_FAILURE() << "the child failed";
    return outcome;
}

// What the save file says of the reset: -1 before it, 1 after it, 0 half-way.
int ResetState(const fs::path& data, std::string& detail) {
    RealFileSystem files;
    TaggedFile file(files);
    const TaggedSalvage save = file.ReadSalvaging(data / "Yarrowen1/saveData.txt");
    auto text = [&](const std::string& key) {
        const TaggedValue* value = save.entries.Find(key);
        return value && std::holds_alternative<std::string>(*value) ? std::get<std::string>(*value)
                                                                    : std::string();
    };
    // A missing key, or one of another type, reads as -1. That matches neither the 7 and 1
    // expected before the reset nor the zeros expected after it, so a lost entry counts as
    // half-way.
    auto integer = [&](const std::string& key) {
        const TaggedValue* value = save.entries.Find(key);
        return value && std::holds_alternative<std::int32_t>(*value)
                   ? std::get<std::int32_t>(*value)
                   : -1;
    };
    const CurrencyRecord record = CurrencyRecord::Parse(text("CurrencyData"), 0);
    const int upgrade = integer(UpgradeController::UpgradeKey("weaponSmith", 1));
    const int unlocked = integer("armourSmithUnlocked");
    const std::string prestige = text("statprestige");
    std::ostringstream facts;
    facts << "hearts " << record.soulGems << ", run total " << record.totalGold << ", resets "
          << record.timesReset << ", upgrade " << upgrade << ", second smithy " << unlocked
          << ", prestige statistic '" << prestige << "'";
    detail = facts.str();
    // All the facts must agree: 33 hearts beside an upgrade still at 7 fit neither side and give
    // 0. A prestige statistic not yet stored still counts as before.
    const bool before = record.soulGems == 0 && record.totalGold >= 1.0e12 &&
                        record.timesReset == 0 && upgrade == 7 && unlocked == 1 &&
                        (prestige.empty() || prestige == "0");
    // The run total only has to be below a million, which leaves room for gold the new run has
    // already earned.
    const bool after = record.soulGems == 33 && record.totalGold < 1.0e6 &&
                       record.timesReset == 1 && upgrade == 0 && unlocked == 0 && prestige == "1";
    return before ? -1 : after ? 1 : 0;
}

TEST(SoulGemMenuCrashTest, AResetKilledAnywhereIsWhollyBeforeOrWhollyAfter) {
    const fs::path root = MakeTempDir("yarrowen-prestige-crash");
    const fs::path start = root / "start";
    fs::create_directories(start);
    RunChild({YARROWEN_TEST_CONTENT_DIR, start.string(), "setup"});
    std::string detail;
    // Later runs start from copies of this save, so there is no point in going on unless it is
    // wholly before the reset.
    ASSERT_EQ(ResetState(start, detail), -1) << detail;

    // Gives each run its own copy of the starting save, so one kill cannot affect the next. A step
    // or frame of 0 asks for no kill of that kind.
    auto play = [&](const std::string& name, long step, long frame) {
        const fs::path data = root / name;
        fs::copy(start, data, fs::copy_options::recursive);
        const Outcome outcome = RunChild({YARROWEN_TEST_CONTENT_DIR, data.string(), "reset",
                                          std::to_string(step), std::to_string(frame)});
        std::string facts;
        const int state = ResetState(data, facts);
        EXPECT_NE(state, 0) << name << ": half a reset: " << facts;
        return std::make_pair(outcome, state);
    };
    const auto [whole, wholeState] = play("whole", 0, 0);
    ASSERT_FALSE(whole.killed);
    EXPECT_EQ(wholeState, 1);
    long steps = 0;
    // The undisturbed run reports how many file steps a reset takes. If it printed "steps 12", the
    // loop below would kill at steps 1 to 12.
    ASSERT_EQ(std::sscanf(whole.output.c_str(), "steps %ld", &steps), 1) << whole.output;
    ASSERT_GT(steps, 0);

    int kills = 0, before = 0, after = 0;
    for (long step = 1; step <= steps; ++step) {
        const auto [outcome, state] = play("step" + std::to_string(step), step, 0);
        EXPECT_TRUE(outcome.killed) << "step " << step;
        // A half-way state would be tallied as after, but play has already failed the test for it.
        kills += outcome.killed;
        (state < 0 ? before : after) += 1;
    }
    // Frames through the count-up, the writes (frame 361 or so) and what follows.
    for (long frame : {1L, 60L, 200L, 359L, 360L, 361L, 362L, 363L, 420L}) {
        const auto [outcome, state] = play("frame" + std::to_string(frame), 0, frame);
        EXPECT_TRUE(outcome.killed) << "frame " << frame;
        kills += outcome.killed;
        (state < 0 ? before : after) += 1;
    }
    // Both tallies must be above zero, which shows that the kills fell on both sides of the moment
    // the save changes over.
    EXPECT_GT(before, 0);
    EXPECT_GT(after, 0);
    RecordProperty("kills", kills);
    std::printf("%d kills: %d left the save before the reset, %d after it\n", kills, before, after);
    // With an error code passed in, a folder that cannot be removed does not throw and fail the
    // test.
    std::error_code ec;
    fs::remove_all(root, ec);
}

}  // namespace
}  // namespace yr::test
