/*
 * Times writes and reads of many preference keys against a store on disk, with the writes done
 * both singly and inside one transaction. Each benchmark declares its folder before its store, so
 * the store is destroyed first and the folder is removed afterwards. The keys are built ahead of
 * the timed loop.
 */
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/PreferenceTransaction.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kKeyCount = 10000;

// A file store in a fresh temporary folder, removed afterwards: the disk path is what the game pays for.
class BenchStoreFolder {
 public:
  BenchStoreFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "escape-bench-XXXXXX").string();
    // mkdtemp fills in the X characters of pattern, so the name is valid only after it has
    // succeeded.
    if (::mkdtemp(pattern.data()) != nullptr) {
      path_ = pattern;
    }
  }
  ~BenchStoreFolder() {
    // With an error code, a failed removal is reported there instead of thrown as a filesystem
    // error out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  std::filesystem::path File() const { return path_ / "prefs.db"; }

 private:
  std::filesystem::path path_;
};

std::vector<std::string> MakeKeys() {
  std::vector<std::string> keys;
  keys.reserve(kKeyCount);
  for (int index = 0; index < kKeyCount; ++index) {
    keys.push_back("GameBench.field" + std::to_string(index));
  }
  return keys;
}

void BM_PreferenceWrites10000(benchmark::State& state) {
  BenchStoreFolder folder;
  platform::PreferenceStore store(folder.File());
  const auto keys = MakeKeys();
  int value = 0;
  for (auto _ : state) {
    for (const auto& key : keys) {
      // The value keeps rising across iterations, so a key is not given the number it already
      // holds: the first key gets 1, then 10001.
      store.SetInt(key, ++value);
    }
  }
  // Counting keys instead of iterations makes the report show a rate per key.
  state.SetItemsProcessed(state.iterations() * kKeyCount);
}
BENCHMARK(BM_PreferenceWrites10000)->Unit(benchmark::kMillisecond);

void BM_PreferenceReads10000(benchmark::State& state) {
  BenchStoreFolder folder;
  platform::PreferenceStore store(folder.File());
  const auto keys = MakeKeys();
  // Filled before timing starts, so that the reads find a stored value for each key.
  for (const auto& key : keys) {
    store.SetString(key, "{\"Home\":1}");
  }
  for (auto _ : state) {
    for (const auto& key : keys) {
      benchmark::DoNotOptimize(store.GetString(key));
    }
  }
  state.SetItemsProcessed(state.iterations() * kKeyCount);
}
BENCHMARK(BM_PreferenceReads10000)->Unit(benchmark::kMillisecond);

void BM_PreferenceWrites10000InOneTransaction(benchmark::State& state) {
  BenchStoreFolder folder;
  platform::PreferenceStore store(folder.File());
  const auto keys = MakeKeys();
  float value = 0.0f;
  for (auto _ : state) {
    // The transaction ends with its scope inside the iteration, so the cost of ending it is timed
    // too.
    platform::PreferenceTransaction batch(store);
    for (const auto& key : keys) {
      store.SetFloat(key, value += 0.5f);
    }
  }
  state.SetItemsProcessed(state.iterations() * kKeyCount);
}
BENCHMARK(BM_PreferenceWrites10000InOneTransaction)->Unit(benchmark::kMillisecond);

}  // namespace
