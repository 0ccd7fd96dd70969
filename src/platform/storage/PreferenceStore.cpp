#include "platform/storage/PreferenceStore.h"

#include "platform/core/Log.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

namespace platform {
namespace {

struct StatementDeleter {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

struct ConnectionDeleter {
  void operator()(sqlite3* connection) const { sqlite3_close_v2(connection); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionDeleter>;

// Resets the statement when a use ends, so the next use starts clean and no read stays open.
class StatementUse {
 public:
  explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
  ~StatementUse() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;
  sqlite3_stmt* operator*() const { return statement_; }

 private:
  sqlite3_stmt* statement_;
};

constexpr std::string_view kInMemory = ":memory:";
// Long enough for a backup program or a shell to finish its transaction, short enough for a start-up.
constexpr int kBusyTimeoutMilliseconds = 2000;

// The store file itself, held open with an advisory lock for the life of the store. The kernel drops the lock
// when the process dies, so a killed game never blocks the next start; locking the file rather than a side
// file named after its path refuses a second process whatever symlink or hard link it comes through.
class StoreLock {
 public:
  StoreLock() = default;
  explicit StoreLock(int descriptor) : descriptor_(descriptor) {}
  StoreLock(StoreLock&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
  StoreLock& operator=(StoreLock&& other) noexcept {
    std::swap(descriptor_, other.descriptor_);
    return *this;
  }
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;
  ~StoreLock() {
    if (descriptor_ >= 0) {
      ::close(descriptor_);
    }
  }

 private:
  int descriptor_ = -1;
};

struct LockedFile {
  StoreLock lock;
  bool writable = false;
  // Why the path cannot hold a store; empty when it can.
  std::string error;
};

LockedFile Unusable(std::string error) {
  LockedFile locked;
  locked.error = std::move(error);
  return locked;
}

std::string NotAStoreFile(mode_t mode) {
  return S_ISDIR(mode) ? "the path is a directory, not a store file" : "the path is not a regular file";
}

bool IsAccessDenied(int error) {
  return error == EACCES || error == EPERM || error == EROFS;
}

// Opens the store file (creating it when absent) without following it into anything but a regular file, and
// locks it. Throws PreferenceStoreInUse when another process holds the lock.
LockedFile LockStoreFile(const std::filesystem::path& file) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    struct stat found {};
    if (::stat(file.c_str(), &found) == 0 && !S_ISREG(found.st_mode)) {
      return Unusable(NotAStoreFile(found.st_mode));
    }
    bool writable = true;
    // Non-blocking, so a FIFO put there in between cannot hang the start-up.
    int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0600);
    const int open_error = errno;
    if (descriptor < 0 && IsAccessDenied(open_error)) {
      writable = false;
      descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    }
    if (descriptor < 0) {
      return Unusable(std::string("the file cannot be opened or created: ") + std::strerror(open_error));
    }
    StoreLock lock(descriptor);
    struct stat opened {};
    if (::fstat(descriptor, &opened) != 0 || !S_ISREG(opened.st_mode)) {
      return Unusable(NotAStoreFile(opened.st_mode));
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
      if (errno == EWOULDBLOCK) {
        std::error_code error;
        const std::filesystem::path real_file = std::filesystem::canonical(file, error);
        const bool linked = !error && real_file != std::filesystem::absolute(file, error);
        throw PreferenceStoreInUse("preference store " + file.string() +
                                   (linked ? " (" + real_file.string() + ")" : std::string()) +
                                   " is in use by another process");
      }
      Log::Warning("preference store ", file.string(), ": cannot lock it: ", std::strerror(errno));
    }
    // A damaged file moved aside between the open and the lock leaves the lock on the aside copy.
    struct stat current {};
    if (::stat(file.c_str(), &current) == 0 && current.st_dev == opened.st_dev &&
        current.st_ino == opened.st_ino) {
      if (writable) {
        ::fchmod(descriptor, 0600);
      }
      LockedFile locked;
      locked.lock = std::move(lock);
      locked.writable = writable;
      return locked;
    }
  }
  return Unusable("the file keeps being replaced while it is opened");
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
  std::filesystem::path result = file;
  result += suffix;
  return result;
}

// SQLite gives new journal files the mode the store file has at the time, so journals left by a read-only or
// an older run would keep the store read-only, or readable by others, for good.
void MakeJournalsPrivate(const std::filesystem::path& file) {
  std::error_code error;
  const std::filesystem::path real_file = std::filesystem::canonical(file, error);
  for (std::string_view journal : {"-wal", "-shm"}) {
    const std::filesystem::path path = WithSuffix(error ? file : real_file, journal);
    struct stat status {};
    // By path: closing a descriptor of the file would drop the locks SQLite holds on it in this process.
    if (::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && (status.st_mode & 0777) != 0600) {
      ::chmod(path.c_str(), 0600);
    }
  }
}

std::filesystem::path FreeAsideName(const std::filesystem::path& file) {
  std::filesystem::path aside = WithSuffix(file, ".corrupt");
  for (int number = 2; std::filesystem::exists(aside); ++number) {
    aside = WithSuffix(file, ".corrupt." + std::to_string(number));
  }
  return aside;
}

// Keeps the damaged file with its journals for inspection instead of deleting anything.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file) {
  const std::filesystem::path aside = FreeAsideName(file);
  std::error_code error;
  std::filesystem::rename(file, aside, error);
  if (error && std::filesystem::exists(file)) {
    Log::Error("preference store: cannot move ", file.string(), " aside: ", error.message());
    return std::nullopt;
  }
  for (std::string_view journal : {"-wal", "-shm"}) {
    std::error_code journal_error;
    if (std::filesystem::exists(WithSuffix(file, journal), journal_error)) {
      std::filesystem::rename(WithSuffix(file, journal), WithSuffix(aside, journal), journal_error);
    }
  }
  return aside;
}

}  // namespace

struct PreferenceStatements {
  Statement select;
  Statement upsert;
  Statement remove;
  Statement copy;
  Statement remove_all;
  Statement keys;
  Statement begin;
  Statement commit;
  Statement rollback;
};

// The connection, its prepared statements, the batch state and the saving state behind one store.
struct PreferenceDatabase {
  std::string label;
  // Writes go to the file.
  bool persistent = false;
  bool writable = true;
  // Why a store that cannot save cannot.
  std::string cannot_save;
  std::string last_write_error;
  std::filesystem::path moved_aside;
  bool failure_reported = false;
  std::function<void(const std::string&)> write_failure_handler;
  // Declared before the connection so the lock is released only after the connection closed.
  StoreLock lock;
  Connection connection;
  PreferenceStatements statements;
  int batch_depth = 0;
  bool batch_open = false;

