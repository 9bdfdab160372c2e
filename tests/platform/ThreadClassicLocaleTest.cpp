// SDL's start sets the process' locale to the player's for a moment while the game is built
// on another thread; that thread must read and write numbers the "C" way all the same.
#include "platform/ThreadClassicLocale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace yr {
namespace {

// A locale with a comma for the decimal point, made in a folder of the test's own.
std::string CommaLocale(const std::filesystem::path& folder) {
    const std::string made = (folder / "de_DE.UTF-8").string();
    const std::string command = "localedef -i de_DE -f UTF-8 " + made + " > /dev/null 2>&1";
    if (std::system(command.c_str()) != 0) return "";
    setenv("LOCPATH", folder.c_str(), 1);
    return "de_DE.UTF-8";
}

TEST(ThreadClassicLocaleTest, AThreadReadsAndWritesNumbersTheCWayWhileTheProcessHasACommaLocale) {
    const auto folder = std::filesystem::temp_directory_path() / "yarrowen-comma-locale";
    std::filesystem::create_directories(folder);
    const std::string comma = CommaLocale(folder);
    if (comma.empty() || !std::setlocale(LC_ALL, comma.c_str()))
        GTEST_SKIP() << "no comma locale could be made here (localedef and de_DE are needed)";
    // Under the comma locale alone "0.5" reads as 0: what the game's thread must not see.
    const double unheld = std::strtod("0.5", nullptr);
    double read = 0;
    std::string written;
    std::thread game([&] {
        ThreadClassicLocale numbers;
        read = std::strtod("0.5", nullptr);
        written = std::to_string(0.25);
    });
    game.join();
    std::setlocale(LC_ALL, "C");
    unsetenv("LOCPATH");
    std::filesystem::remove_all(folder);
    EXPECT_EQ(unheld, 0.0);
    EXPECT_EQ(read, 0.5);
    EXPECT_EQ(written, "0.250000");
}

}  // namespace
}  // namespace yr
