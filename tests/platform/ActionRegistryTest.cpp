/*
 * Checks how calls named in content are bound to C++ operations, checked and run. A test registers
 * an operation with its number ranges, parses JSON into an ActionList against that registry and
 * invokes the list. An operation on an object also needs BeginBuild before the parsing and
 * UseTargets after it. Bad content surfaces as a ContentError with its file and entry, a bad
 * registration as a std::logic_error, and a bad call at run time as an error line in the log.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/ActionRegistry.h"
#include "platform/BuildContext.h"
#include "platform/Content.h"
#include "platform/ContentError.h"
#include "platform/Log.h"
#include "platform/Scene.h"

namespace yr {
namespace {

TEST(ActionRegistryTest, BoundCallsRunWithTheirArguments) {
    ActionRegistry registry;
    double got = 0;
    registry.Register("Board.Grow", {ArgKind::Number},
                      [&](const std::vector<ActionArg>& a) { got += std::get<double>(a[0]); },
                      {{0, 10}});
    // An array binds several calls to one entry. The operation adds up what it gets, so 2 + 0.5 =
    // 2.5 shows that both calls ran and that the fraction was kept.
    auto list = ActionList::FromJson(nlohmann::json::parse(R"([{"call":"Board.Grow","args":[2]},
        {"call":"Board.Grow","args":[0.5]}])"),
                                     "scene.json", "buttons.grow", registry);
    list.Invoke(registry);
    EXPECT_DOUBLE_EQ(got, 2.5);
}

TEST(ActionRegistryTest, BadBindingsNameTheFileAndEntry) {
    ActionRegistry registry;
    registry.Register("Board.Grow", {ArgKind::Number}, [](const std::vector<ActionArg>&) {},
                      {{0, 10}});
    // In order: a name that is not registered, a missing argument, a string for a number, no call
    // name, an unknown key, and 11 where the range ends at 10. Each text is valid JSON, so it is
    // FromJson that must refuse it.
    const char* cases[] = {R"({"call":"Board.Shrink"})",
                           R"({"call":"Board.Grow"})",
                           R"({"call":"Board.Grow","args":["two"]})",
                           R"({"args":[1]})",
                           R"({"call":"Board.Grow","args":[1],"delay":5})",
                           R"({"call":"Board.Grow","args":[11]})"};
    for (const char* text : cases) {
        try {
            ActionList::FromJson(nlohmann::json::parse(text), "scene.json", "buttons.grow",
                                 registry);
            ADD_FAILURE() << "accepted " << text;
        } catch (const ContentError& e) {
            EXPECT_EQ(e.File(), "scene.json");
            EXPECT_EQ(e.Entry(), "buttons.grow");
        }
    }
}

// A class whose operation content may bind.
struct Forge {
    void Raise(int by) { level += by; }
    int level = 0;
};

TEST(ActionRegistryTest, BoundOperationsRunOnTheBuiltObjectAndAMissingOneIsAContentError) {
    ActionRegistry registry;
    registry.Bind<&Forge::Raise>("Forge.Raise", {{0, 10}});
    Scene scene;
    Content content;
    {
        registry.BeginBuild();
        auto list = ActionList::FromJson(nlohmann::json::parse(R"({"call":"Forge.Raise",
            "args":[2]})"),
                                         "board.json", "onStart", registry);
        // Parsing and UseTargets stand outside the try: a call whose object is missing passes
        // both, and CheckContentCalls is the step that refuses it.
        BuildContext context(scene, content);  // no feature built a Forge
        registry.UseTargets(context);
        try {
            registry.CheckContentCalls();
            ADD_FAILURE() << "a call without its object was taken";
        } catch (const ContentError& e) {
            EXPECT_EQ(e.File(), "board.json");
            EXPECT_EQ(e.Entry(), "onStart");
            EXPECT_NE(std::string(e.what()).find("Forge.Raise: the game has no Forge"),
                      std::string::npos)
                << e.what();
        }
        LogCapture log;
        list.Invoke(registry);  // a script's call at run time: an error line, no crash
        EXPECT_TRUE(log.ContainsError("Forge.Raise: the game has no Forge to run it"));
    }
    registry.BeginBuild();
    auto list = ActionList::FromJson(nlohmann::json::parse(R"({"call":"Forge.Raise","args":[2]})"),
                                     "board.json", "onStart", registry);
    Forge forge;
    BuildContext context(scene, content);
    // The forge is in the context before the registry gets it, so the call finds its object and
    // raises this forge from 0 to 2.
    context.Provide(&forge);
    registry.UseTargets(context);
    EXPECT_NO_THROW(registry.CheckContentCalls());
    list.Invoke(registry);
    EXPECT_EQ(forge.level, 2);
}

struct Counter {
    static inline int total = 0;
    static void Add(int by, bool twice) { total += twice ? 2 * by : by; }
};

TEST(ActionRegistryTest, EveryNumberArgumentHasARangeThatItsTypeCanHold) {
    ActionRegistry registry;
    // A number argument without a range is refused, and so is a range whose low end, 5, lies above
    // its high end, 1. 3e9 is more than the largest int, 2147483647.
    EXPECT_THROW(registry.Bind<&Counter::Add>("Counter.Add"), std::logic_error);
    EXPECT_THROW(registry.Bind<&Counter::Add>("Counter.Add", {{0, 3e9}}), std::logic_error)
        << "beyond an int";
    EXPECT_THROW(registry.Bind<&Counter::Add>("Counter.Add", {{5, 1}}), std::logic_error);
    EXPECT_THROW(
        registry.Register("Board.Grow", {ArgKind::Number}, [](const std::vector<ActionArg>&) {}),
        std::logic_error);
    // The name can still be bound after the refused tries. Add takes an int and a bool, and the
    // bool has no range, so one range serves two arguments.
    registry.Bind<&Counter::Add>("Counter.Add", {{-100, 100}});
    EXPECT_EQ(registry.Find("Counter.Add")->ranges.size(), 1u) << "only number arguments";
}

TEST(ActionRegistryTest, ANumberOutsideItsRangeNeverReachesTheOperation) {
    ActionRegistry registry;
    registry.Bind<&Counter::Add>("Counter.Add", {{-100, 100}});
    // The total is static and outlives a test, so it is set back before it is measured.
    Counter::total = 0;
    const std::string refused = "Counter.Add argument 1 must be from -100 to 100, not ";
    std::vector<ActionArg> out;
    // ParseArgs returns the reason for a refusal, or an empty string when it took the words.
    // 2147483648 is one more than an int holds, while 100 is the end of the range and still
    // belongs to it.
    EXPECT_EQ(registry.ParseArgs("Counter.Add", {"2147483648", "true"}, out),
              refused + "2147483648");
    EXPECT_EQ(registry.ParseArgs("Counter.Add", {"-1e300", "true"}, out), refused + "-1e+300");
    EXPECT_EQ(registry.ParseArgs("Counter.Add", {"100", "true"}, out), "");
    {
        LogCapture log;
        EXPECT_FALSE(registry.Invoke("Counter.Add", {101.0, false}));
        // NaN is neither below -100 nor above 100, so a check that only looks for values beyond
        // the two ends would let it through.
        EXPECT_FALSE(registry.Invoke("Counter.Add", {std::nan(""), false}));
        EXPECT_FALSE(registry.Invoke("Counter.Add", {1.0}));
        EXPECT_TRUE(log.ContainsError(refused + "101"));
        EXPECT_TRUE(log.ContainsError("takes 2 argument(s), got 1"));
    }
    EXPECT_EQ(Counter::total, 0);
    // The low end belongs to the range too, and the flag doubles it: 2 * -100 = -200.
    EXPECT_TRUE(registry.Invoke("Counter.Add", {-100.0, true}));
    EXPECT_EQ(Counter::total, -200);
}

}  // namespace
}  // namespace yr
