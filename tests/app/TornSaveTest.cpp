// A purchase followed by a kill right after each save that comes after it: the save holds the
// goods and their price together, or neither.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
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

// What the child gives a fresh game before the purchase (on top of its 50 gold and 10 gems).
constexpr double kGold = 50 + 1.0e6;
constexpr double kGems = 10 + 1000;

// The child's run; `saves` from its output when it was not killed.
struct Child {
    bool killed = false;
    long saves = -1;
};

Child RunChild(const fs::path& data, long killAfter, const std::vector<std::string>& lines) {
    // The game's own content, its spawn timer held back so that the board stays as laid out.
    std::vector<std::string> words{TORN_SAVE_CHILD, HeldSpawnContent(YARROWEN_SOURCE_CONTENT_DIR),
                                   data.string(), std::to_string(killAfter)};
    words.insert(words.end(), lines.begin(), lines.end());
    fs::create_directories(data);
    const ChildRun run = test::RunChild(std::move(words), data / "child-output.txt");
    Child child;
    child.killed = run.killed;
    if (!child.killed) {
        EXPECT_EQ(run.exitCode, 0) << "the child failed";
        std::istringstream said(run.output);
        std::string word;
        said >> word >> child.saves;
    }
    return child;
}

// The save file as the next start would read it.
class Save {
  public:
    explicit Save(const fs::path& data) {
        RealFileSystem files;
        TaggedFile file(files);
        entries_ = file.ReadSalvaging(data / "Yarrowen1/saveData.txt").entries;
        record_ = CurrencyRecord::Parse(Text("CurrencyData"), 0);
    }
    std::string Text(const std::string& key) const {
        const TaggedValue* value = entries_.Find(key);
        return value && std::holds_alternative<std::string>(*value) ? std::get<std::string>(*value)
                                                                    : std::string();
    }
    int Int(const std::string& key) const {
        const TaggedValue* value = entries_.Find(key);
        return value && std::holds_alternative<std::int32_t>(*value)
                   ? std::get<std::int32_t>(*value)
                   : -1;
    }
    double Gold() const { return record_.currentGold; }
    double Gems() const { return record_.currentGems; }

  private:
    TaggedEntries entries_;
    CurrencyRecord record_;
};

struct Purchase {
    const char* name;
    std::vector<std::string> lines;
    std::function<bool(const Save&)> goods;
    std::function<bool(const Save&)> price;
};

const std::vector<Purchase>& Purchases() {
    static const std::vector<Purchase> purchases = {
        {"forge level",
         {"call UpgradeController.BuyForge"},
         [](const Save& s) { return s.Int(UpgradeController::UpgradeKey("weaponSmith", 0)) == 1; },
         [](const Save& s) { return s.Gold() < kGold; }},
        {"paid spin",
         {"call SpinWheel.BuySpin"},
         [](const Save& s) { return s.Int("SpinPrize") >= 0; },
         [](const Save& s) { return s.Gems() == kGems - 20; }},
        {"crafted treat",
         {"call RuneManager.CraftRune 0 0"},
         [](const Save& s) { return s.Text("runeInv").find("0~0~1") != std::string::npos; },
         [](const Save& s) { return s.Gems() == kGems - 25; }},
        // The code is the price here, its gems the goods.
        {"promo code",
         {"call CheatCodes.UpdateInput FORGE2024", "call CheatCodes.Submit"},
         [](const Save& s) { return s.Gems() == kGems + 25; },
         [](const Save& s) { return s.Text("cheatCodes").find("FORGE2024") != std::string::npos; }},
    };
    return purchases;
}

TEST(TornSaveTest, AKillAfterAnySaveKeepsTheGoodsAndTheirPriceTogether) {
    const fs::path root = MakeTempDir("yarrowen-torn");
    for (const Purchase& purchase : Purchases()) {
        SCOPED_TRACE(purchase.name);
        const Child whole = RunChild(root / "whole", 0, purchase.lines);
        ASSERT_FALSE(whole.killed);
        ASSERT_GT(whole.saves, 1);
        const Save end(root / "whole");
        EXPECT_TRUE(purchase.goods(end) && purchase.price(end)) << "the purchase was not made";
        for (long n = 1; n <= whole.saves; ++n) {
            SCOPED_TRACE("killed after save " + std::to_string(n));
            const fs::path data = root / ("kill" + std::to_string(n));
            ASSERT_TRUE(RunChild(data, n, purchase.lines).killed);
            const Save save(data);
            EXPECT_EQ(purchase.goods(save), purchase.price(save))
                << "gold " << save.Gold() << ", gems " << save.Gems();
            fs::remove_all(data);
        }
        fs::remove_all(root / "whole");
    }
    fs::remove_all(root);
}

}  // namespace
}  // namespace yr::test
