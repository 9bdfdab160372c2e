#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>
#include <tuple>

#include "app/GameSession.h"
#include "app/ScenarioCommands.h"
#include "platform/LayoutAudit.h"
#include "platform/sdl/LayoutProbe.h"
#include "platform/sdl/SdlRuntime.h"

// The layout check: each script in tools/layout plays a new game as a player would and marks
// the screens to look at with a "# check: NAME" line. Each script is played in English and in
// German (its words are longer), at 100, 125 and 150 % text; at each mark the screen is drawn in
// the smallest window and in a wide one, and every text clipped by its box or its panel, every two
// texts, buttons or bars over each other and every button off the screen fails the test, named by
// screen and node. YARROWEN_SHOT_DIR=folder keeps a picture of each.
namespace yr::test {
namespace {

namespace fs = std::filesystem;

constexpr int kTextSizes[] = {100, 125, 150};
struct WindowSize {
    int width, height;
};
constexpr WindowSize kWindows[] = {{180, 320}, {1600, 900}};  // the smallest, and a wide one
constexpr int kSettleFrames = 40;  // screens finish opening before they are looked at

std::vector<std::string> Scripts() {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(YARROWEN_LAYOUT_SCRIPTS, ec))
        if (entry.path().extension() == ".txt") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The game's content with a feedback form to send to, so that the feedback notice and form
// are there to be looked at. Nothing is ever sent.
std::string WithFeedbackForm(const fs::path& folder) {
    fs::copy(YARROWEN_SOURCE_CONTENT_DIR, folder, fs::copy_options::recursive);
    const fs::path file = folder / "telemetry.json";
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string empty = R"("feedbackFormAddress": "")";
    if (const auto at = text.find(empty); at != std::string::npos)
        text.replace(at, empty.size(), R"("feedbackFormAddress": "http://127.0.0.1:9/form")");
    std::ofstream(file) << text;
    return folder.string();
}

// A new game in folders of its own, gone with it.
class LayoutGame {
  public:
    explicit LayoutGame(const std::string& language) {
        static int counter = 0;
        root_ = fs::temp_directory_path() /
                ("yarrowen-layout-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::create_directories(root_);
        SessionConfig config;
        config.contentDir = WithFeedbackForm(root_ / "content");
        config.dataDir = (root_ / "data").string();
        config.configDir = (root_ / "config").string();
        config.memoryPrefs = true;
        config.language = language;
        session_ = std::make_unique<GameSession>(config);
        session_->Start();
        commands_ = std::make_unique<ScenarioCommands>(*session_, out_);
    }
    ~LayoutGame() {
        commands_.reset();
        session_.reset();
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    GameSession& Session() { return *session_; }
    std::string Run(const std::string& line) { return commands_->Run(line); }

  private:
    fs::path root_;
    std::unique_ptr<GameSession> session_;
    std::ostringstream out_;
    std::unique_ptr<ScenarioCommands> commands_;
};

// The options' text button, pressed as a player would until it reads the size. Every size
// takes as many frames, so that the game plays the same at each.
std::string ChooseTextSize(LayoutGame& game, int percent) {
    const int presses = percent == 100 ? 3 : (percent - 100) / 25;  // 100 comes round after 150
    for (const char* line : {"frames 2", "click OptionsButton", "frames 40"})
        if (std::string e = game.Run(line); !e.empty()) return e;
    for (int i = 0; i < presses; ++i)
        if (std::string e = game.Run("click TextSizeButton"); !e.empty()) return e;
    game.Run("frames " + std::to_string(3 - presses));
    for (const char* line : {"click OptionsCloseButton", "frames 40"})
        if (std::string e = game.Run(line); !e.empty()) return e;
    return "";
}

// A script and the language it is played in.
using LayoutCase = std::tuple<std::string, std::string>;
class LayoutCheckTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutCheckTest, ScreensReadCleanly) {
    SdlRuntime sdl;
    ASSERT_TRUE(sdl.Ok()) << sdl.Error();
    std::vector<std::unique_ptr<LayoutProbe>> probes;
    for (const WindowSize& w : kWindows) {
        probes.push_back(std::make_unique<LayoutProbe>(w.width, w.height));
        ASSERT_TRUE(probes.back()->Ok()) << probes.back()->Error();
    }
    const char* shots = std::getenv("YARROWEN_SHOT_DIR");
    const auto& [name, language] = GetParam();
    const fs::path script = fs::path(YARROWEN_LAYOUT_SCRIPTS) / (name + ".txt");
    LayoutAudit audit;
    // Each fault once, with the text sizes and windows it shows at.
    std::map<std::string, std::vector<std::string>> faults;
    std::vector<std::string> order;
    int checks = 0;
    for (int percent : kTextSizes) {
        LayoutGame game(language);
        ASSERT_EQ(ChooseTextSize(game, percent), "");
        std::ifstream in(script);
        ASSERT_TRUE(in) << script;
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            const std::string mark = "# check: ";
            if (line.rfind(mark, 0) != 0) {
                std::string error = game.Run(line);
                ASSERT_EQ(error, "") << script.filename() << ":" << number << ": " << line;
                continue;
            }
            const std::string screen = line.substr(mark.size());
            game.Session().Step(kSettleFrames);
            ++checks;
            for (auto& probe : probes) {
                const std::string where = language + " " + std::to_string(percent) + " % " +
                                          std::to_string(probe->Width()) + "x" +
                                          std::to_string(probe->Height());
                // Edges within a pixel of this window are rounding.
                audit.slack = std::max(1.5f, probe->CanvasPixelsPerOutputPixel());
                auto items = probe->Survey(game.Session().GetScene());
                if (std::getenv("YARROWEN_LAYOUT_DUMP"))
                    for (auto& it : items)
                        std::cerr << screen << " " << static_cast<int>(it.kind) << " " << it.name
                                  << " " << it.rect.x << "," << it.rect.y << " " << it.rect.w << "x"
                                  << it.rect.h << "\n";
                for (const std::string& f : audit.Faults(items, LayoutProbe::Screen())) {
                    const std::string key = screen + ": " + f;
                    if (!faults.count(key)) order.push_back(key);
                    faults[key].push_back(where);
                }
                if (shots) {
                    std::string error;
                    std::string file = std::string(shots) + "/" + screen + "-" + language + "-" +
                                       std::to_string(percent) + "-" +
                                       std::to_string(probe->Width()) + "x" +
                                       std::to_string(probe->Height()) + ".png";
                    EXPECT_TRUE(probe->SavePng(file, error)) << error;
                }
            }
        }
    }
    EXPECT_GT(checks, 0) << script << " marks no screen to check";
    const size_t screens = checks / std::size(kTextSizes);
    std::cout << name << " (" << language << "): " << screens
              << (screens == 1 ? " screen" : " screens") << " at " << std::size(kTextSizes)
              << " text sizes in " << std::size(kWindows) << " windows, " << order.size()
              << " layout faults\n";
    std::ostringstream report;
    for (const std::string& key : order) {
        report << key << "  [";
        const auto& at = faults[key];
        for (size_t i = 0; i < at.size(); ++i) report << (i ? ", " : "") << at[i];
        report << "]\n";
    }
    EXPECT_TRUE(order.empty()) << order.size() << " layout faults:\n" << report.str();
}

INSTANTIATE_TEST_SUITE_P(Screens, LayoutCheckTest,
                         ::testing::Combine(::testing::ValuesIn(Scripts()),
                                            ::testing::Values("en", "de")),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) {
                             std::string name;
                             for (char c : std::get<0>(info.param))
                                 name += std::isalnum(c) ? c : '_';
                             return name + "_" + std::get<1>(info.param);
                         });

}  // namespace
}  // namespace yr::test
