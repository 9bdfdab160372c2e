// yarrowen-balance: plays a new game headless with a simple bot and reports its pace.
#include <unistd.h>
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/BalanceBot.h"
#include "app/BalancePlot.h"
#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "platform/ContentLocator.h"
#include "platform/Log.h"

namespace {

// The play part stays empty unless sessions a day are set, so a non-stop run gets a shorter
// heading. Minutes are divided by 1440 to give days: 10080 minutes reads "first 7 days". snprintf
// cuts text that outgrows its buffer instead of writing past it.
std::string Title(double minutes, const yr::BalanceBot::Options& options) {
    char play[80] = "";
    if (options.sessionsPerDay > 0)
        std::snprintf(play, sizeof play, ", %d sessions of %.3g min a day", options.sessionsPerDay,
                      options.sessionMinutes);
    char text[200];
    std::snprintf(text, sizeof text, "A bot's first %.4g days: merges, cheapest upgrades%s%s",
                  minutes / 1440, options.resetAtHearts > 0 ? ", resets at the requirement" : "",
                  play);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Plays a new game headless: merges, buys upgrades, unlocks the second smithy."};
    app.footer(
        "Exit codes: 0 the second smithy unlocked, 1 not unlocked in the time played,\n"
        "2 bad arguments, content that cannot be found or a plot that cannot be written.");
    yr::CommandLine::AddVersion(app, "yarrowen-balance");
    std::string content;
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
    double days = 0;
    app.add_option("--days", days, "Game days to play on, past the second smithy (e.g. 7)");
    app.add_option("--reset-at", options.resetAtHearts,
                   "Reset (prestige) when a reset gives this many hearts; 0: never");
    app.add_option("--sessions-per-day", options.sessionsPerDay,
                   "Mixed play: sessions a day, the rest of the day away; 0: no breaks");
    app.add_option("--session-minutes", options.sessionMinutes,
                   "Mixed play: active minutes a session");
    bool goals = false;
    app.add_flag("--goal-line", goals, "Prints what the goal line says at each sample");
    std::string keep;
    app.add_option("--data-dir", keep,
                   "Play in this folder and keep its save (default: a scratch folder, removed)");
    std::string plot;
    app.add_option("--plot", plot, "Writes gold, gold per second, best item and hearts (SVG)");
    // The options above are bound by reference and get their values here, so nothing derived from
    // them may be worked out earlier. A returned code ends the program; an empty result means play
    // on.
    if (auto code = yr::CommandLine::Parse(app, argc, argv)) return *code;
    content = yr::ContentLocator::Find(content);
    if (content.empty()) {
        std::fprintf(stderr, "yarrowen-balance: %s\n",
                     yr::ContentLocator::NotFoundMessage().c_str());
        return yr::CommandLine::kUsageError;
    }
    // The flag is worded as a refusal while the bot's option is a permission, hence the negation.
    options.buyUpgrades = !noUpgrades;
    // A positive --days replaces whatever --minutes said: 7 days become 7 * 24 * 60 = 10080
    // minutes. It also sets keepPlaying, as the run is meant to go on past the unlock.
    if (days > 0) {
        minutes = days * 24 * 60;
        options.keepPlaying = true;
    }
    // Long runs take a while: a bar on the terminal shows how far they are.
    if (minutes > 180 && ::isatty(STDERR_FILENO)) {
        // The argument is the share done, from 0 to 1; adding 0.5 rounds to the nearest cell, so
        // 0.5 gives 20 of 40 cells and 50%. The leading \r returns to the start of the line, so
        // each call draws over the last bar.
        options.progress = [](double done) {
            const int width = 40, filled = static_cast<int>(done * width + 0.5);
            std::fprintf(stderr, "\r[%s%s] %3.0f%%", std::string(filled, '#').c_str(),
                         std::string(width - filled, '.').c_str(), done * 100);
            std::fflush(stderr);
        };
    }

    // The process id in the scratch folder's name keeps runs going on at the same time out of each
    // other's saves.
    const auto root = keep.empty() ? std::filesystem::temp_directory_path() /
                                         ("yarrowen-balance-" + std::to_string(::getpid()))
                                   : std::filesystem::path(keep);
    yr::SessionConfig config;
    config.contentDir = content;
    config.dataDir = (root / "data").string();
    config.configDir = (root / "config").string();
    config.seed = seed;
    config.fakeClocks = true;
    config.memoryPrefs = true;
    config.fastForward = true;
    yr::Log::SetQuiet(true);
    // Set to 2 when the plot cannot be written and to 1 when the smithy stays locked; the first
    // takes precedence.
    int status = 0;
    {
        // Session and bot live in this inner block so that both are destroyed before the scratch
        // folder is removed below.
        yr::GameSession session(config);
        session.Start();
        yr::BalanceBot bot(session, options);
        // Play takes seconds while the options are in minutes: the defaults 120 and 5 become 7200
        // and 300.
        const auto report = bot.Play(minutes * 60, sampleMinutes * 60);
        // Fifty blanks cover the 47 columns of the progress bar, and the last \r lets the table
        // start at the left edge.
        if (options.progress) std::fprintf(stderr, "\r%50s\r", "");
        std::printf(
            "minute  gold        gold/s      highest  forge  speed  upgrades  hearts  to add\n");
        for (const auto& s : report.samples)
            std::printf("%6.1f  %-10.4g  %-10.4g  %7d  %5d  %5d  %8d  %6.0f  %6.0f\n", s.minute,
                        s.gold, s.goldPerSecond, s.highest, s.forgeLevel, s.speedLevel,
                        s.upgradesBought, s.hearts, s.heartsToAdd);
        if (goals)
            for (const auto& s : report.samples) {
                // The goal text may hold line breaks; a slash in their place keeps each sample on
                // one printed line.
                std::string line = s.goal;
                std::replace(line.begin(), line.end(), '\n', '/');
                std::printf("goal line at minute %.0f: %s\n", s.minute, line.c_str());
            }
        // resetMinutes and resetActiveMinutes run in parallel, one entry each per reset. Minute
        // 2160 prints as day 1.50.
        for (size_t i = 0; i < report.resetMinutes.size(); ++i) {
            const double minute = report.resetMinutes[i];
            std::printf("reset at minute %.0f (day %.2f, %.0f active minutes)\n", minute,
                        minute / 1440, report.resetActiveMinutes[i]);
        }
        if (report.awayGold > 0) std::printf("gold collected on return: %.4g\n", report.awayGold);
        if (!plot.empty()) {
            std::ofstream out(plot);
            out << yr::BalancePlot::Svg(report.samples, report.resetMinutes,
                                        Title(minutes, options));
            if (!out) {
                // A failed plot is reported but does not stop the run's summary from being
                // printed.
                std::fprintf(stderr, "cannot write %s\n", plot.c_str());
                status = yr::CommandLine::kUsageError;
            }
        }
        // A negative unlockSeconds means the second smithy never unlocked, so zero still counts as
        // an unlock.
        if (report.unlockSeconds >= 0) {
            std::printf("second smithy unlocked at %.1f minutes, %.1f active (highest item %d)\n",
                        report.unlockSeconds / 60, report.unlockActiveSeconds / 60,
                        report.highestAtUnlock);
        } else {
            std::printf("second smithy not unlocked within %.0f minutes\n", minutes);
            // Keeps the 2 of a failed plot from being overwritten.
            if (status == 0) status = 1;
        }
    }
    // With an error code passed in, a folder that cannot be removed neither throws nor changes the
    // exit status. A folder given with --data-dir is left alone.
    std::error_code ec;
    if (keep.empty()) std::filesystem::remove_all(root, ec);
    return status;
}
