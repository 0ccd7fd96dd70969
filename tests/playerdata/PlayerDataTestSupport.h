#pragma once

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/EventSender.h"
#include "framework/PrefsStorageManager.h"
#include "platform/storage/PreferenceStore.h"
#include "playerdata/DB.h"
#include "playerdata/GameBag.h"
#include "playerdata/GameDataManager.h"

namespace escape {

// Every key of the store with its kind and value: {"key": {"kind": "Int", "value": 3}, ...}; an entry that
// reads as no kind is {"kind": "Unreadable"}.
inline nlohmann::json DumpStore(const platform::PreferenceStore& store) {
  nlohmann::json dump = nlohmann::json::object();
  for (const std::string& key : store.Keys()) {
    const std::optional<platform::PreferenceKind> kind = store.GetKind(key);
    if (!kind) {
      dump[key] = {{"kind", "Unreadable"}};
      continue;
    }
    switch (*kind) {
      case platform::PreferenceKind::Int:
        dump[key] = {{"kind", "Int"}, {"value", store.GetInt(key)}};
        break;
      case platform::PreferenceKind::Float:
        dump[key] = {{"kind", "Float"}, {"value", store.GetFloat(key)}};
        break;
      case platform::PreferenceKind::String:
        dump[key] = {{"kind", "String"}, {"value", store.GetString(key)}};
        break;
    }
  }
  return dump;
}

// A fresh folder for store files, removed afterwards, so that runs of the suites side by side never share a
// file.
class TemporaryStoreFolder {
 public:
  TemporaryStoreFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "escape-records-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
      throw std::filesystem::filesystem_error("no temporary folder",
                                              std::error_code(errno, std::generic_category()));
    }
    path_ = pattern;
  }
  ~TemporaryStoreFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TemporaryStoreFolder(const TemporaryStoreFolder&) = delete;
  TemporaryStoreFolder& operator=(const TemporaryStoreFolder&) = delete;

  std::filesystem::path File() const { return path_ / "prefs.db"; }

 private:
  std::filesystem::path path_;
};

// A process with an in-memory preference store bound and the records created and read as at start-up.
class PlayerDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PrefsStorageManager::Bind(store_);
    Start();
  }
  void TearDown() override {
    GameDataManager::ResetInstance();
    PrefsStorageManager::Unbind();
    EventSender::Reset();
    GameBag::SetAnalytics(nullptr);
  }
  // What start-up does: new records with their defaults, then every stored value.
  static void Start() {
    DB::InitData();
    GameDataManager::Instance().LoadLocalData();
  }

  platform::PreferenceStore store_ = platform::PreferenceStore::InMemory();
};

}  // namespace escape
