// The store's values: kinds and their bytes, lookups, aliases, migration from the platform
// preferences, when changes reach the file, and the rewrite order.
#include <algorithm>
#include <cstring>

#include "foundation/SaveManagerTestSupport.h"

namespace yr {
namespace {

using test::StoreTest;

// Copies the bit pattern with memcpy, which is defined behaviour where a pointer cast between the
// two types is not, so a test can choose the exact bits of a double.
double DoubleFromBits(std::uint64_t bits) {
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// The scene is never stepped here, so a set value has to be answered from memory while there is
// still no file. The last two lookups pin what a caller gets without naming a default: empty text
// and zero.
TEST_F(StoreTest, AFreshInstallAnswersDefaultsThenWhatWasSetBeforeAnyFileExists) {
    LogCapture log;
    EXPECT_EQ(SaveManager::GetInt("k", 7), 7);
    EXPECT_FALSE(SaveManager::HasKey("k"));
    EXPECT_TRUE(log.Contains("Failed to load Yarrowen1/saveData.txt"));
    SaveManager::SetInt("k", 3);
    EXPECT_EQ(SaveManager::GetInt("k", 7), 3);
    EXPECT_TRUE(SaveManager::HasKey("k"));
    EXPECT_FALSE(SaveExists());
    EXPECT_EQ(SaveManager::GetString("none"), "");
    EXPECT_EQ(SaveManager::GetDouble("none"), 0.0);
}

// Compares the whole file with literal bytes. A round trip cannot notice a layout change made to
// the encoder and decoder alike, but this comparison fails, and such a change would make existing
// saves unreadable.
TEST_F(StoreTest, TheIntegerFiveUnderAIsTheSeventeenBytesOfTheLayout) {
    SaveManager::SetInt("a", 5);
    ASSERT_TRUE(SaveManager::Save());
    EXPECT_EQ(SaveBytes(), (Bytes{0x7E, 0x01, 0x61, 0x0A, 0x00, 0x00, 0x00, 0xFF, 0x56, 0x08, 0xA8,
                                  0xE2, 0x05, 0x00, 0x00, 0x00, 0x7B}));
}

// Every kind, long and non-ASCII keys and texts come back bit for bit after a restart.
TEST_F(StoreTest, EveryKindComesBackIdenticallyAfterARestart) {
    const std::string longKey(200, 'k');
    const TaggedEntries values{
        {"int", std::int32_t{-2147483647 - 1}},
        {"float", 3.14159274f},
        {"double", DoubleFromBits(0x3FF23456789ABCDFull)},  // all 52 fraction bits in use
        {"negativeZero", -0.0},
        {"text", std::string("Forge of Ash")},
        {longKey, std::string(200, 't')},
        {"Schmiede·größe✓", std::string("Åsa's 剣 ⚔")},
        {"empty", std::string()},
    };
    // The visitor is compiled once for each kind a value can hold. The branches must be `if
    // constexpr`, as a plain `if` would also have to compile calls such as SetInt with a string.
    for (const TaggedEntry& entry : values) {
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::int32_t>) SaveManager::SetInt(entry.key, v);
                if constexpr (std::is_same_v<T, float>) SaveManager::SetFloat(entry.key, v);
                if constexpr (std::is_same_v<T, double>) SaveManager::SetDouble(entry.key, v);
                if constexpr (std::is_same_v<T, std::string>) SaveManager::SetString(entry.key, v);
            },
            entry.value);
    }
    // No Save() is called, so the values reach the file only through the quit. The store made
    // afterwards is a new one and has to read them back from there.
    Restart();
    for (const TaggedEntry& entry : values) {
        SCOPED_TRACE(entry.key);
        // The return type is spelled out because std::visit needs the same type from every
        // instantiation, while the getters return int, float, double and text.
        TaggedValue back = std::visit(
            [&](const auto& v) -> TaggedValue {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::int32_t>)
                    return SaveManager::GetInt(entry.key);
                if constexpr (std::is_same_v<T, float>) return SaveManager::GetFloat(entry.key);
                if constexpr (std::is_same_v<T, double>) return SaveManager::GetDouble(entry.key);
                // The default is "missing" because the entry "empty" holds an empty text. With the
                // usual default of "" a lost key would look the same as a kept one.
                if constexpr (std::is_same_v<T, std::string>)
                    return SaveManager::GetString(entry.key, "missing");
            },
            entry.value);
        // Compares bits, not values: -0.0 == 0.0 is true, so plain equality would let a lost sign
        // pass.
        EXPECT_TRUE(SameBits(back, entry.value));
    }
    // A 200-byte key and text take two LEB128 bytes each: 200 = 0xC8 0x01.
    const Bytes bytes = SaveBytes();
    // LEB128 stores seven bits a byte, lowest first: 200 = 72 + 1 * 128, so the first byte is 72
    // with the high bit set (0xC8) and the second is 1. The two k's after it show that the key
    // follows its length directly.
    const Bytes longTag{0x7E, 0xC8, 0x01, 'k', 'k'};
    EXPECT_NE(std::search(bytes.begin(), bytes.end(), longTag.begin(), longTag.end()), bytes.end());
    EXPECT_EQ(OnDisk().Size(), values.Size());
}

