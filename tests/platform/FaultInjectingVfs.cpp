/*
 * Wraps SQLite's default file system and makes reads and writes fail on demand. While an object of
 * this class lives, its file system is registered as the default, so connections opened without
 * naming one go through Open. Open lets the real file system open the file and then installs a
 * method table whose entries check the owner's fault settings and otherwise forward the call.
 * Sleeping is only recorded, and the destructor makes the real file system the default again.
 */
#include "platform/FaultInjectingVfs.h"

#include <stdexcept>

namespace platform::testing {

// The wrapped file of the real file system sits right behind this header in the memory SQLite hands out.
struct FaultInjectingVfs::File {
  // Must stay the first member: SQLite knows the file only as an sqlite3_file pointer, and Of
  // casts that pointer straight back to this struct.
  sqlite3_file base;
  // Set by Open; the file methods have no other way to reach the fault settings.
  FaultInjectingVfs* owner;

  static File& Of(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }
  // Points just past this header. The space is there because the constructor adds the real file
  // size to szOsFile.
  sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
  const sqlite3_io_methods& Methods() { return *Real()->pMethods; }
};

// One table serves every opened file, since the state sits in File. Version 3 announces the
// shared-memory and the fetch methods, so the wrapped file's table has to supply them too.
const sqlite3_io_methods FaultInjectingVfs::kFileMethods = {
    .iVersion = 3,
    .xClose = [](sqlite3_file* file) { return File::Of(file).Methods().xClose(File::Of(file).Real()); },
    .xRead =
        [](sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
          auto& self = File::Of(file);
          // Asked exactly once per read, because ReadFault uses up one of the counted failures
          // with each call.
          if (const int fault = self.owner->ReadFault(); fault != SQLITE_OK) {
            return fault;
          }
          return self.Methods().xRead(self.Real(), buffer, amount, offset);
        },
    .xWrite =
        [](sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
          auto& self = File::Of(file);
          if (self.owner->faults_.write != SQLITE_OK) {
            return self.owner->faults_.write;
          }
          return self.Methods().xWrite(self.Real(), buffer, amount, offset);
        },
    .xTruncate =
        [](sqlite3_file* file, sqlite3_int64 size) {
          auto& self = File::Of(file);
          // Truncating follows the write fault, so a file cannot be shortened while writes fail.
          if (self.owner->faults_.write != SQLITE_OK) {
            return self.owner->faults_.write;
          }
          return self.Methods().xTruncate(self.Real(), size);
        },
    .xSync =
        [](sqlite3_file* file, int flags) {
          auto& self = File::Of(file);
          // Syncing never fails here, even while a write fault is set.
          return self.Methods().xSync(self.Real(), flags);
        },
    .xFileSize =
        [](sqlite3_file* file, sqlite3_int64* size) {
          auto& self = File::Of(file);
          return self.Methods().xFileSize(self.Real(), size);
        },
    .xLock =
        [](sqlite3_file* file, int lock) {
          auto& self = File::Of(file);
          // Locks go to the real file, so several connections still exclude each other as usual.
          return self.Methods().xLock(self.Real(), lock);
        },
    .xUnlock =
        [](sqlite3_file* file, int lock) {
          auto& self = File::Of(file);
          return self.Methods().xUnlock(self.Real(), lock);
        },
    .xCheckReservedLock =
        [](sqlite3_file* file, int* reserved) {
          auto& self = File::Of(file);
          return self.Methods().xCheckReservedLock(self.Real(), reserved);
        },
    .xFileControl =
        [](sqlite3_file* file, int operation, void* argument) {
          auto& self = File::Of(file);
          return self.Methods().xFileControl(self.Real(), operation, argument);
        },
    .xSectorSize =
        [](sqlite3_file* file) {
          auto& self = File::Of(file);
          return self.Methods().xSectorSize(self.Real());
        },
    .xDeviceCharacteristics =
        [](sqlite3_file* file) {
          auto& self = File::Of(file);
          return self.Methods().xDeviceCharacteristics(self.Real());
        },
    .xShmMap =
        [](sqlite3_file* file, int page, int page_size, int extend, void volatile** memory) {
          auto& self = File::Of(file);
          // A full disk cannot grow the index file either.
          if (extend != 0 && self.owner->faults_.write != SQLITE_OK) {
            // Only a call that may extend the index fails; with extend at 0 it is forwarded even
            // while writes fail.
            return SQLITE_IOERR_SHMSIZE;
          }
          return self.Methods().xShmMap(self.Real(), page, page_size, extend, memory);
        },
    .xShmLock =
        [](sqlite3_file* file, int offset, int count, int flags) {
          auto& self = File::Of(file);
          return self.Methods().xShmLock(self.Real(), offset, count, flags);
        },
    .xShmBarrier =
        [](sqlite3_file* file) {
          auto& self = File::Of(file);
          self.Methods().xShmBarrier(self.Real());
        },
    .xShmUnmap =
        [](sqlite3_file* file, int delete_flag) {
          auto& self = File::Of(file);
          return self.Methods().xShmUnmap(self.Real(), delete_flag);
        },
    .xFetch =
        [](sqlite3_file* file, sqlite3_int64 offset, int amount, void** memory) {
          auto& self = File::Of(file);
          // Pages handed out as mapped memory are read without xRead, so ReadFault does not see
          // those reads.
          return self.Methods().xFetch(self.Real(), offset, amount, memory);
        },
    .xUnfetch =
        [](sqlite3_file* file, sqlite3_int64 offset, void* memory) {
          auto& self = File::Of(file);
          return self.Methods().xUnfetch(self.Real(), offset, memory);
        },
};

// A null name asks for the current default, so this has to run before the wrapper registers
// itself.
FaultInjectingVfs::FaultInjectingVfs() : real_(sqlite3_vfs_find(nullptr)) {
  if (real_ == nullptr) {
    throw std::runtime_error("no default SQLite file system");
  }
  // Version 2 includes xCurrentTimeInt64, which is filled in below, but none of the system call
  // hooks of version 3.
  vfs_.iVersion = 2;
  // SQLite allocates this many bytes for each file: the header first, then the real file's own
  // structure.
  vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
  vfs_.mxPathname = real_->mxPathname;
  vfs_.zName = "escape-test-faults";
  vfs_.pAppData = this;
  vfs_.xOpen = &FaultInjectingVfs::Open;
  vfs_.xDelete = [](sqlite3_vfs* vfs, const char* name, int sync) {
    // The real function receives its own record, real_, and not the wrapper's, as in the other
    // forwarding calls.
    return Of(vfs).real_->xDelete(Of(vfs).real_, name, sync);
  };
  vfs_.xAccess = [](sqlite3_vfs* vfs, const char* name, int flags, int* result) {
    return Of(vfs).real_->xAccess(Of(vfs).real_, name, flags, result);
  };
  vfs_.xFullPathname = [](sqlite3_vfs* vfs, const char* name, int size, char* out) {
    return Of(vfs).real_->xFullPathname(Of(vfs).real_, name, size, out);
  };
  vfs_.xDlOpen = [](sqlite3_vfs* vfs, const char* name) {
    return Of(vfs).real_->xDlOpen(Of(vfs).real_, name);
  };
  vfs_.xDlError = [](sqlite3_vfs* vfs, int size, char* out) {
    Of(vfs).real_->xDlError(Of(vfs).real_, size, out);
  };
  vfs_.xDlSym = [](sqlite3_vfs* vfs, void* handle, const char* symbol) {
    return Of(vfs).real_->xDlSym(Of(vfs).real_, handle, symbol);
  };
  vfs_.xDlClose = [](sqlite3_vfs* vfs, void* handle) { Of(vfs).real_->xDlClose(Of(vfs).real_, handle); };
  vfs_.xRandomness = [](sqlite3_vfs* vfs, int size, char* out) {
    return Of(vfs).real_->xRandomness(Of(vfs).real_, size, out);
  };
  vfs_.xSleep = &FaultInjectingVfs::Sleep;
  vfs_.xCurrentTime = [](sqlite3_vfs* vfs, double* now) {
    return Of(vfs).real_->xCurrentTime(Of(vfs).real_, now);
  };
  vfs_.xGetLastError = [](sqlite3_vfs* vfs, int size, char* out) {
    return Of(vfs).real_->xGetLastError(Of(vfs).real_, size, out);
  };
  vfs_.xCurrentTimeInt64 = [](sqlite3_vfs* vfs, sqlite3_int64* now) {
    return Of(vfs).real_->xCurrentTimeInt64(Of(vfs).real_, now);
  };
  // The 1 makes this the default. SQLite keeps the pointer, so vfs_ must stay at its address for
  // as long as it is registered.
  if (sqlite3_vfs_register(&vfs_, 1) != SQLITE_OK) {
    throw std::runtime_error("cannot register the fault-injecting SQLite file system");
  }
}

// Connections opened through this file system must be closed first, since their files point to
// this object.
FaultInjectingVfs::~FaultInjectingVfs() {
  sqlite3_vfs_unregister(&vfs_);
  // Registering the real one again with 1 is how SQLite marks an already known file system as the
  // default.
  sqlite3_vfs_register(real_, 1);
}

int FaultInjectingVfs::Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags,
                            int* out_flags) {
  FaultInjectingVfs& self = Of(vfs);
  File& wrapper = File::Of(file);
  wrapper.owner = &self;
  const int result = self.real_->xOpen(self.real_, name, wrapper.Real(), flags, out_flags);
  // SQLite calls xClose whenever pMethods is set, even after a failed open. Mirroring the real
  // file's pointer closes it exactly when it needs closing, and leaves a null table when the real
  // open set none.
  wrapper.base.pMethods = wrapper.Real()->pMethods != nullptr ? &kFileMethods : nullptr;
  return result;
}

// Adds up the requested time and returns at once, reporting it as slept, so busy retries cost a
// test no real waiting.
int FaultInjectingVfs::Sleep(sqlite3_vfs* vfs, int microseconds) {
  Of(vfs).slept_microseconds_ += microseconds;
  return microseconds;
}

// Decides the outcome of one read. A positive reads_to_fail counts down, so 2 makes two reads fail
// and lets the third through; at 0 reads work, and a negative value is never changed, so reads
// keep failing.
int FaultInjectingVfs::ReadFault() {
  if (faults_.read == SQLITE_OK || faults_.reads_to_fail == 0) {
    return SQLITE_OK;
  }
  if (faults_.reads_to_fail > 0) {
    --faults_.reads_to_fail;
  }
  return faults_.read;
}

}  // namespace platform::testing
