#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/SceneBuilder.h"
#include "harness/GameHarness.h"
#include "platform/ActionRegistry.h"

namespace yr::test {
namespace {

// Two subsystems writing under one key would overwrite each other's progress. A claim
// ending in "*" covers every key that starts with it.
bool Overlap(const std::string& a, const std::string& b) {
    auto covers = [](const std::string& wide, const std::string& key) {
        return wide.ends_with('*') && key.starts_with(wide.substr(0, wide.size() - 1));
    };
    return a == b || covers(a, b) || covers(b, a);
}

void ExpectNoTwoOwners(const std::multimap<std::string, std::string>& claims, const char* what) {
    for (auto a = claims.begin(); a != claims.end(); ++a)
        for (auto b = std::next(a); b != claims.end(); ++b)
            EXPECT_FALSE(Overlap(a->first, b->first))
                << what << " \"" << a->first << "\" of " << a->second << " and \"" << b->first
                << "\" of " << b->second;
}

TEST(StoreKeysTest, NoTwoSubsystemsClaimTheSameKeyOrSuffix) {
    std::multimap<std::string, std::string> keys, suffixes;
    for (const auto& feature : GameFeatures()) {
        for (const std::string& key : feature->StoreKeys()) keys.emplace(key, feature->Name());
        for (const std::string& s : feature->SmithyKeySuffixes())
            suffixes.emplace(s, feature->Name());
    }
    EXPECT_FALSE(keys.empty());
    ExpectNoTwoOwners(keys, "store key");
    ExpectNoTwoOwners(suffixes, "per-smithy suffix");
}

// Every operation a button, content or a script may call runs on an object the game built.
TEST(BoundOperationsTest, EveryBoundOperationHasItsObjectInTheGame) {
    GameHarness game(YARROWEN_SOURCE_CONTENT_DIR);
    const ActionRegistry& registry = ActionRegistry::Global();
    for (const std::string& name : registry.Names()) {
        const ActionRegistry::Entry* entry = registry.Find(name);
        if (entry->target == typeid(void)) continue;
        EXPECT_NE(registry.TargetOf(*entry), nullptr) << name << " has no " << entry->targetName;
    }
}

}  // namespace
}  // namespace yr::test
