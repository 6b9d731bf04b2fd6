// Costs of the save store on this machine's disk: a frame's commit, a flush, opening a save with
// a few hundred keys, and, for comparison, the other way to make a commit durable (a commit with
// synchronous=FULL, which syncs the WAL instead of checkpointing it).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/save/SaveStore.h"

namespace {

constexpr int kKeysPerFrame = 5;
constexpr int kKeysInASave = 300;

struct BenchFolder {
  BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "prickly-bench-XXXXXX").string();
    path = mkdtemp(pattern.data());
  }
  ~BenchFolder() { std::filesystem::remove_all(path); }
  std::filesystem::path path;
};

void WriteFrame(engine::SaveStore& store, int frame) {
  for (int i = 0; i < kKeysPerFrame; ++i) store.SetInt("key" + std::to_string(i), frame);
}

// Writes one frame's keys into a fresh store, then saves them the way `save` does, per iteration.
template <class Save>
void FramesSavedBy(benchmark::State& state, Save save) {
  BenchFolder folder;
  engine::SaveStore store;
  store.Open(folder.path);
  int frame = 0;
  for (auto _ : state) {
    WriteFrame(store, ++frame);
    save(store);
  }
}

void CommitFrame(benchmark::State& state) {
  FramesSavedBy(state, [](engine::SaveStore& store) { store.CommitFrame(); });
}
BENCHMARK(CommitFrame)->Unit(benchmark::kMicrosecond);

void FlushAfterAFrame(benchmark::State& state) {
  FramesSavedBy(state, [](engine::SaveStore& store) { store.Flush(); });
}
BENCHMARK(FlushAfterAFrame)->Unit(benchmark::kMicrosecond);

void FullSyncCommitOfAFrame(benchmark::State& state) {
  BenchFolder folder;
  sqlite3* db = nullptr;
  sqlite3_open((folder.path / "save.db").c_str(), &db);
  sqlite3_exec(db,
               "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
               "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, int_value INTEGER, text_value TEXT)",
               nullptr, nullptr, nullptr);
  sqlite3_stmt* upsert = nullptr;
  sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, int_value) VALUES(?1, ?2)", -1,
                     &upsert, nullptr);
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (int i = 0; i < kKeysPerFrame; ++i) {
      const std::string key = "key" + std::to_string(i);
      sqlite3_bind_text(upsert, 1, key.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_int(upsert, 2, frame);
      sqlite3_step(upsert);
      sqlite3_reset(upsert);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  }
  sqlite3_finalize(upsert);
  sqlite3_close(db);
}
BENCHMARK(FullSyncCommitOfAFrame)->Unit(benchmark::kMicrosecond);

void OpenASave(benchmark::State& state) {
  BenchFolder folder;
  {
    engine::SaveStore store;
    store.Open(folder.path);
    for (int i = 0; i < kKeysInASave; ++i) store.SetInt("Level" + std::to_string(i), i);
  }
  for (auto _ : state) {
    engine::SaveStore store;
    benchmark::DoNotOptimize(store.Open(folder.path));
  }
}
BENCHMARK(OpenASave)->Unit(benchmark::kMicrosecond);

}  // namespace
