/*
 * Starts the game from its command line and turns each way it can end into an exit code. Painting
 * icons and checking content branch off early, before the player's folders are resolved. A normal
 * run then goes in a fixed order: folders, log, crash note, content folder, language, folder lock,
 * and last the headless runner or the window. Each step leans on the ones before it: the log needs
 * the folders, and the lock's message needs the language. SessionConfig carries the outcome into
 * the game, while GameOptions keeps what was typed.
 */
#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <random>

#include "app/CommandLine.h"
#include "app/GameOptions.h"
#include "app/GameSession.h"
#include "app/HeadlessRunner.h"
#include "app/LogFirstLine.h"
#include "app/ScenarioCommands.h"
#include "app/SessionConfig.h"
#include "platform/BuildInfo.h"
#include "platform/ContentError.h"
#include "platform/ContentLocator.h"
#include "platform/CrashReport.h"
#include "platform/DataDirLock.h"
#include "platform/DataPaths.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/lang/LanguageChoice.h"
#include "platform/lang/ShippedLanguages.h"
#include "platform/lang/Translator.h"
#ifdef YARROWEN_HAS_WINDOW
#include "art/GameLook.h"
#include "board/SmithyCatalogue.h"
#include "platform/sdl/DesktopIcons.h"
#include "platform/sdl/ErrorBox.h"
#include "platform/sdl/WindowApp.h"
#endif

namespace {

// A content error, or a window or SDL that cannot start.
constexpr int kFailed = 1;
// A second game on the same folder would throw away the first one's progress at its next save.
constexpr int kFolderInUse = 3;
// No folder to keep the progress in, as a run whose saves failed.
constexpr int kNowhereToSave = 4;

// The look is registered with an empty catalogue, so painting needs no content folder. A build
// without a window takes the same arguments, reports that it cannot paint and returns the failure
// code.
int PaintIcons(const std::string& folder, const std::vector<int>& sizes) {
#ifdef YARROWEN_HAS_WINDOW
    yr::RegisterGameLook(yr::SmithyCatalogue{});
    std::string error;
    if (yr::DesktopIcons::Write(folder, sizes, error)) return 0;
    std::cerr << "yarrowen: " << error << '\n';
#else
    (void)folder, (void)sizes;
    std::cerr << "yarrowen: this build has no window to paint icons with\n";
#endif
    return kFailed;
}

// The messages before the game is built speak the player's language too. A catalogue that
// cannot be read leaves them in English: the content check names it.
void UseStartLanguage(const yr::ShippedLanguages& shipped, const std::string& option,
                      const std::string& preferencesFile) {
    // An empty file name means there is no stored choice to peek at, and the language then rests
    // on the option and the environment.
    try {
        const std::string choice = preferencesFile.empty()
                                       ? std::string()
                                       : yr::FilePreferenceStore::PeekText(
                                             preferencesFile, yr::LanguageChoice::kPreferenceKey);
        // The result of Find is used at once, so Choose has to return the code of a language that
        // shipped holds.
        yr::Translator::Use(*shipped.Find(
            shipped.Choose(option, choice, [](const char* name) { return std::getenv(name); })));
    } catch (const yr::ContentError&) {
        yr::Translator::UseEnglish();
    }
}

void UseStartLanguage(const std::string& contentDir, const std::string& option,
                      const std::string& preferencesFile) {
    // Catches a failure to load the catalogues; the overload it calls catches its own errors from
    // the preferences and the choice.
    try {
        UseStartLanguage(yr::ShippedLanguages::Load(contentDir), option, preferencesFile);
    } catch (const yr::ContentError&) {
        yr::Translator::UseEnglish();
    }
}

}  // namespace

