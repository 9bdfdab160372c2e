// Every save holds the board of its moment: a merge that paid a gem is never written with the
// gem but without the merge, whichever save comes next.
#include <gtest/gtest.h>

#include <functional>

#include "board/BoardTestSupport.h"
#include "foundation/CurrencyMath.h"
#include "foundation/SaveManager.h"
#include "platform/TaggedCodec.h"
#include "platform/TaggedTestSupport.h"

namespace yr::test {
namespace {

class BoardSaveMomentTest : public BoardTest {
  protected:
    TaggedEntries SavedEntries() {
        SaveManager::Instance()->FinishWrites();
        return TaggedCodec::DecodeStrict(ReadBytes(game.DataDir() + "/Yarrowen1/saveData.txt"));
    }
};

TEST_F(BoardSaveMomentTest, TheNextSaveAfterAMergeHoldsTheMergedBoardAndItsGem) {
    const std::vector<std::pair<const char*, std::function<void(GameHarness&)>>> saves = {
        {"Save", [](GameHarness&) { SaveManager::Save(); }},
        {"autosave", [](GameHarness& g) { g.Advance(SaveManager::kAutosaveSeconds + 0.5); }},
    };
    for (const auto& [name, save] : saves) {
        SCOPED_TRACE(name);
        Lay({2, 2, 5});
        board->SaveLevel();
        board->SetupGemChance(400);  // every merge makes a gem
        ASSERT_TRUE(board->Merge(Slot(0), Slot(1)));
        save(game);
        const TaggedEntries entries = SavedEntries();
        ASSERT_TRUE(entries.Find("weaponSmith"));
        EXPECT_EQ(std::get<std::string>(*entries.Find("weaponSmith")), board->GetSaveData());
        const auto* record = entries.Find("CurrencyData");
        ASSERT_TRUE(record);
        EXPECT_EQ(CurrencyRecord::Parse(std::get<std::string>(*record), 0).currentGems,
                  CurrencyController::Instance()->currentGems);
    }
}

}  // namespace
}  // namespace yr::test