  std::string ErrorText() const { return sqlite3_errmsg(connection.get()); }

  void CloseConnection() {
    statements = {};
    connection.reset();
  }

  // Runs a statement of the store's own bookkeeping; returns false after logging.
  bool Run(sqlite3_stmt* statement, std::string_view what) const {
    StatementUse use(statement);
    const int result = sqlite3_step(statement);
    if (result == SQLITE_DONE || result == SQLITE_ROW) {
      return true;
    }
    Log::Error("preference store ", label, ": ", what, " failed: ", ErrorText());
    return false;
  }

  // Runs a write and keeps the caller's side told whether writes are saved. The statement is reset before the
  // handler hears of a failure, so the handler may use the store.
  void Write(sqlite3_stmt* statement, std::string_view what, std::string_view key = {}) {
    std::optional<std::string> failure;
    {
      StatementUse use(statement);
      if (sqlite3_step(statement) != SQLITE_DONE) {
        failure = ErrorText();
      }
    }
    if (failure) {
      NoteNotSaved(what, key, *failure);
    } else if (!writable) {
      NoteNotSaved(what, key, cannot_save);
    } else if (batch_depth == 0) {
      NoteSaved();
    }
  }

  void NoteNotSaved(std::string_view what, std::string_view key, const std::string& error) {
    last_write_error = error;
    if (std::exchange(failure_reported, true)) {
      Log::Debug("preference store ", label, ": ", what, key.empty() ? "" : " of key ", key,
                 " not saved: ", error);
      return;
    }
    Log::Error("preference store ", label, ": ", what, key.empty() ? "" : " of key ", key,
               " not saved: ", error, "; progress is not being saved");
    if (persistent) {
      // One wait for a busy file is enough; the next writes try once until one is saved again.
      sqlite3_busy_timeout(connection.get(), 0);
    }
    if (write_failure_handler) {
      write_failure_handler(error);
    }
  }

