// Where the files go when the environment says little: without HOME the save and the
// preferences went to the working directory.
#include "platform/DataPaths.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace yr {
namespace {

// Sets the variables for the life of the test and puts the old values back.
class Environment {
  public:
    // An empty optional unsets the variable, while an optional holding "" sets it to nothing; the
    // cases below need both states.
    void Set(const char* name, std::optional<std::string> value) {
        // Only the first Set of a name records the old value, so setting it twice cannot replace
        // the original with a test value.
        if (!saved_.count(name)) {
            const char* old = std::getenv(name);
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    ~Environment() {
        // Each name is already in saved_, so Set inserts nothing into the map this loop is
        // walking.
        for (const auto& [name, value] : saved_) Set(name.c_str(), value);
    }

  private:
    std::map<std::string, std::optional<std::string>> saved_;
};

TEST(DataPathsTest, WithoutAUsableHomeOrXdgFolderTheAccountsHomeIsUsed) {
    // The expected home comes from the account database, since HOME is what the cases change. The
    // text is copied because getpwuid returns storage that later calls may overwrite.
    const std::string account = ::getpwuid(::getuid())->pw_dir;
    struct Case {
        const char* name;
        std::optional<std::string> home, dataHome, configHome;
        std::string data, config;
    };
    const Case cases[] = {
        {"HOME unset", std::nullopt, std::nullopt, std::nullopt, account + "/.local/share/yarrowen",
         account + "/.config/yarrowen"},
        {"HOME empty", "", std::nullopt, std::nullopt, account + "/.local/share/yarrowen",
         account + "/.config/yarrowen"},
        {"HOME relative", ".", std::nullopt, std::nullopt, account + "/.local/share/yarrowen",
         account + "/.config/yarrowen"},
        {"relative XDG folders are ignored", "/home/player", "data", "config",
         "/home/player/.local/share/yarrowen", "/home/player/.config/yarrowen"},
        {"XDG folders", std::nullopt, "/x/data", "/x/config", "/x/data/yarrowen",
         "/x/config/yarrowen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, so its destructor restores the variables before the next case
        // sets its own.
        Environment env;
        // Unset in every case, so the outcome does not depend on what the shell running the tests
        // has set.
        env.Set("YARROWEN_DATA_DIR", std::nullopt);
        env.Set("HOME", c.home);
        env.Set("XDG_DATA_HOME", c.dataHome);
        env.Set("XDG_CONFIG_HOME", c.configHome);
        const DataPaths paths = DataPaths::Choose("", "");
        EXPECT_EQ(paths.dataDir, c.data);
        EXPECT_EQ(paths.configDir, c.config);
        EXPECT_TRUE(paths.problem.empty()) << paths.problem;
    }
}

}  // namespace
}  // namespace yr
