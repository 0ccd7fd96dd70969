#pragma once

#include "platform/storage/PreferenceKind.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct PreferenceDatabase;

// Thrown when another process holds the same store file: two writers would overwrite each other's keys.
class PreferenceStoreInUse : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Typed key-value store of the player's records. Every write is committed before it returns, so it survives a
// killed process; `Save` also makes it survive a power loss. Not thread-safe: the main thread owns it.
class PreferenceStore {
 public:
  // Opens or creates the store file (mode 0600) and locks it for this process. A file that cannot be opened
  // or is damaged is moved aside beside it with a log line and a new one is started; when even that fails the
  // store keeps its values in memory and says so at error level. Throws PreferenceStoreInUse.
  explicit PreferenceStore(const std::filesystem::path& file);
  // A store that lives in memory only, for tests.
  static PreferenceStore InMemory();

  PreferenceStore(PreferenceStore&& other) noexcept;
  PreferenceStore& operator=(PreferenceStore&& other) noexcept;
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;
  ~PreferenceStore();

  int GetInt(std::string_view key, int default_value = 0) const;
  float GetFloat(std::string_view key, float default_value = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view default_value = {}) const;
  bool HasKey(std::string_view key) const;
  std::optional<PreferenceKind> GetKind(std::string_view key) const;
  // Every key in byte order.
  std::vector<std::string> Keys() const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Forces the committed writes onto the disk. Inside a transaction scope the scope's commit comes first.
  void Save();

  // False for an in-memory store, including the fallback after a file that could not be used.
  bool IsPersistent() const;

 private:
  friend class PreferenceTransaction;

  explicit PreferenceStore(std::unique_ptr<PreferenceDatabase> database);
  void BeginBatch();
  void EndBatch();

  std::unique_ptr<PreferenceDatabase> database_;
};

}  // namespace platform