  void NoteSaved() {
    if (!std::exchange(failure_reported, false)) {
      return;
    }
    last_write_error.clear();
    sqlite3_busy_timeout(connection.get(), kBusyTimeoutMilliseconds);
    Log::Info("preference store ", label, ": writes are saved again");
  }
};

namespace {

// Why a file could not be opened for writing; only damage moves it aside.
struct OpenFailure {
  std::string text;
  bool damaged = false;
};

bool IsDamage(int result) {
  const int primary = result & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

OpenFailure FailureOf(sqlite3* connection, std::string_view what) {
  return {std::string(what) + sqlite3_errmsg(connection), IsDamage(sqlite3_extended_errcode(connection))};
}

Connection OpenConnection(const std::string& target, int flags) {
  sqlite3* raw = nullptr;
  sqlite3_open_v2(target.c_str(), &raw, flags | SQLITE_OPEN_NOMUTEX, nullptr);
  Connection connection(raw);
  if (raw != nullptr) {
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, kBusyTimeoutMilliseconds);
  }
  return connection;
}

std::optional<OpenFailure> OpenFailureOf(const Connection& connection) {
  if (connection == nullptr) {
    return OpenFailure{"out of memory"};
  }
  if (sqlite3_errcode(connection.get()) != SQLITE_OK) {
    return FailureOf(connection.get(), "");
  }
  return std::nullopt;
}

bool Prepare(sqlite3* connection, std::string_view sql, Statement& statement) {
  sqlite3_stmt* raw = nullptr;
  const int result = sqlite3_prepare_v3(connection, sql.data(), static_cast<int>(sql.size()),
                                        SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  statement.reset(raw);
  return result == SQLITE_OK;
}

// The first text of the first row of a statement, or nothing when it fails.
std::optional<std::string> QueryText(sqlite3* connection, std::string_view sql) {
  Statement statement;
  if (!Prepare(connection, sql, statement) || sqlite3_step(statement.get()) != SQLITE_ROW) {
    return std::nullopt;
  }
  const unsigned char* text = sqlite3_column_text(statement.get(), 0);
  return text == nullptr ? std::string() : std::string(reinterpret_cast<const char*>(text));
}

// Runs before anything is written, so a damaged file is moved aside exactly as it was found.
std::optional<OpenFailure> CheckIntegrity(sqlite3* connection) {
  const auto check = QueryText(connection, "PRAGMA quick_check");
  if (!check) {
    return FailureOf(connection, "integrity check failed: ");
  }
  if (*check != "ok") {
    return OpenFailure{"integrity check failed: " + *check, true};
  }
  return std::nullopt;
}

// A table of another layout means the file is not a store: it is treated as damage.
std::optional<OpenFailure> PrepareStatements(PreferenceDatabase& database) {
  sqlite3* raw = database.connection.get();
  const char* schema =
      "CREATE TABLE IF NOT EXISTS preferences("
      "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID";
  if (sqlite3_exec(raw, schema, nullptr, nullptr, nullptr) != SQLITE_OK) {
    return FailureOf(raw, "");
  }
  PreferenceStatements& statements = database.statements;
  const bool prepared =
      Prepare(raw, "SELECT kind, value FROM preferences WHERE key = ?1", statements.select) &&
      Prepare(raw, "INSERT OR REPLACE INTO preferences(key, kind, value) VALUES(?1, ?2, ?3)",
              statements.upsert) &&
      Prepare(raw, "DELETE FROM preferences WHERE key = ?1", statements.remove) &&
      Prepare(raw,
              "INSERT OR REPLACE INTO preferences(key, kind, value) "
              "SELECT ?2, kind, value FROM preferences WHERE key = ?1",
              statements.copy) &&
      Prepare(raw, "DELETE FROM preferences", statements.remove_all) &&
      Prepare(raw, "SELECT key FROM preferences ORDER BY key", statements.keys) &&
      Prepare(raw, "BEGIN IMMEDIATE", statements.begin) && Prepare(raw, "COMMIT", statements.commit) &&
      Prepare(raw, "ROLLBACK", statements.rollback);
  if (!prepared) {
    OpenFailure failure = FailureOf(raw, "unexpected table layout: ");
    failure.damaged = failure.damaged || (sqlite3_errcode(raw) & 0xff) == SQLITE_ERROR;
    return failure;
  }
  return std::nullopt;
}

std::optional<OpenFailure> OpenForWriting(PreferenceDatabase& database) {
  database.connection = OpenConnection(database.label, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  if (auto failure = OpenFailureOf(database.connection)) {
    return failure;
  }
  sqlite3* raw = database.connection.get();
  if (auto failure = CheckIntegrity(raw)) {
    return failure;
  }
  if (auto failure = PrepareStatements(database)) {
    return failure;
  }
  if (QueryText(raw, "PRAGMA journal_mode=WAL") != "wal") {
    return FailureOf(raw, "cannot switch to write-ahead logging: ");
  }
  // In WAL mode a commit is in the operating system's hands when it returns, which survives a killed
  // process; Save checkpoints with a sync for a power loss.
  if (sqlite3_exec(raw, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr) != SQLITE_OK) {
    return FailureOf(raw, "");
  }
  // Taken and given back at once, so a file that another program keeps busy is found now, not at a write.
  if (sqlite3_exec(raw, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
    return FailureOf(raw, "cannot take the write lock: ");
  }
  sqlite3_exec(raw, "ROLLBACK", nullptr, nullptr, nullptr);
  return std::nullopt;
}

std::optional<std::string> OpenEmptyInMemory(PreferenceDatabase& database) {
  database.CloseConnection();
  database.connection = OpenConnection(std::string(kInMemory), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  if (auto failure = OpenFailureOf(database.connection)) {
    return failure->text;
  }
  if (auto failure = PrepareStatements(database)) {
    return failure->text;
  }
  return std::nullopt;
}

// The store file as an SQLite URI that promises the file does not change, which reads a WAL file without
// creating its -wal and -shm: the way to read a store in a read-only folder or on a full disk.
std::string ImmutableUri(const std::string& file) {
  std::string uri = "file:";
  for (const char character : file) {
    if (character == '%' || character == '?' || character == '#') {
      constexpr char kHex[] = "0123456789ABCDEF";
      const auto byte = static_cast<unsigned char>(character);
      uri += {'%', kHex[byte >> 4], kHex[byte & 0xf]};
    } else {
      uri += character;
    }
  }
  return uri + "?immutable=1";
}

std::optional<std::string> CopyFrom(PreferenceDatabase& database, const std::string& target, int flags) {
  const Connection source = OpenConnection(target, SQLITE_OPEN_READONLY | flags);
  if (auto failure = OpenFailureOf(source)) {
    return failure->text;
  }
  database.CloseConnection();
  database.connection = OpenConnection(std::string(kInMemory), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  if (auto failure = OpenFailureOf(database.connection)) {
    return failure->text;
  }
  sqlite3_backup* backup = sqlite3_backup_init(database.connection.get(), "main", source.get(), "main");
  if (backup == nullptr) {
    return database.ErrorText();
  }
  const int copied = sqlite3_backup_step(backup, -1);
  sqlite3_backup_finish(backup);
  if (copied != SQLITE_DONE) {
    return std::string(sqlite3_errmsg(source.get()));
  }
  if (auto failure = CheckIntegrity(database.connection.get())) {
    return failure->text;
  }
  if (auto failure = PrepareStatements(database)) {
    return failure->text;
  }
  return std::nullopt;
}

// Reads the whole file into a database in memory through a read-only connection, which leaves the file as it
// is; the normal way first, as it also reads what the -wal holds.
std::optional<std::string> CopyIntoMemory(PreferenceDatabase& database) {
  const auto error = CopyFrom(database, database.label, 0);
  if (!error) {
    return std::nullopt;
  }
  if (!CopyFrom(database, ImmutableUri(database.label), SQLITE_OPEN_URI)) {
    return std::nullopt;
  }
  return error;
}

// A store that cannot save: the file's values when they can be read, else none; the file is left as it is.
std::unique_ptr<PreferenceDatabase> OpenNotSaved(std::unique_ptr<PreferenceDatabase> database,
                                                 const std::string& reason, bool file_readable) {
  database->persistent = false;
  database->writable = false;
  database->cannot_save = reason;
  database->last_write_error = reason;
  if (file_readable) {
    const auto copy_error = CopyIntoMemory(*database);
    if (!copy_error) {
      Log::Error("preference store ", database->label, ": ", reason,
                 "; its values are read, but nothing is saved");
      return database;
    }
    Log::Error("preference store ", database->label, ": ", reason, "; it cannot be read either (",
               *copy_error, "); the file is left as it is and values are kept in memory only");
  } else {
    Log::Error("preference store ", database->label, ": ", reason,
               "; nothing was changed there and values are kept in memory only");
  }
  if (const auto error = OpenEmptyInMemory(*database)) {
    // Only an exhausted process gets here; nothing sensible remains to fall back to.
    throw std::runtime_error("preference store: cannot open an in-memory database: " + *error);
  }
  return database;
}

std::unique_ptr<PreferenceDatabase> OpenInMemory() {
  auto database = std::make_unique<PreferenceDatabase>();
  database->label = std::string(kInMemory);
  if (const auto error = OpenEmptyInMemory(*database)) {
    throw std::runtime_error("preference store: cannot open an in-memory database: " + *error);
  }
  return database;
}

std::unique_ptr<PreferenceDatabase> OpenFile(const std::filesystem::path& file) {
  auto database = std::make_unique<PreferenceDatabase>();
  database->label = file.string();
  std::error_code folder_error;
  std::filesystem::create_directories(file.parent_path(), folder_error);
  if (folder_error) {
    return OpenNotSaved(std::move(database), "its folder cannot be made: " + folder_error.message(), false);
  }
  LockedFile locked = LockStoreFile(file);
  if (!locked.error.empty()) {
    return OpenNotSaved(std::move(database), locked.error, false);
  }
  database->lock = std::move(locked.lock);
  if (!locked.writable) {
    return OpenNotSaved(std::move(database), "the file is read-only", true);
  }
  MakeJournalsPrivate(file);
  auto failure = OpenForWriting(*database);
  if (failure && failure->damaged) {
    database->CloseConnection();
    const auto aside = MoveAside(file);
    if (!aside) {
      return OpenNotSaved(std::move(database),
                          "the file is damaged (" + failure->text + ") and cannot be moved aside", false);
    }
    Log::Warning("preference store ", file.string(), ": ", failure->text, "; moved aside to ",
                 aside->string(), " and started a new store");
    database->moved_aside = *aside;
    LockedFile fresh = LockStoreFile(file);
    if (!fresh.error.empty()) {
      return OpenNotSaved(std::move(database), fresh.error, false);
    }
    database->lock = std::move(fresh.lock);
    failure = OpenForWriting(*database);
  }
  if (failure) {
    database->CloseConnection();
    return OpenNotSaved(std::move(database), "the file cannot be written (" + failure->text + ")", true);
  }
  database->persistent = true;
  return database;
}

// Never binds NULL: an empty view may have no data pointer, and SQLite would store that as a missing value.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()),
                    SQLITE_TRANSIENT);
}

void BindKey(sqlite3_stmt* statement, std::string_view key) {
  BindText(statement, 1, key);
}

// The kind of the selected row (kind, value) when its value can be read as that kind. NULL is a float's NaN,
// which SQLite stores so; for the other kinds it is a missing value.
std::optional<PreferenceKind> ReadableKind(sqlite3_stmt* row) {
  const int value_type = sqlite3_column_type(row, 1);
  switch (sqlite3_column_int64(row, 0)) {
    case static_cast<int>(PreferenceKind::Int): {
      const sqlite3_int64 value = sqlite3_column_int64(row, 1);
      if (value_type != SQLITE_INTEGER || value < std::numeric_limits<int>::min() ||
          value > std::numeric_limits<int>::max()) {
        return std::nullopt;
      }
      return PreferenceKind::Int;
    }
    case static_cast<int>(PreferenceKind::Float):
      if (value_type != SQLITE_FLOAT && value_type != SQLITE_INTEGER && value_type != SQLITE_NULL) {
        return std::nullopt;
      }
      return PreferenceKind::Float;
    case static_cast<int>(PreferenceKind::String):
      if (value_type != SQLITE_TEXT && value_type != SQLITE_BLOB) {
        return std::nullopt;
      }
      return PreferenceKind::String;
    default:
      return std::nullopt;
  }
}

}  // namespace

PreferenceStore::PreferenceStore(const std::filesystem::path& file) : database_(OpenFile(file)) {}

PreferenceStore::PreferenceStore(std::unique_ptr<PreferenceDatabase> database)
    : database_(std::move(database)) {}

PreferenceStore PreferenceStore::InMemory() {
  return PreferenceStore(OpenInMemory());
}

PreferenceStore::PreferenceStore(PreferenceStore&& other) noexcept = default;
PreferenceStore& PreferenceStore::operator=(PreferenceStore&& other) noexcept = default;
PreferenceStore::~PreferenceStore() = default;

bool PreferenceStore::IsPersistent() const {
  return database_->persistent;
}

bool PreferenceStore::IsWritable() const {
  return database_->writable;
}

const std::filesystem::path& PreferenceStore::MovedAsideFile() const {
  return database_->moved_aside;
}

const std::string& PreferenceStore::LastWriteError() const {
  return database_->last_write_error;
}

void PreferenceStore::SetWriteFailureHandler(std::function<void(const std::string& error)> handler) {
  database_->write_failure_handler = std::move(handler);
}

std::optional<PreferenceKind> PreferenceStore::GetKind(std::string_view key) const {
  StatementUse use(database_->statements.select.get());
  BindKey(*use, key);
  if (sqlite3_step(*use) != SQLITE_ROW) {
    return std::nullopt;
  }
  return ReadableKind(*use);
}

int PreferenceStore::GetInt(std::string_view key, int default_value) const {
  StatementUse use(database_->statements.select.get());
  BindKey(*use, key);
  if (sqlite3_step(*use) != SQLITE_ROW ||
      sqlite3_column_int64(*use, 0) != static_cast<int>(PreferenceKind::Int)) {
    return default_value;
  }
  if (ReadableKind(*use) != PreferenceKind::Int) {
    Log::Warning("preference store ", database_->label, ": key ", key,
                 " holds no int of 32 bits; the default is used");
    return default_value;
  }
  return static_cast<int>(sqlite3_column_int64(*use, 1));
}

float PreferenceStore::GetFloat(std::string_view key, float default_value) const {
  StatementUse use(database_->statements.select.get());
  BindKey(*use, key);
  if (sqlite3_step(*use) != SQLITE_ROW || ReadableKind(*use) != PreferenceKind::Float) {
    return default_value;
  }
  // SQLite stores a NaN as NULL.
  if (sqlite3_column_type(*use, 1) == SQLITE_NULL) {
    return std::numeric_limits<float>::quiet_NaN();
  }
  return static_cast<float>(sqlite3_column_double(*use, 1));
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view default_value) const {
  StatementUse use(database_->statements.select.get());
  BindKey(*use, key);
  if (sqlite3_step(*use) != SQLITE_ROW || ReadableKind(*use) != PreferenceKind::String) {
    return std::string(default_value);
  }
  const auto* text = static_cast<const char*>(sqlite3_column_blob(*use, 1));
  const int size = sqlite3_column_bytes(*use, 1);
  return text == nullptr ? std::string() : std::string(text, static_cast<std::size_t>(size));
}

bool PreferenceStore::HasKey(std::string_view key) const {
  StatementUse use(database_->statements.select.get());
  BindKey(*use, key);
  return sqlite3_step(*use) == SQLITE_ROW;
}

std::vector<std::string> PreferenceStore::Keys() const {
  std::vector<std::string> keys;
  StatementUse use(database_->statements.keys.get());
  while (sqlite3_step(*use) == SQLITE_ROW) {
    const auto* text = static_cast<const char*>(sqlite3_column_blob(*use, 0));
    keys.emplace_back(
        text == nullptr ? "" : std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(*use, 0))));
  }
  return keys;
}

void PreferenceStore::SetInt(std::string_view key, int value) {
  sqlite3_stmt* statement = database_->statements.upsert.get();
  BindKey(statement, key);
  sqlite3_bind_int(statement, 2, static_cast<int>(PreferenceKind::Int));
  sqlite3_bind_int64(statement, 3, value);
  database_->Write(statement, "writing", key);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
  sqlite3_stmt* statement = database_->statements.upsert.get();
  BindKey(statement, key);
  sqlite3_bind_int(statement, 2, static_cast<int>(PreferenceKind::Float));
  sqlite3_bind_double(statement, 3, static_cast<double>(value));
  database_->Write(statement, "writing", key);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  sqlite3_stmt* statement = database_->statements.upsert.get();
  BindKey(statement, key);
  sqlite3_bind_int(statement, 2, static_cast<int>(PreferenceKind::String));
  BindText(statement, 3, value);
  database_->Write(statement, "writing", key);
}

void PreferenceStore::DeleteKey(std::string_view key) {
  sqlite3_stmt* statement = database_->statements.remove.get();
  BindKey(statement, key);
  database_->Write(statement, "deleting", key);
}

void PreferenceStore::CopyEntry(std::string_view from, std::string_view to) {
  sqlite3_stmt* statement = database_->statements.copy.get();
  BindKey(statement, from);
  BindText(statement, 2, to);
  database_->Write(statement, "copying", to);
}

void PreferenceStore::DeleteAll() {
  database_->Write(database_->statements.remove_all.get(), "deleting every key");
}

void PreferenceStore::Save() {
  if (!database_->persistent || database_->batch_depth > 0) {
    return;
  }
  // A full checkpoint syncs the log and copies it into the database file.
  const int result = sqlite3_wal_checkpoint_v2(database_->connection.get(), nullptr, SQLITE_CHECKPOINT_FULL,
                                               nullptr, nullptr);
  if (result != SQLITE_OK) {
    Log::Error("preference store ", database_->label, ": saving failed: ", database_->ErrorText());
  }
}

void PreferenceStore::BeginBatch() {
  if (database_->batch_depth++ == 0) {
    database_->batch_open = database_->Run(database_->statements.begin.get(), "starting a transaction");
  }
}

void PreferenceStore::EndBatch() {
  if (--database_->batch_depth > 0 || !std::exchange(database_->batch_open, false)) {
    return;
  }
  database_->Write(database_->statements.commit.get(), "committing a transaction");
  if (!sqlite3_get_autocommit(database_->connection.get())) {
    database_->Run(database_->statements.rollback.get(), "rolling back a transaction");
  }
}

}  // namespace platform
