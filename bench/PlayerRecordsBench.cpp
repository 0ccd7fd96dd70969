/*
 * Times reading the player's records back from a preference store, once in memory and once in a
 * file. The shared function binds the store, fills it a single time and then repeats the start-up
 * read. Binding has to come before the fill and unbinding after the last use, because the storage
 * manager is reached through static calls.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "framework/PrefsStorageManager.h"
#include "platform/storage/PreferenceStore.h"
#include "playerdata/DB.h"
#include "playerdata/GameBag.h"
#include "playerdata/GameDataManager.h"

namespace {

// Every record key and prop count stored once, as after a long time of play.
void StoreEveryRecordKey() {
  escape::DB::InitData();
  for (const auto& record : escape::GameDataManager::Instance().DictData()) {
    record->Ass().WriteLocalData();
  }
  for (escape::PropType type : escape::kAllPropTypes) {
    escape::DB::GameBag().SetPropCount(type, 3);
  }
}

// Start-up's first step on a store that holds every key: create the 17 records and read them back.
void ReadAllRecordsAtStartUp(benchmark::State& state, platform::PreferenceStore store) {
  escape::PrefsStorageManager::Bind(store);
  StoreEveryRecordKey();
  for (auto _ : state) {
    // Drops the records of the round before, so that each iteration starts like a new process
    // while the store stays filled.
    escape::GameDataManager::ResetInstance();
    escape::DB::InitData();
    escape::GameDataManager::Instance().LoadLocalData();
    benchmark::DoNotOptimize(escape::DB::GameBag().GetPropCount(escape::PropType::Money));
  }
  escape::GameDataManager::ResetInstance();
  escape::PrefsStorageManager::Unbind();
}

void BM_ReadAllRecordsAtStartUp_Memory(benchmark::State& state) {
  ReadAllRecordsAtStartUp(state, platform::PreferenceStore::InMemory());
}
BENCHMARK(BM_ReadAllRecordsAtStartUp_Memory)->Unit(benchmark::kMillisecond);

void BM_ReadAllRecordsAtStartUp_File(benchmark::State& state) {
  std::string folder = (std::filesystem::temp_directory_path() / "escape-records-XXXXXX").string();
  // mkdtemp writes the final name over the X characters in the string's own buffer, so folder
  // names the real directory from here on.
  if (::mkdtemp(folder.data()) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  // The store lives in the call's parameter and is gone before the folder is removed below.
  ReadAllRecordsAtStartUp(state, platform::PreferenceStore(std::filesystem::path(folder) / "prefs.db"));
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(BM_ReadAllRecordsAtStartUp_File)->Unit(benchmark::kMillisecond);

}  // namespace