// Changed keys are written in the order they were set, not the order they had in the file: c, new,
// a. The untouched b follows with its old value.
TEST_F(StoreTest, ASaveWritesTheChangedKeysFirstInOrderThenTheOthersUnchanged) {
    for (const char* key : {"a", "b", "c"}) SaveManager::SetString(key, key);
    ASSERT_TRUE(SaveManager::Save());
    // The lookup is made for its side effect. The key "load" does not exist, and the exact
    // comparison below shows that asking for it adds no entry.
    SaveManager::GetInt("load");  // the file is now loaded
    SaveManager::SetString("c", "C");
    SaveManager::SetString("new", "N");
    SaveManager::SetString("a", "A");
    ASSERT_TRUE(SaveManager::Save());
    EXPECT_EQ(OnDisk(), (TaggedEntries{{"c", std::string("C")},
                                       {"new", std::string("N")},
                                       {"a", std::string("A")},
                                       {"b", std::string("b")}}));
}

TEST_F(StoreTest, TwoSetsWithinOneAutosavePeriodWriteOnlyTheLastValue) {
    SaveManager::GetInt("k");  // the first lookup starts the autosave loop
    SaveManager::SetInt("k", 3);
    Step(60);
    SaveManager::SetInt("k", 4);
    // 60 + 180 = 240 frames have now passed since the first lookup, still within the period. The
    // second set does not bring the write forward, and the 61 frames below, 301 in all, go past
    // the period.
    Step(60 * 3);
    EXPECT_FALSE(SaveExists());
    Step(61);
    EXPECT_EQ(OnDisk(), (TaggedEntries{{"k", std::int32_t{4}}}));
    // A finished write empties the set of pending changes, so the next autosave has nothing left
    // to do.
    EXPECT_TRUE(store->Changes().Empty());
}

TEST_F(StoreTest, ASaveWithNothingPendingLeavesTheFileAlone) {
    // Having nothing to write counts as success, and no empty file is created for it.
    EXPECT_TRUE(SaveManager::Save());
    EXPECT_FALSE(SaveExists());
    const Bytes foreign = TaggedCodec::Encode({{"x", std::int32_t{1}}});
    PutSave(foreign);
    SaveManager::GetInt("x");
    EXPECT_TRUE(SaveManager::Save());
    StepPastAutosave();
    EXPECT_EQ(SaveBytes(), foreign);
}

// A getter that finds its key only in the preferences moves the value into the store, deletes the
// preference and queues a save. The write waits for the next frame, so several keys taken over in
// one frame share it.
TEST_F(StoreTest, AnOlderPreferenceIsTakenOverAndWrittenOneFrameLater) {
    prefs.SetInt("legacyInt", 9);
    prefs.SetFloat("legacyFloat", 2.5f);
    prefs.SetString("legacyText", "old");
    EXPECT_EQ(SaveManager::GetInt("legacyInt"), 9);
    EXPECT_EQ(SaveManager::GetString("legacyText"), "old");
    SaveManager::SetFloat("legacyFloat", 3.5f);  // taken over, then overwritten
    EXPECT_EQ(SaveManager::GetFloat("legacyFloat"), 3.5f);
    for (const char* key : {"legacyInt", "legacyFloat", "legacyText"}) {
        EXPECT_FALSE(prefs.HasKey(key)) << key;
    }
    EXPECT_TRUE(store->SaveQueued());
    EXPECT_FALSE(SaveExists());
    Step();
    EXPECT_FALSE(store->SaveQueued());
    const TaggedEntries disk = OnDisk();
    // ASSERT rather than EXPECT, since the next line dereferences the result and must not run on a
    // null pointer.
    ASSERT_NE(disk.Find("legacyInt"), nullptr);
    EXPECT_TRUE(SameBits(*disk.Find("legacyInt"), std::int32_t{9}));
    EXPECT_TRUE(SameBits(*disk.Find("legacyFloat"), 3.5f));
    EXPECT_TRUE(SameBits(*disk.Find("legacyText"), std::string("old")));
}

