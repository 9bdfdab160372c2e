// Saves edited by hand: a text where the game reads an integer must leave the board as stored,
// and a rate that is negative or not a number must not make gold go negative.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>

#include "board/CenterToObject.h"
#include "board/MergeManager.h"
#include "foundation/CurrencyController.h"
#include "foundation/SaveManager.h"
#include "harness/GameHarness.h"
#include "platform/TaggedCodec.h"
#include "platform/TaggedTestSupport.h"

namespace yr {
namespace {

// The stored "3" would read as a number, so only its kind is wrong. The board text from before the
// edit is the reference for both the running board and the file written afterwards.
TEST(TamperedSaveTest, OneKeyOfTheWrongKindLeavesTheBoardAndEveryOtherEntryAsStored) {
    for (const char* wrongKey : {"weaponSmithUpgrade0", "weaponSmithMax"}) {
        SCOPED_TRACE(wrongKey);
        test::GameHarness game;
        game.Step(2);
        auto* board = game.Find<MergeManager>();
        ASSERT_TRUE(board);
        board->FillShop();
        const std::string stored = board->GetSaveData();
        // Quit comes before the edit, so the save is on disk and no running game can write over
        // the changed file.
        game.Quit();

        const std::filesystem::path save = game.DataDir() + "/Yarrowen1/saveData.txt";
        TaggedEntries entries = TaggedCodec::DecodeStrict(test::ReadBytes(save));
        entries.Set(wrongKey, std::string("3"));
        test::WriteBytes(save, TaggedCodec::Encode(entries));

        // Registered before the restart, because reading the store during that start is what logs
        // the line.
        game.ExpectErrorLine(std::string("Invalid cast: store key \"") + wrongKey);
        game.Restart();
        game.Step(2);
        // The restart builds a new board, so the old pointer must not be used again.
        board = game.Find<MergeManager>();
        EXPECT_FALSE(board->StartFailed());
        EXPECT_EQ(board->GetSaveData(), stored);
        game.Quit();

        const TaggedEntries after = TaggedCodec::DecodeStrict(test::ReadBytes(save));
        ASSERT_TRUE(after.Find("weaponSmith"));
        EXPECT_EQ(std::get<std::string>(*after.Find("weaponSmith")), stored);
        // Kinds are compared and not values, since another start may well change a value. The
        // wrong key itself needs only to be present.
        for (const TaggedEntry& entry : entries) {
            const TaggedValue* now = after.Find(entry.key);
            ASSERT_TRUE(now) << entry.key << " was lost";
            if (entry.key != wrongKey) EXPECT_EQ(KindOf(*now), KindOf(entry.value)) << entry.key;
        }
    }
}

// The game runs on its default and writes that key only once its own value changes.
TEST(TamperedSaveTest, AKeyOfTheWrongKindKeepsItsStoredValueUntilTheGameChangesIt) {
    // Pairs a key with a value of the wrong kind and with an action that makes the game write the
    // key itself.
    struct Case {
        const char* key;
        TaggedValue stored;
        std::function<void(MergeManager&)> change;
    };
    // The first two keys normally hold text, so an integer is wrong for them; the third normally
    // holds an integer, so a text is wrong.
    const std::vector<Case> cases = {
        {"CurrencyData", std::int32_t{7},
         [](MergeManager&) { CurrencyController::Instance()->AddCurrency(Currency::Gold, 5); }},
        {"weaponSmith", std::int32_t{7},
         [](MergeManager& board) { board.GetSlot(0)->SetupAtIndex(1, false); }},
        {"weaponSmithMax", std::string("3"),
         [](MergeManager& board) {  // a new highest item
             board.GetSlot(0)->SetupAtIndex(1, false);
             board.GetSlot(1)->SetupAtIndex(1, false);
             ASSERT_TRUE(board.Merge(board.GetSlot(0), board.GetSlot(1)));
         }},
    };
    for (const Case& wrong : cases) {
        SCOPED_TRACE(wrong.key);
        test::GameHarness game(test::HeldSpawnContent());
        game.Step(2);
        game.Find<MergeManager>()->EmptyAllSlots();  // no income: the record stays as it is
        game.Quit();
        const std::filesystem::path save = game.DataDir() + "/Yarrowen1/saveData.txt";
        // Decodes the file again on each call, so it sees what the latest Quit wrote. The key must
        // be present, as the result of Find is dereferenced directly.
        auto stored = [&save](const char* key) {
            return *TaggedCodec::DecodeStrict(test::ReadBytes(save)).Find(key);
        };
        TaggedEntries entries = TaggedCodec::DecodeStrict(test::ReadBytes(save));
        entries.Set(wrong.key, wrong.stored);
        test::WriteBytes(save, TaggedCodec::Encode(entries));

        game.ExpectErrorLine(std::string("Invalid cast: store key \"") + wrong.key);
        // The order matters: the pass without a change must find the wrong value still stored, and
        // so hands the same file to the second pass. The other way round, the value would already
        // be replaced.
        for (bool change : {false, true}) {
            game.Restart();
            auto* board = game.Find<MergeManager>();
            game.Step(2);
            if (change) wrong.change(*board);
            // Going past the autosave interval gives both the autosave and the quit an occasion to
            // write the key.
            game.Advance(SaveManager::kAutosaveSeconds + 1);
            game.Quit();
            if (change)
                EXPECT_NE(KindOf(stored(wrong.key)), KindOf(wrong.stored));
            else
                EXPECT_EQ(stored(wrong.key), wrong.stored);
        }
    }
}

TEST(TamperedSaveTest, AStoredRateThatIsNegativeOrNotFiniteCountsAsNothing) {
    // One rate for each way to fail: negative, not a number, and infinite.
    for (double rate : {-1000.0, std::nan(""), HUGE_VAL}) {
        SCOPED_TRACE(rate);
        test::GameHarness game;
        game.Step(2);
        SaveManager::SetDouble("armourSmithGPS", rate);
        game.ExpectErrorLine("Store key \"armourSmithGPS\" holds");
        // Begins right before the restart, so it holds the messages of the start that reads the
        // bad rate.
        LogCapture log;
        game.Restart();
        game.Step(2);
        auto* board = game.Find<MergeManager>();
        EXPECT_TRUE(log.ContainsError("\"armourSmithGPS\" holds"));
        const double earnings = board->GetEarnings(100);
        // Both halves are needed: a negative amount is finite, and positive infinity passes the
        // comparison with zero.
        EXPECT_TRUE(std::isfinite(earnings) && earnings >= 0) << earnings;
    }
}

}  // namespace
}  // namespace yr
