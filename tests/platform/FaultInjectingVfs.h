#pragma once

#include <sqlite3.h>

#include <cstdint>

namespace platform::testing {

// Wraps the default SQLite file system and is the default while it lives, so every connection opened
// meanwhile goes through it. Faults hit every file; sleeps return at once and are only added up, so a busy
// timeout runs out without waiting.
class FaultInjectingVfs {
 public:
  struct Faults {
    // Returned by every write and truncation, and by every growth of the shared-memory index.
    int write = SQLITE_OK;
    // Returned by reads while reads_to_fail is not zero; a negative count fails every read.
    int read = SQLITE_OK;
    int reads_to_fail = -1;
  };

  FaultInjectingVfs();
  ~FaultInjectingVfs();
  FaultInjectingVfs(const FaultInjectingVfs&) = delete;
  FaultInjectingVfs& operator=(const FaultInjectingVfs&) = delete;

  void SetFaults(const Faults& faults) { faults_ = faults; }
  void ClearFaults() { faults_ = {}; }
  std::int64_t SleptMicroseconds() const { return slept_microseconds_; }

 private:
  struct File;
  static FaultInjectingVfs& Of(sqlite3_vfs* vfs) { return *static_cast<FaultInjectingVfs*>(vfs->pAppData); }
  static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* out_flags);
  static int Sleep(sqlite3_vfs* vfs, int microseconds);
  int ReadFault();

  static const sqlite3_io_methods kFileMethods;
  sqlite3_vfs* real_;
  sqlite3_vfs vfs_{};
  Faults faults_;
  std::int64_t slept_microseconds_ = 0;
};

}  // namespace platform::testing
