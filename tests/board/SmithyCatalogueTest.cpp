/*
 * Checks how the smithy catalogue and the board settings are read from content, and that faulty
 * content is refused. Most catalogue tests parse a small document built in code, whole or with one
 * entry changed, so each expected value can be traced to a line of it. Two tests load the game's
 * real content instead and hold it to limits that the rest of the game and its pacing count on.
 */
#include "board/SmithyCatalogue.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "board/BoardSettings.h"
#include "platform/Content.h"
#include "platform/ContentError.h"

namespace yr {
namespace {

// Returns a new document on each call, so a test may change its copy freely. It mixes upper and
// lower case on purpose: Bow, blue and gold must still match bow, Blue and Gold. The empty bow
// list and the glow colour with eight digits cover further cases.
nlohmann::json SmallCatalogue() {
    return nlohmann::json::parse(R"({
      "colours": [
        {"id": "Red", "main": "#FF0000", "detail": "#800000", "glow": "#FF8080", "mainValue": 0.5},
        {"id": "Blue", "main": "#0000FF", "detail": "#000080", "glow": "#8080FFCC", "mainValue": 0.7}
      ],
      "bandings": [{"id": "Gold", "colour": "#FFD700", "bandingValue": 0.9}],
      "meshes": [{"kind": "sword", "meshes": ["a", "b", "c"]}, {"kind": "bow", "meshes": []}],
      "smithies": [
        {"id": "weaponSmith", "items": [
          {"name": "Blade", "kind": "sword", "colour": "Red", "banding": "Gold"},
          {"name": "Bow", "kind": "Bow", "colour": "blue", "banding": "gold", "variant": 2}]}
      ]})");
}

SmithyCatalogue Read(const nlohmann::json& doc) {
    return SmithyCatalogue::FromJson(ContentReader(doc, "smithies.json", "(file)"));
}

TEST(SmithyCatalogueTest, ANewSmithyHasTheDefaults) {
    Smithy s;
    EXPECT_EQ(s.upgradeCostExpMult, 1.0f);
    EXPECT_EQ(s.minUnlockReq, 50);
    EXPECT_EQ(s.incomeStartIndex, 0);
    EXPECT_EQ(s.unlockCost, 0.0);
}

TEST(SmithyCatalogueTest, ReadsItemsColoursAndMeshes) {
    SmithyCatalogue cat = Read(SmallCatalogue());
    ASSERT_EQ(cat.smithies.size(), 1u);
    const Smithy& s = cat.smithies[0];
    // The document names no unlocking level, so the value of a new Smithy has to survive the
    // reading.
    EXPECT_EQ(s.minUnlockReq, 50);  // the default when the content says nothing
    ASSERT_EQ(s.shopItems.size(), 2u);
    EXPECT_EQ(s.shopItems[1].itemName, "Bow");
    EXPECT_EQ(s.shopItems[1].itemType, ItemType::Bow);
    EXPECT_EQ(s.shopItems[1].mainColour, ItemColour::Blue);
    EXPECT_EQ(s.shopItems[1].variant, 2);
    // The texture names are built from the smithy's id and the item's place in the list, not from
    // its name. Moving an item in the content therefore changes its texture.
    EXPECT_EQ(s.shopItems[1].normalTex, "item/weaponSmith/1");
    EXPECT_EQ(s.shopItems[1].blinkTex, "item/weaponSmith/1/blink");
    // The glow is #8080FFCC: 80 is 128 and CC is 204, each divided by 255, and the last pair is
    // the alpha.
    EXPECT_EQ(cat.colourWrappers[1].glowColour,
              (Color{128 / 255.0f, 128 / 255.0f, 1.0f, 204 / 255.0f}));
    EXPECT_EQ(cat.secondaryWrappers[0].bandingValue, 0.9f);
}

TEST(SmithyCatalogueTest, MeshByVariantTakesTheLastForLargerIndices) {
    SmithyCatalogue cat = Read(SmallCatalogue());
    const ItemMeshes& sword = cat.itemMeshes[0];
    // The sword has meshes a, b and c. Index 1 gives b, and 7 runs past the end and gives c. With
    // no meshes at all there is nothing to fall back on, so the result is null and callers have to
    // check for it.
    EXPECT_EQ(sword.GetMesh(1)->mesh, "b");
    EXPECT_EQ(sword.GetMesh(7)->mesh, "c");
    EXPECT_EQ(cat.itemMeshes[1].GetMesh(0), nullptr);
    EXPECT_EQ(sword.GetMeshScale()[0], 1.0f);
}

// Each case spoils a single place of an otherwise valid document, so the error can come only from
// there. The message is searched for a fragment that lets an author of content find the entry.
TEST(SmithyCatalogueTest, FaultsNameTheEntry) {
    struct Case {
        const char* pointer;
        nlohmann::json value;
        const char* fragment;
    } cases[] = {
        {"/colours/1/id", "Red", "colours[1]: colour listed twice"},
        {"/smithies/0/items/0/colour", "Green", "not in the colour table"},
        {"/smithies/0/items/0/kind", "spoon", "unknown item kind"},
        {"/smithies/0/items", nlohmann::json::array(), "at least one item"},
        {"/colours/0/main", "#12345", "must be a colour"},
        {"/smithies/0/shopReqToUnlock", 3, "shopReqToUnlock"},
    };
    for (const auto& c : cases) {
        nlohmann::json doc = SmallCatalogue();
        // Assigning through the pointer replaces a value, or adds it where the key is not there
        // yet, as with shopReqToUnlock.
        doc[nlohmann::json::json_pointer(c.pointer)] = c.value;
        try {
            Read(doc);
            // Reached only if reading did not throw, which would otherwise pass unnoticed.
            ADD_FAILURE() << c.pointer << " was accepted";
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
        }
    }
}

TEST(SmithyCatalogueTest, TheGamesContentHasThreeFullSmithiesPacedForANewPlayer) {
    Content content = Content::Load(YARROWEN_SOURCE_CONTENT_DIR);
    SmithyCatalogue cat = SmithyCatalogue::FromContent(content);
    ASSERT_GE(cat.smithies.size(), 3u);
    // Save keys begin with this id, as in weaponSmithUnlocked, so renaming it would cut players
    // off from their stored boards.
    EXPECT_EQ(cat.smithies[0].id, "weaponSmith");
    std::set<std::string> names;
    for (const Smithy& s : cat.smithies) {
        EXPECT_GE(s.shopItems.size(), 30u) << s.id;
        EXPECT_LE(s.shopItems.size(), 40u) << s.id;
        // The set lives outside the loop, so a name may not be used twice even in different
        // smithies.
        for (const ItemData& item : s.shopItems) EXPECT_TRUE(names.insert(item.itemName).second);
    }
    // The second smithy opens on a level reached in the first half hour, for a price about
    // two minutes of that half hour's income (see docs/DECISIONS.md).
    const Smithy& second = cat.smithies[1];
    // This is the index of the gating smithy: the second one opens on progress in the first.
    EXPECT_EQ(second.shopReqToUnlock, 0);
    EXPECT_LE(second.minUnlockReq, 10);
    EXPECT_LE(second.unlockCost, 1.0e6);
    EXPECT_EQ(cat.colourWrappers.size(), 7u);
    EXPECT_EQ(cat.secondaryWrappers.size(), 2u);
}

TEST(BoardSettingsTest, TheBoardIsTwentySlotsInFourColumnsOfFive) {
    Content content = Content::Load(YARROWEN_SOURCE_CONTENT_DIR);
    BoardSettings s = BoardSettings::FromContent(content);
    EXPECT_EQ(s.slotCount, 20);
    EXPECT_EQ(s.columns, 4);
    EXPECT_EQ(s.rows, 5);
    EXPECT_EQ(s.maxSpawnTime, 5.0f);
    // The curve has to begin at 0 and end at exactly 1, so that an item scaled by it finishes at
    // full size.
    EXPECT_EQ(s.scaleInCurve.Evaluate(0.0f), 0.0f);
    EXPECT_EQ(s.scaleInCurve.Evaluate(1.0f), 1.0f);
}

TEST(BoardSettingsTest, RefusesABoardThatCannotRun) {
    // 21 slots do not fit a board of 4 by 5, and a curve key needs more than one number. The last
    // two texts try the limits of a 32-bit int: 2147483647 columns times 2 rows is 4294967294,
    // which such an int cannot hold.
    for (const char* text : {R"({"maxSpawnTime": 4.9})", R"({"slotCount": 21})",
                             R"({"spawnTime": 0})", R"({"scaleInCurve": [[0]]})",
                             R"({"rows": -2147483648})", R"({"columns": 2147483647, "rows": 2})"}) {
        Content content;
        content.Put("board", nlohmann::json::parse(text));
        EXPECT_THROW(BoardSettings::FromContent(content), ContentError) << text;
    }
}

}  // namespace
}  // namespace yr
