// Every bound operation run with the ends of its arguments' ranges, as content or a script may
// call it: under the undefined-behaviour sanitizer no sum overflows, and the game plays on
// with gold and gems that make sense.
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/CurrencyController.h"
#include "harness/GameHarness.h"
#include "platform/ActionRegistry.h"

namespace yr {
namespace {

// Every combination of the ends of the number ranges, both truths and a few hostile texts.
std::vector<std::vector<ActionArg>> ExtremeArguments(const ActionRegistry::Entry& entry) {
    static const std::string texts[] = {"", "2147483647,2147483648,-1", "0|2147483647", "vault"};
    std::vector<std::vector<ActionArg>> all{{}};
    size_t number = 0;
    for (ArgKind kind : entry.params) {
        std::vector<ActionArg> choices;
        if (kind == ArgKind::Number) {
            const ArgRange& range = entry.ranges[number++];
            choices = {range.min, range.max};
        } else if (kind == ArgKind::Bool) {
            choices = {true, false};
        } else {
            choices.assign(std::begin(texts), std::end(texts));
        }
        std::vector<std::vector<ActionArg>> next;
        for (const auto& start : all)
            for (const ActionArg& choice : choices) {
                next.push_back(start);
                next.back().push_back(choice);
            }
        all = std::move(next);
    }
    return all;
}

void ExpectSoundCurrencies() {
    const auto* currency = CurrencyController::Instance();
    ASSERT_TRUE(currency);
    EXPECT_TRUE(currency->currentGold >= 0 && std::isfinite(currency->currentGold))
        << currency->currentGold;
    EXPECT_TRUE(currency->currentGems >= 0 && std::isfinite(currency->currentGems))
        << currency->currentGems;
}

TEST(BoundOperationsTest, EveryOperationAtTheEndsOfItsRangesKeepsTheGameSound) {
    test::GameHarness game(YARROWEN_SOURCE_CONTENT_DIR);
    game.Step(2);
    // A call naming what the built scene lacks (a screen nobody built) is refused with an error
    // line, as content naming it is refused at load; every other call runs.
    game.ExpectErrorLine("no screen is named");
    const ActionRegistry& registry = ActionRegistry::Global();
    for (const std::string& name : registry.Names()) {
        SCOPED_TRACE(name);
        const ActionRegistry::Entry& entry = *registry.Find(name);
        for (const auto& args : ExtremeArguments(entry)) {
            if (!registry.Invoke(name, args))
                EXPECT_TRUE(entry.sceneCheck) << "only a call the built scene refuses may fail";
            game.Step(2);
        }
        ExpectSoundCurrencies();
    }
    game.Advance(30);
    ExpectSoundCurrencies();
    game.Restart();
    game.Advance(5);
    ExpectSoundCurrencies();
}

}  // namespace
}  // namespace yr
