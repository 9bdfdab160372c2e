// What drawing a frame costs the window, without the display: the full board of a returning
// player recorded, compared with the frame before and played into an off-screen software
// surface, at the window sizes the window benchmark measures. Run from a Release build with
// the window (cmake -DYARROWEN_BENCH=ON): build-bench/bench/window_frame_bench.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/GameSession.h"
#include "platform/Log.h"
#include "platform/sdl/GameLoop.h"
#include "platform/sdl/GameWindow.h"
#include "platform/sdl/SdlRuntime.h"

namespace yr {
namespace {

// The real game, its board filled by 150 game seconds of spawning, drawn off screen.
struct DrawnGame {
    std::filesystem::path dir;
    SdlRuntime sdl;
    std::unique_ptr<GameWindow> window;
    std::unique_ptr<GameSession> session;
    std::unique_ptr<GameLoop> loop;

    DrawnGame(int width, int height) {
        std::string pattern = (std::filesystem::temp_directory_path() / "yr-frame-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp");
        dir = pattern;
        Log::SetQuiet(true);
        SessionConfig config;
        config.contentDir = YARROWEN_SOURCE_CONTENT_DIR;
        config.dataDir = (dir / "data").string();
        config.configDir = (dir / "config").string();
        config.fakeClocks = true;
        config.memoryPrefs = true;
        std::string error;
        window = GameWindow::OpenOffscreen(width, height, error);
        if (!window) throw std::runtime_error(error);
        session = std::make_unique<GameSession>(config);
        session->Start();
        session->Advance(150.0);
        loop = std::make_unique<GameLoop>(*session, *window);
        loop->StepAndDraw(3);  // the pictures painted at their sizes
    }
    ~DrawnGame() {
        loop.reset();
        session.reset();
        window.reset();
        std::filesystem::remove_all(dir);
    }
    std::vector<SDL_Rect> Frame() {
        session->Step(1);
        return loop->Renderer().DrawChanges(session->GetScene(), window->View(),
                                            window->OutputWidth(), window->OutputHeight());
    }
};

// One frame as the window draws it: a step of the game, the frame recorded, compared and its
// changed parts played.
void BM_WindowFrame(benchmark::State& state) {
    DrawnGame game(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    game.loop->Renderer().DrawDirectlyInto(game.window->SoftwareSurface());
    long pixels = 0;
    for (auto _ : state)
        for (const SDL_Rect& r : game.Frame()) pixels += static_cast<long>(r.w) * r.h;
    state.counters["pixels_per_frame"] =
        benchmark::Counter(static_cast<double>(pixels), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WindowFrame)
    ->Args({540, 960})
    ->Args({518, 921})
    ->Args({1080, 1920})
    ->Unit(benchmark::kMicrosecond);

// The recording and comparing alone, nothing played.
void BM_RecordFrame(benchmark::State& state) {
    DrawnGame game(540, 960);
    for (auto _ : state) {
        game.session->Step(1);
        benchmark::DoNotOptimize(
            game.loop->Renderer().Changed(game.session->GetScene(), game.window->View(), 540, 960));
    }
}
BENCHMARK(BM_RecordFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace yr

BENCHMARK_MAIN();
