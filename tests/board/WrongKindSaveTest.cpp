// A save edited to hold a text where the game reads an integer: the game starts with the board
// as stored and writes nothing empty over it.
#include <gtest/gtest.h>

#include <filesystem>

#include "board/MergeManager.h"
#include "harness/GameHarness.h"
#include "platform/TaggedCodec.h"
#include "platform/TaggedTestSupport.h"

namespace yr {
namespace {

// Each key gets a run of its own with a new game, so the effect of one wrong entry cannot hide
// that of the other.
TEST(WrongKindSaveTest, OneKeyOfTheWrongKindLeavesTheBoardAndEveryOtherEntryAsStored) {
    for (const char* wrongKey : {"weaponSmithUpgrade0", "weaponSmithMax"}) {
        SCOPED_TRACE(wrongKey);
        test::GameHarness game;
        game.Step(2);
        auto* board = game.Find<MergeManager>();
        ASSERT_TRUE(board);
        board->FillShop();
        // Taken after the shop is filled, so an empty board after the restart could not pass for
        // the stored one.
        const std::string stored = board->GetSaveData();
        game.Quit();

        const std::filesystem::path save = game.DataDir() + "/Yarrowen1/saveData.txt";
        TaggedEntries entries = TaggedCodec::DecodeStrict(test::ReadBytes(save));
        // The explicit std::string stores the digit as text, the kind the game does not expect
        // here.
        entries.Set(wrongKey, std::string("3"));
        test::WriteBytes(save, TaggedCodec::Encode(entries));

        game.Restart();
        game.Step(2);
        board = game.Find<MergeManager>();
        EXPECT_FALSE(board->StartFailed());
        EXPECT_EQ(board->GetSaveData(), stored);
        // This quit writes the save again, which is the moment an entry could be lost or emptied.
        game.Quit();

        const TaggedEntries after = TaggedCodec::DecodeStrict(test::ReadBytes(save));
        ASSERT_TRUE(after.Find("weaponSmith"));
        EXPECT_EQ(std::get<std::string>(*after.Find("weaponSmith")), stored);
        // Walks the entries as edited, so a key missing from the new file is reported by name.
        for (const TaggedEntry& entry : entries) {
            const TaggedValue* now = after.Find(entry.key);
            ASSERT_TRUE(now) << entry.key << " was lost";
            if (entry.key != wrongKey) EXPECT_EQ(KindOf(*now), KindOf(entry.value)) << entry.key;
        }
    }
}

}  // namespace
}  // namespace yr
