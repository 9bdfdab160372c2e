// Main-thread cost of one autosave: our store (changed keys written, the rest carried over)
// against two stores a developer might pick instead, each writing on the main thread: SQLite (one
// transaction over a key-value table) and one JSON file rewritten whole. Each with and without the
// flush to disk. Arguments: keys in the store, keys changed per autosave, flush (1) or not (0).
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/SaveManager.h"
#include "platform/Log.h"
#include "platform/RealFileSystem.h"
#include "platform/Scene.h"
#include "platform/Services.h"

namespace yr {
namespace {

// The real file system with the two syncs left out.
class NoFlushFileSystem : public RealFileSystem {
  protected:
    int SyncFile(int) override { return 0; }
    int SyncFolder(const std::string&) override { return 0; }
};

class TempDir {
  public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "yr-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp");
        path_ = pattern;
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// A store shaped like the game's: mostly integers, some floats and doubles, and packed texts
// (boards, runes, queues) of a few dozen to a few hundred bytes.
TaggedValue ValueFor(int i, int round) {
    switch (i % 10) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
            return std::int32_t{i * 7 + round};
        case 6:
            return static_cast<float>(i) * 0.25f + static_cast<float>(round);
        case 7:
            return 1.0e15 * i + round;
        default:
            return std::string(20 + (i * 37) % 380, static_cast<char>('a' + (i + round) % 26));
    }
}

std::string KeyFor(int i) {
    return "key" + std::to_string(i) + "Data";
}

// The keys changed in one round, spread over the store.
std::vector<int> Changed(int keys, int changed) {
    std::vector<int> out;
    for (int c = 0; c < changed; ++c) out.push_back(c * (keys / changed));
    return out;
}

void Label(benchmark::State& state) {
    state.SetLabel(state.range(2) ? "flush" : "no flush");
}

// Our store. Background: the autosave step as the game runs it (the bytes are made on the
// main thread, the writer thread writes and flushes them; the wait for the writer, which the
// next frame does, is left out as the disk has 5 s for it). Foreground: Save(), the whole
// write on the main thread, as at a pause.
void RunStore(benchmark::State& state, bool background) {
    const int keys = static_cast<int>(state.range(0));
    const int changed = static_cast<int>(state.range(1));
    TempDir dir;
    Services::SetDataDir(dir.Path().string());
    RealFileSystem flushing;
    NoFlushFileSystem quick;
    Scene scene;
    SaveManager* store = scene.CreateNode("SaveManager")->AddComponent<SaveManager>();
    store->SetFileSystem(state.range(2) ? static_cast<FileSystem*>(&flushing) : &quick);
    scene.Awaken();
    for (int i = 0; i < keys; ++i) store->AddChange(KeyFor(i), ValueFor(i, 0));
    store->SaveChanges();
    store->LoadData(store->filename);
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        store->FinishWrites();
        ++round;
        for (int i : Changed(keys, changed)) store->AddChange(KeyFor(i), ValueFor(i, round));
        state.ResumeTiming();
        if (background)
            store->SaveChangesInBackground();
        else
            store->SaveChanges();
    }
    store->FinishWrites();
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(store->SavePath()));
    Label(state);
    Services::Reset();
}

void BM_Autosave_Store(benchmark::State& state) {
    RunStore(state, true);
}
void BM_Save_Store(benchmark::State& state) {
    RunStore(state, false);
}

void Check(int rc, sqlite3* db) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw std::runtime_error(sqlite3_errmsg(db));
}

void Bind(sqlite3_stmt* insert, const std::string& key, const TaggedValue& value) {
    sqlite3_bind_text(insert, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(insert, 2, static_cast<int>(value.index()));
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>)
                sqlite3_bind_text(insert, 3, v.c_str(), static_cast<int>(v.size()),
                                  SQLITE_TRANSIENT);
            else if constexpr (std::is_same_v<T, std::int32_t>)
                sqlite3_bind_int(insert, 3, v);
            else
                sqlite3_bind_double(insert, 3, static_cast<double>(v));
        },
        value);
}

void BM_Autosave_SQLite(benchmark::State& state) {
    const int keys = static_cast<int>(state.range(0));
    const int changed = static_cast<int>(state.range(1));
    TempDir dir;
    sqlite3* db = nullptr;
    Check(sqlite3_open((dir.Path() / "save.db").c_str(), &db), db);
    Check(sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr), db);
    Check(sqlite3_exec(db, state.range(2) ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=OFF",
                       nullptr, nullptr, nullptr),
          db);
    Check(sqlite3_exec(db, "CREATE TABLE store (key TEXT PRIMARY KEY, kind INTEGER, value)",
                       nullptr, nullptr, nullptr),
          db);
    sqlite3_stmt* insert = nullptr;
    Check(sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO store VALUES (?, ?, ?)", -1, &insert,
                             nullptr),
          db);
    auto write = [&](const std::vector<std::pair<std::string, TaggedValue>>& rows) {
        Check(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
        for (const auto& [key, value] : rows) {
            Bind(insert, key, value);
            Check(sqlite3_step(insert), db);
            sqlite3_reset(insert);
        }
        Check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
    };
    std::vector<std::pair<std::string, TaggedValue>> all;
    for (int i = 0; i < keys; ++i) all.emplace_back(KeyFor(i), ValueFor(i, 0));
    write(all);
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++round;
        std::vector<std::pair<std::string, TaggedValue>> rows;
        for (int i : Changed(keys, changed)) rows.emplace_back(KeyFor(i), ValueFor(i, round));
        state.ResumeTiming();
        write(rows);
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
    Label(state);
}

nlohmann::json ToJson(const TaggedValue& value) {
    return std::visit(
        [](const auto& v) {
            return nlohmann::json{{"kind", 0}, {"value", v}};
        },
        value);
}

void BM_Autosave_Json(benchmark::State& state) {
    const int keys = static_cast<int>(state.range(0));
    const int changed = static_cast<int>(state.range(1));
    TempDir dir;
    RealFileSystem flushing;
    NoFlushFileSystem quick;
    FileSystem& files = state.range(2) ? static_cast<FileSystem&>(flushing) : quick;
    const auto path = dir.Path() / "save.json";
    nlohmann::json doc = nlohmann::json::object();
    for (int i = 0; i < keys; ++i) doc[KeyFor(i)] = ToJson(ValueFor(i, 0));
    auto write = [&] {
        const std::string text = doc.dump();
        files.WriteAtomically(
            path, ByteView(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    };
    write();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++round;
        for (int i : Changed(keys, changed)) doc[KeyFor(i)] = ToJson(ValueFor(i, round));
        state.ResumeTiming();
        write();
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
    Label(state);
}

void Sizes(benchmark::internal::Benchmark* b) {
    for (int flush : {0, 1}) {
        b->Args({300, 30, flush});
        b->Args({5000, 500, flush});
    }
    b->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_Autosave_Store)->Apply(Sizes);
BENCHMARK(BM_Save_Store)->Apply(Sizes);
BENCHMARK(BM_Autosave_SQLite)->Apply(Sizes);
BENCHMARK(BM_Autosave_Json)->Apply(Sizes);

}  // namespace
}  // namespace yr

int main(int argc, char** argv) {
    yr::Log::SetQuiet(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
