// What the board costs the frame loop: one frame of the whole game with a full board (every
// slot paying, spawns and merges going on), one run of the once-a-second tick, and how many game
// seconds a headless run simulates per second of wall time.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "board/CenterToObject.h"
#include "board/MergeManager.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace yr {
namespace {

class TempDir {
  public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "yr-board-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp");
        path_ = pattern;
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    std::string Path() const { return path_.string(); }

  private:
    std::filesystem::path path_;
};

// A running game on the real content, as the headless binary runs it.
struct Game {
    TempDir dir;
    std::unique_ptr<GameSession> session;
    MergeManager* board = nullptr;

    // fastForward: as the headless binary runs it; otherwise as the window does.
    explicit Game(bool fastForward = true) {
        Log::SetQuiet(true);
        SessionConfig config;
        config.contentDir = YARROWEN_SOURCE_CONTENT_DIR;
        config.dataDir = dir.Path() + "/data";
        config.configDir = dir.Path() + "/config";
        config.fakeClocks = true;
        config.memoryPrefs = true;
        config.fastForward = fastForward;
        session = std::make_unique<GameSession>(config);
        session->Start();
        session->Step(1);
        board = session->GetScene().FindObjectOfType<MergeManager>();
    }

    // Every slot holds an item, levels spread so that pairs exist; the spawn is due.
    void FillBoard() {
        for (int i = 0; i < board->SlotCount(); ++i) board->GetSlot(i)->SetupAtIndex(i % 8, false);
        // Half a second between spawns: the speed level that takes 4.5 s off the longest wait.
        board->SetupSpeed(45);
    }

    // The player's part: merge the first pair found, which frees a slot for the next spawn.
    void MergeAPair() {
        std::map<int, CenterToObject*> seen;
        for (int i = 0; i < board->SlotCount(); ++i) {
            CenterToObject* slot = board->GetSlot(i);
            if (slot->State() != TileState::Active || slot->ItemIndex() >= 7) continue;
            auto [it, fresh] = seen.emplace(slot->ItemIndex(), slot);
            if (!fresh) {
                board->Merge(it->second, slot);
                return;
            }
        }
        board->GetSlot(0)->SetupAtIndex(0, false);  // nothing to merge: start again low
        board->GetSlot(1)->SetupAtIndex(0, false);
    }
};

// One frame of the whole scene with a full, paying board; a merge every second, as a brisk player
// makes them.
void BM_FullBoardFrame(benchmark::State& state) {
    Game game;
    game.FillBoard();
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 60 == 0) game.MergeAPair();
        game.session->Step(1);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FullBoardFrame);

// The board's own share of a frame: the manager's spawn countdown and every slot's step
// (movement, income timer, payments), called directly without the rest of the scene.
void BM_BoardLogicFrame(benchmark::State& state) {
    Game game;
    game.FillBoard();
    int frame = 0;
    for (auto _ : state) {
        Time::BeginFrame(Time::kFixedStepTicks);
        if (++frame % 60 == 0) game.MergeAPair();
        game.board->Update();
        for (int i = 0; i < game.board->SlotCount(); ++i) game.board->GetSlot(i)->Update();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BoardLogicFrame);

// The once-a-second tick on its own: pop-offs, income label, reset button, other smithies.
void BM_Tick(benchmark::State& state) {
    Game game;
    game.FillBoard();
    game.board->SetIncomeStyle(PopoffStyle::Synced);
    for (auto _ : state) {
        for (int i = 0; i < game.board->SlotCount(); ++i)
            game.board->AddPopoff(game.board->GetSlot(i), 1234.0);
        game.board->ConsolidateIncome(98765.0);
        // Starting the routine runs one pass of its body, up to its wait for the next second.
        RoutineId id = game.board->StartRoutine(game.board->UpdateEverySecond());
        state.PauseTiming();
        game.board->StopRoutine(id);
        game.session->Step(1);  // lets the scene let go of the stopped routine
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Tick);

// Game seconds per wall second of a headless run: 60 fixed steps per game second.
void BM_HeadlessGameSecond(benchmark::State& state) {
    Game game;
    game.FillBoard();
    for (auto _ : state) {
        game.MergeAPair();
        game.session->Step(60);
    }
    state.counters["game_seconds_per_wall_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessGameSecond)->Unit(benchmark::kMicrosecond);

// A whole game day headless, as the balance tools play it: 86,400 game seconds on a full board
// with a merge every second. The CPU time is the process's, so the store's writer thread counts.
void BM_HeadlessGameDay(benchmark::State& state) {
    for (auto _ : state) {
        Game game;
        game.FillBoard();
        for (int second = 0; second < 86'400; ++second) {
            game.MergeAPair();
            game.session->Step(60);
        }
    }
}
BENCHMARK(BM_HeadlessGameDay)->Unit(benchmark::kSecond)->Iterations(1)->MeasureProcessCPUTime();

// An hour minimised in the window, played through on return: the window's own session (not
// the headless binary's), a full board, nobody merging.
void BM_MinimisedHourPlayedThrough(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Game game(false);
        game.FillBoard();
        game.session->Minimise();
        game.session->FakeDevice()->Advance(3600);
        game.session->FakeTrusted()->Advance(3600);
        game.session->Unminimise();
        state.ResumeTiming();
        while (game.session->PlayMissed(600) < 1.0) {
        }
    }
}
BENCHMARK(BM_MinimisedHourPlayedThrough)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace yr

BENCHMARK_MAIN();