int main(int argc, char** argv) {
    yr::GameOptions o;
    CLI::App app{"Yarrowen: an idle merge game about a row of smithies"};
    yr::CommandLine::AddVersion(app, "yarrowen");
    app.footer(
        "Exit codes: 0 done, 1 content error or no window, 2 bad arguments or script line,\n"
        "3 another game runs on the data folder, 4 progress could not be saved (or there is\n"
        "no folder to save in), 128+N stopped by signal N (headless).");
    app.add_flag("--headless", o.headless, "Run without a window");
    // The validator runs while the arguments are parsed. An empty text accepts the value and any
    // other text is the error shown, so a bad number is refused before a folder is touched.
    app.add_option("--seconds", o.seconds, "Game seconds to run headless")
        ->check(CLI::Validator(
            [](const std::string& text) -> std::string {
                double seconds = 0;
                if (!yr::ParseGameSeconds(text, seconds))
                    return "--seconds needs a number from 0 to " +
                           std::to_string(static_cast<long>(yr::kMaxGameSeconds)) + ", not " + text;
                return "";
            },
            "SECONDS"));
    auto* realtime =
        app.add_flag("--realtime", o.realtime, "Pace headless frames to the wall clock");
    // A script plays on clocks of its own, moved by its lines: there is no wall clock to pace.
    app.add_option("--script", o.script, "Play a scenario script headless (not with --realtime)")
        ->check(CLI::ExistingFile)
        ->excludes(realtime);
    app.add_option("--screenshot", o.screenshot, "Render off screen and save a PNG");
    app.add_option("--frames", o.frames, "Frames before the screenshot")
        ->check(CLI::PositiveNumber);
    // The option is kept to ask later whether it was given. The value alone cannot tell, as a
    // typed seed may equal the default.
    auto* seed = app.add_option("--seed", o.seed, "Seed of the random numbers");
    app.add_option("--data-dir", o.dataDir, "Folder of the save file and logs");
    app.add_option("--config-dir", o.configDir, "Folder of the preferences");
    app.add_option("--cache-dir", o.cacheDir, "Folder of what the window keeps between starts");
    app.add_option("--content", o.contentDir, "Folder of the game content");
    app.add_flag("--check-content", o.checkContent, "Check the content and exit (0 when valid)");
    app.add_option("--language", o.language,
                   "Play this run in a language (en, de); otherwise the one chosen in the "
                   "options, else the desktop's");
    app.add_flag("--verbose", o.verbose,
                 "Print every log line, not only errors, and keep debug lines in the log");
    // A build step: the desktop icons painted by the game's own painter.
    std::string iconFolder;
    std::vector<int> iconSizes;
    app.add_option("--paint-icons", iconFolder)->group("");
    app.add_option("--icon-size", iconSizes)->group("");
    // A value from Parse is an exit code and ends the run here; without one the start goes on.
    if (auto code = yr::CommandLine::Parse(app, argc, argv)) return *code;
    o.seedGiven = seed->count() > 0;
    if (!iconFolder.empty()) return PaintIcons(iconFolder, iconSizes);

    // The check plays over a scratch folder: it neither reads nor writes the player's folders.
    if (o.checkContent) {
        yr::Log::SetQuiet(!o.verbose);
        yr::SessionConfig config;
        config.contentDir = yr::ContentLocator::Find(o.contentDir);
        if (config.contentDir.empty()) {
            std::cerr << "yarrowen: " << yr::ContentLocator::NotFoundMessage() << '\n';
            return kFailed;
        }
        // Catches every standard exception, not just content errors, so whatever goes wrong in the
        // check's trial game is reported as a failed check.
        try {
            return yr::CheckContent(config);
        } catch (const std::exception& e) {
            std::cerr << "yarrowen: " << e.what() << '\n';
            return kFailed;
        }
    }
    auto paths = yr::DataPaths::Resolve(o.dataDir, o.configDir, o.cacheDir);
    if (!paths.problem.empty()) {
        std::cerr << "yarrowen: not started: " << paths.problem << '\n';
#ifdef YARROWEN_HAS_WINDOW
        // A box is shown for a window run alone; headless and script runs have the line on the
        // terminal. The preferences file is given as empty because the folders could not be
        // resolved, so a language chosen in the options is not looked up here.
        if (!o.headless && o.script.empty()) {
            UseStartLanguage(yr::ContentLocator::Find(o.contentDir), o.language, "");
            yr::ErrorBox::Show(yr::Tr("Yarrowen cannot start"),
                               yr::Tr("Yarrowen is not started: {0}", paths.problem));
        }
#endif
        return kNowhereToSave;
    }
    yr::SessionConfig config;
    config.dataDir = paths.dataDir;
    config.configDir = paths.configDir;
    config.contentDir = yr::ContentLocator::Find(o.contentDir);
    // Without --seed each start draws a new one; "--seed 0" still counts as given and is used as
    // it is.
    config.seed = o.seedGiven ? o.seed : static_cast<uint64_t>(std::random_device{}());
    yr::Log::OpenFile(paths.LogFile());
    // The log file has every line but the debug ones; the terminal only what needs attention.
    // --verbose shows and keeps everything.
    yr::Log::SetQuiet(!o.verbose);
    yr::Log::KeepDebug(o.verbose);
    yr::Log::Info(yr::LogFirstLine(paths));
    // Taken before Install is handed the same note file, so what is read here comes from an
    // earlier run and not from this one.
    const auto earlierCrash = yr::CrashReport::TakeEarlier(paths.CrashNoteFile());
    if (const std::string sentence = earlierCrash.Sentence(); !sentence.empty()) {
        std::cerr << "yarrowen: " << sentence << '\n';
        yr::Log::Info(sentence);
    }
    yr::CrashReport::Install(paths.LogFile(), paths.CrashNoteFile(),
                             yr::BuildInfo::VersionLine("yarrowen"));
    if (config.contentDir.empty()) {
        std::cerr << "yarrowen: " << yr::ContentLocator::NotFoundMessage() << '\n';
        return kFailed;
    }

    try {
        const auto shipped = yr::ShippedLanguages::Load(config.contentDir);
        if (!o.language.empty()) {
            // Match turns what was typed into a shipped language's code, and an empty result means
            // there is none. From here on the config holds the code, not the typed text.
            config.language = shipped.Match(o.language);
            if (config.language.empty()) {
                std::cerr << "yarrowen: --language " << o.language << ": the game has "
                          << yr::LanguageCodes(shipped) << '\n';
                return yr::CommandLine::kUsageError;
            }
        }
        // Comes before the lock, so that the box about a game already running is in the player's
        // language.
        UseStartLanguage(shipped, config.language, paths.PreferencesFile());
        // The lock lives until this try block is left, which covers the whole game in either mode.
        // Trying for it has three ends: held elsewhere stops the start with code 3, a lock in hand
        // goes on, and no lock for another reason is logged and the game is played without one.
        std::unique_ptr<yr::DataDirLock> lock;
        std::string why;
        if (yr::DataDirLock::TryAcquire(paths.dataDir, lock, why) ==
            yr::DataDirLock::Outcome::HeldElsewhere) {
            std::cerr << "yarrowen: not started: " << why << '\n';
#ifdef YARROWEN_HAS_WINDOW
            if (!o.headless && o.script.empty())
                yr::ErrorBox::Show(
                    yr::Tr("Yarrowen is already running"),
                    yr::Tr("Yarrowen is already running on this save.") + "\n\n" + why);
#endif
            return kFolderInUse;
        }
        if (!lock) yr::Log::Error("Playing without the data folder's lock: " + why);
        // A script runs headless even when --headless is not given.
        if (o.headless || !o.script.empty()) {
            return yr::RunHeadless(o, config);
        }
#ifdef YARROWEN_HAS_WINDOW
        if (!earlierCrash.what.empty() && o.screenshot.empty())
            yr::ErrorBox::Show(yr::Tr("Yarrowen stopped with a crash"), earlierCrash.Shown());
        // The default is clocks driven by hand, which the headless run above is given; a window
        // run turns that off before its session is made.
        config.fakeClocks = false;
        yr::WindowOptions window;
        window.dataDir = config.dataDir;
        window.configDir = config.configDir;
        window.cacheDir = paths.cacheDir;
        window.contentDir = config.contentDir;
        window.screenshotPath = o.screenshot;
        window.screenshotFrames = o.frames;
        // Holds config by reference. It is declared outside the try block and so outlives
        // RunWindowedGame, however late in the run the game is made.
        auto makeGame = [&config](yr::AudioBackend* audio, yr::DeviceInfo* device) {
            return std::make_unique<yr::GameSession>(config, audio, device);
        };
        return yr::RunWindowedGame(makeGame, window);
#else
        std::cerr << "This build has no window; run with --headless\n";
        return kFailed;
#endif
    } catch (const yr::ContentError& e) {
        // Covers content errors from loading the languages through to the end of the game; other
        // exceptions are not caught here.
        std::cerr << "content error: " << e.what() << '\n';
        return kFailed;
    }
}
