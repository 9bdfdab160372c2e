// The layer check over small source trees: the order of src/game-folders.txt holds inside
// the game, and a folder the list leaves out fails instead of going unchecked.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "harness/GameHarness.h"

namespace yr::test {
namespace {

struct LayerCase {
    const char* what;
    const char* file;      // written under src/
    const char* include;   // its one include
    bool listed = true;    // src/game-folders.txt is there
    const char* expected;  // "" when the check passes
};

// Runs the check on a tree of one empty file per listed folder and the case's file.
std::pair<int, std::string> Check(const LayerCase& c) {
    namespace fs = std::filesystem;
    const std::string root = MakeTempDir("yarrowen-layers");
    fs::create_directories(root + "/src/platform");
    if (c.listed)
        fs::copy_file(std::string(YARROWEN_SOURCE_DIR) + "/src/game-folders.txt",
                      root + "/src/game-folders.txt");
    for (const char* folder : {"foundation", "shell", "board", "rewards"}) {
        fs::create_directories(root + "/src/" + folder);
        std::ofstream(root + "/src/" + folder + "/Part.cpp") << "#include \"platform/Scene.h\"\n";
    }
    const fs::path file = fs::path(root) / "src" / c.file;
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "#include \"" << c.include << "\"\n";
    const std::string command =
        std::string(YARROWEN_SOURCE_DIR) + "/tools/check-layers.sh " + root + " 2>&1";
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[512];
    while (pipe && fgets(buffer, sizeof buffer, pipe)) out += buffer;
    const int status = pipe ? pclose(pipe) : -1;
    fs::remove_all(root);
    return {status, out};
}

TEST(LayerCheckTest, TheFolderListHoldsTheOrderAndNamesEveryFolder) {
    const LayerCase cases[] = {
        {"a later folder includes an earlier one", "board/Slot.cpp", "shell/Screens.h", true, ""},
        {"an earlier folder includes a later one", "shell/HudBar.cpp", "rewards/Vault.h", true,
         "shell/ includes a folder listed after it:\nsrc/shell/HudBar.cpp:1:#include "
         "\"rewards/Vault.h\""},
        {"the foundation includes the shell", "foundation/Store.cpp", "shell/UIScreen.h", true,
         "foundation/ includes a folder listed after it"},
        {"a folder the list does not name", "lucky/Clover.cpp", "foundation/Store.h", true,
         "a folder that src/game-folders.txt does not name:\nsrc/lucky/"},
        {"the engine includes the game", "platform/Scene.cpp", "board/MergeManager.h", true,
         "the engine includes the game or the app"},
        {"no folder list", "board/Slot.cpp", "shell/Screens.h", false, "no folder list"},
    };
    for (const LayerCase& c : cases) {
        const auto [status, out] = Check(c);
        if (*c.expected == '\0') {
            EXPECT_EQ(status, 0) << c.what << ":\n" << out;
        } else {
            EXPECT_NE(status, 0) << c.what;
            EXPECT_NE(out.find(c.expected), std::string::npos) << c.what << ":\n" << out;
        }
    }
}

}  // namespace
}  // namespace yr::test
