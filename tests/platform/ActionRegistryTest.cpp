#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/ActionRegistry.h"
#include "platform/ContentError.h"

namespace yr {
namespace {

TEST(ActionRegistryTest, BoundCallsRunWithTheirArguments) {
    ActionRegistry registry;
    double got = 0;
    registry.Register("Board.Grow", {ArgKind::Number},
                      [&](const std::vector<ActionArg>& a) { got += std::get<double>(a[0]); });
    auto list = ActionList::FromJson(nlohmann::json::parse(R"([{"call":"Board.Grow","args":[2]},
        {"call":"Board.Grow","args":[0.5]}])"), "scene.json", "buttons.grow", registry);
    list.Invoke(registry);
    EXPECT_DOUBLE_EQ(got, 2.5);
}

TEST(ActionRegistryTest, BadBindingsNameTheFileAndEntry) {
    ActionRegistry registry;
    registry.Register("Board.Grow", {ArgKind::Number}, [](const std::vector<ActionArg>&) {});
    const char* cases[] = {R"({"call":"Board.Shrink"})", R"({"call":"Board.Grow"})",
                           R"({"call":"Board.Grow","args":["two"]})", R"({"args":[1]})"};
    for (const char* text : cases) {
        try {
            ActionList::FromJson(nlohmann::json::parse(text), "scene.json", "buttons.grow", registry);
            ADD_FAILURE() << "accepted " << text;
        } catch (const ContentError& e) {
            EXPECT_EQ(e.File(), "scene.json");
            EXPECT_EQ(e.Entry(), "buttons.grow");
        }
    }
}

}  // namespace
}  // namespace yr