// HasKey looks in the preferences too, but unlike the getters it only looks: the preference stays
// and nothing enters the store's data.
TEST_F(StoreTest, HasKeyOnAPreferenceOnlyKeyIsTrueAndLeavesItThere) {
    prefs.SetInt("p", 1);
    EXPECT_TRUE(SaveManager::HasKey("p"));
    EXPECT_TRUE(prefs.HasKey("p"));
    EXPECT_FALSE(store->Data().Contains("p"));
}

TEST_F(StoreTest, AnAliasAnswersOnlyWhenTheKeyIsAbsent) {
    // An empty optional means the key is never set, which differs from setting it to some value.
    // The default of -1 appears in no row as a stored value, so it can only come from the
    // fallback.
    struct Case {
        const char* name;
        std::optional<std::int32_t> key, alias;
        std::int32_t expected;
    };
    const Case cases[] = {{"neither", {}, {}, -1},
                          {"alias only", {}, 8, 8},
                          {"key only", 5, {}, 5},
                          {"both", 5, 8, 5}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one store, so each gets its own pair of names. The key is built before
        // n++ runs, which gives key0 with alias0, then key1 with alias1.
        const std::string key = "key" + std::to_string(n), alias = "alias" + std::to_string(n++);
        if (c.key) SaveManager::SetInt(key, *c.key);
        if (c.alias) SaveManager::SetInt(alias, *c.alias);
        EXPECT_EQ(SaveManager::GetInt(key, alias, -1), c.expected);
    }
}

// An edited save with a text where an integer belongs must not stop a manager's start.
TEST_F(StoreTest, ReadingAKeyAsAnotherKindGivesTheDefaultAndNamesTheKey) {
    LogCapture log;
    SaveManager::SetInt("gold", 1);
    SaveManager::SetString("name", "x");
    // The store does not convert between kinds. The default 2.0 differs from the stored 1, so a
    // silent conversion to 1.0 would show up here.
    EXPECT_EQ(SaveManager::GetFloat("gold", 2.0f), 2.0f);
    EXPECT_TRUE(log.ContainsError("Invalid cast: store key \"gold\" holds int, read as float"));
    EXPECT_EQ(SaveManager::GetInt("name", 7), 7);
    EXPECT_EQ(SaveManager::GetDouble("gold", 0.5), 0.5);
    // Through an alias the key that holds the value is named.
    EXPECT_EQ(SaveManager::GetInt("missing", "name", 3), 3);
    EXPECT_TRUE(log.ContainsError("store key \"name\" holds text, read as int"));
    // "name" has been read as int twice by now, directly and through the alias, yet only one line
    // may be logged. Otherwise a key read every frame would flood the log.
    EXPECT_EQ(std::count_if(log.Lines().begin(), log.Lines().end(),
                            [](const Log::Line& line) {
                                return line.text.find("\"name\" holds text") != std::string::npos;
                            }),
              1)
        << "once per key and kind";
    // The stored values are kept as they are.
    EXPECT_EQ(SaveManager::GetInt("gold"), 1);
    EXPECT_EQ(SaveManager::GetString("name"), "x");
}

// Floating values print as the shortest text that reads back as the same value in their own kind:
// 0.1f gives "0.1", while the double 0.1 + 0.2 needs 17 digits. An absent key gives nullopt, which
// keeps it apart from a stored empty text.
TEST_F(StoreTest, PrintKeyShowsEachKindAsText) {
    SaveManager::SetInt("i", -42);
    SaveManager::SetFloat("f", 0.1f);
    SaveManager::SetDouble("d", 0.1 + 0.2);
    SaveManager::SetString("t", "two words");
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"i", "-42"},
        {"f", "0.1"},
        {"d", "0.30000000000000004"},
        {"t", "two words"},
        {"absent", std::nullopt}};
    StoreInspector& inspector = *store;
    for (const auto& [key, text] : cases) EXPECT_EQ(inspector.DescribeValue(key), text) << key;
}

}  // namespace
}  // namespace yr
