// yarrowen-balance: plays a new game headless with a simple bot and reports its pace.
#include <unistd.h>
#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/BalanceBot.h"
#include "app/GameSession.h"
#include "platform/Log.h"

int main(int argc, char** argv) {
    CLI::App app{"Plays a new game headless: merges, buys upgrades, unlocks the second smithy."};
    std::string content = YARROWEN_SOURCE_CONTENT_DIR;
    double minutes = 120, sampleMinutes = 5;
    yr::BalanceBot::Options options;
    uint64_t seed = 1;
    app.add_option("--content", content, "Content folder");
    app.add_option("--minutes", minutes, "Game minutes to play at most");
    app.add_option("--sample", sampleMinutes, "Minutes between samples");
    app.add_option("--merges-per-second", options.mergesPerSecond, "How fast the bot merges");
    app.add_option("--seed", seed, "Random seed");
    bool noUpgrades = false;
    app.add_flag("--no-upgrades", noUpgrades, "Never buy upgrades");
    CLI11_PARSE(app, argc, argv);
    options.buyUpgrades = !noUpgrades;

    const auto root =
        std::filesystem::temp_directory_path() / ("yarrowen-balance-" + std::to_string(::getpid()));
    yr::SessionConfig config;
    config.contentDir = content;
    config.dataDir = (root / "data").string();
    config.configDir = (root / "config").string();
    config.seed = seed;
    config.fakeClocks = true;
    config.memoryPrefs = true;
    config.fastForward = true;
    yr::Log::SetQuiet(true);
    int status = 0;
    {
        yr::GameSession session(config);
        session.Start();
        yr::BalanceBot bot(session, options);
        const auto report = bot.Play(minutes * 60, sampleMinutes * 60);
        std::printf("minute  gold        gold/s      highest  forge  speed  upgrades\n");
        for (const auto& s : report.samples)
            std::printf("%6.1f  %-10.4g  %-10.4g  %7d  %5d  %5d  %8d\n", s.minute, s.gold,
                        s.goldPerSecond, s.highest, s.forgeLevel, s.speedLevel, s.upgradesBought);
        if (report.unlockSeconds >= 0) {
            std::printf("second smithy unlocked at %.1f minutes (highest item %d)\n",
                        report.unlockSeconds / 60, report.highestAtUnlock);
        } else {
            std::printf("second smithy not unlocked within %.0f minutes\n", minutes);
            status = 1;
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
    return status;
}
