#pragma once

#include "platform/storage/PreferenceKind.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct PreferenceDatabase;

// Thrown when another process holds the same store file, through any path: two writers would overwrite each
// other's keys.
class PreferenceStoreInUse : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Typed key-value store of the player's records. Every write is committed before it returns, so it survives a
// killed process; `Save` also makes it survive a power loss. Not thread-safe: the main thread owns it.
class PreferenceStore {
 public:
  // Opens or creates the store file (mode 0600, its -wal and -shm too) and locks the file itself for this
  // process, so a symlink or hard link cannot open it twice. Only a damaged file is moved aside beside it,
  // kept, and a new one started. A file that stays busy past the busy timeout, sits on a full disk, gives an
  // I/O error, or is read-only (itself or its folder) is left untouched and read into memory: the store then
  // cannot save (`IsWritable` false) and `LastWriteError` says why. A path that is not a regular file, or a
  // file that cannot be read, is left alone too and the store starts empty in memory. Every such case is one
  // error line. Throws PreferenceStoreInUse.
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
  // True for any entry, also one that cannot be read.
  bool HasKey(std::string_view key) const;
  // The kind of a readable entry; none when there is no entry or it cannot be read as any kind (a kind the
  // store does not know, a value missing or of another type than its kind, an int beyond 32 bits).
  std::optional<PreferenceKind> GetKind(std::string_view key) const;
  // Every key in byte order.
  std::vector<std::string> Keys() const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  // Copies the entry under `from` to `to` exactly as stored, readable or not; nothing when `from` is absent.
  void CopyEntry(std::string_view from, std::string_view to);
  void DeleteAll();
  // Forces the committed writes onto the disk. Inside a transaction scope the scope's commit comes first.
  void Save();

  // True while the values are read from and written to the file.
  bool IsPersistent() const;
  // False when writes cannot be saved: a store opened read-only or kept in memory after a file it could not
  // use. The in-memory store of the tests is writable.
  bool IsWritable() const;
  // Where a damaged store file was moved when this store was opened; empty when none was.
  const std::filesystem::path& MovedAsideFile() const;
  // Why the latest write was not saved, or why the store cannot save at all; empty while writes are saved.
  const std::string& LastWriteError() const;
  // Called with LastWriteError on the first write that is not saved, and again only after a write was saved
  // in between, so the game can tell the player once that progress is not being saved.
  void SetWriteFailureHandler(std::function<void(const std::string& error)> handler);

 private:
  friend class PreferenceTransaction;

  explicit PreferenceStore(std::unique_ptr<PreferenceDatabase> database);
  void BeginBatch();
  void EndBatch();

  std::unique_ptr<PreferenceDatabase> database_;
};

}  // namespace platform
