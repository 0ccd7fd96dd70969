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

// An advisory lock beside the store file, held for the life of the store; the kernel drops it when the
// process dies, so a killed game never blocks the next start.
class StoreLock {
 public:
  StoreLock() = default;
  explicit StoreLock(const std::filesystem::path& path)
      : descriptor_(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
    if (descriptor_ < 0) {
      Log::Warning("preference store: cannot create the lock file ", path.string(), ": ",
                   std::strerror(errno));
      return;
    }
    if (::flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      ::close(descriptor_);
      descriptor_ = -1;
      if (error == EWOULDBLOCK) {
        throw PreferenceStoreInUse("preference store " + path.string() + " is in use by another process");
      }
      Log::Warning("preference store: cannot lock ", path.string(), ": ", std::strerror(error));
    }
  }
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

constexpr std::string_view kInMemory = ":memory:";

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
  std::filesystem::path result = file;
  result += suffix;
  return result;
}

// SQLite gives the journal files the mode of the database file, so a private database file keeps all of them
// private, also when an older copy was created with a wider mode.
void MakePrivateFile(const std::filesystem::path& file) {
  const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (descriptor >= 0) {
    ::fchmod(descriptor, 0600);
    ::close(descriptor);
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

// The connection, its prepared statements and the batch state behind one store.
struct PreferenceDatabase {
  std::string label;
  bool persistent = false;
  // Declared before the connection so the lock is released only after the connection closed.
  StoreLock lock;
  Connection connection;
  Statement select;
  Statement upsert;
  Statement remove;
  Statement remove_all;
  Statement keys;
  Statement begin;
  Statement commit;
  Statement rollback;
  int batch_depth = 0;
  bool batch_open = false;

  std::string ErrorText() const { return sqlite3_errmsg(connection.get()); }

  // Runs a statement that returns no rows we need; returns false after logging.
  bool Run(sqlite3_stmt* statement, std::string_view what, std::string_view key = {}) const {
    StatementUse use(statement);
    const int result = sqlite3_step(statement);
    if (result == SQLITE_DONE || result == SQLITE_ROW) {
      return true;
    }
    Log::Error("preference store ", label, ": ", what, key.empty() ? "" : " of key ", key,
               " failed: ", ErrorText());
    return false;
  }
};

namespace {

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

// Opens and checks one database; an error text when the file is unusable.
std::optional<std::string> OpenDatabase(PreferenceDatabase& database, const std::string& target) {
  sqlite3* raw = nullptr;
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  const int opened = sqlite3_open_v2(target.c_str(), &raw, flags, nullptr);
  database.connection.reset(raw);
  if (opened != SQLITE_OK) {
    return raw == nullptr ? std::string("out of memory") : database.ErrorText();
  }
  sqlite3_extended_result_codes(raw, 1);
  // Checked before anything is written, so a damaged file is moved aside exactly as it was found.
  if (database.persistent) {
    const auto check = QueryText(raw, "PRAGMA quick_check");
    if (check != "ok") {
      return "integrity check failed: " + (check ? *check : database.ErrorText());
    }
  }
  const char* schema =
      "CREATE TABLE IF NOT EXISTS preferences("
      "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID";
  if (sqlite3_exec(raw, schema, nullptr, nullptr, nullptr) != SQLITE_OK) {
    return database.ErrorText();
  }
  const bool prepared =
      Prepare(raw, "SELECT kind, value FROM preferences WHERE key = ?1", database.select) &&
      Prepare(raw, "INSERT OR REPLACE INTO preferences(key, kind, value) VALUES(?1, ?2, ?3)",
              database.upsert) &&
      Prepare(raw, "DELETE FROM preferences WHERE key = ?1", database.remove) &&
      Prepare(raw, "DELETE FROM preferences", database.remove_all) &&
      Prepare(raw, "SELECT key FROM preferences ORDER BY key", database.keys) &&
      Prepare(raw, "BEGIN IMMEDIATE", database.begin) && Prepare(raw, "COMMIT", database.commit) &&
      Prepare(raw, "ROLLBACK", database.rollback);
  if (!prepared) {
    return "unexpected table layout: " + database.ErrorText();
  }
  if (database.persistent) {
    if (QueryText(raw, "PRAGMA journal_mode=WAL") != "wal") {
      return "cannot switch to write-ahead logging: " + database.ErrorText();
    }
    // In WAL mode a commit is in the operating system's hands when it returns, which survives a killed
    // process; Save checkpoints with a sync for a power loss.
    if (sqlite3_exec(raw, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr) != SQLITE_OK) {
      return database.ErrorText();
    }
  }
  return std::nullopt;
}

std::unique_ptr<PreferenceDatabase> OpenInMemory() {
  auto database = std::make_unique<PreferenceDatabase>();
  database->label = std::string(kInMemory);
  if (const auto error = OpenDatabase(*database, database->label)) {
    // Only an exhausted process gets here; nothing sensible remains to fall back to.
    throw std::runtime_error("preference store: cannot open an in-memory database: " + *error);
  }
  return database;
}

std::unique_ptr<PreferenceDatabase> OpenFile(const std::filesystem::path& file) {
  std::error_code folder_error;
  std::filesystem::create_directories(file.parent_path(), folder_error);
  if (folder_error) {
    Log::Error("preference store: cannot create the folder of ", file.string(), ": ", folder_error.message(),
               "; values are kept in memory only");
    return OpenInMemory();
  }
  auto database = std::make_unique<PreferenceDatabase>();
  database->label = file.string();
  database->persistent = true;
  database->lock = StoreLock(WithSuffix(file, ".lock"));
  for (int attempt = 0; attempt < 2; ++attempt) {
    MakePrivateFile(file);
    const auto error = OpenDatabase(*database, database->label);
    if (!error) {
      return database;
    }
    database->connection.reset();
    const auto aside = attempt == 0 ? MoveAside(file) : std::nullopt;
    if (!aside) {
      break;
    }
    Log::Warning("preference store ", file.string(), ": ", *error, "; moved aside to ", aside->string(),
                 " and started a new store");
  }
  Log::Error("preference store ", file.string(), " is unusable; values are kept in memory only");
  return OpenInMemory();
}

void BindKey(sqlite3_stmt* statement, std::string_view key) {
  sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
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

std::optional<PreferenceKind> PreferenceStore::GetKind(std::string_view key) const {
  StatementUse use(database_->select.get());
  BindKey(*use, key);
  if (sqlite3_step(*use) != SQLITE_ROW) {
    return std::nullopt;
  }
  const int kind = sqlite3_column_int(*use, 0);
  if (kind < static_cast<int>(PreferenceKind::Int) || kind > static_cast<int>(PreferenceKind::String)) {
    return std::nullopt;
  }
  return static_cast<PreferenceKind>(kind);
}

int PreferenceStore::GetInt(std::string_view key, int default_value) const {
  StatementUse use(database_->select.get());
  BindKey(*use, key);
  if (sqlite3_step(*use) != SQLITE_ROW ||
      sqlite3_column_int(*use, 0) != static_cast<int>(PreferenceKind::Int)) {
    return default_value;
  }
  const sqlite3_int64 value = sqlite3_column_int64(*use, 1);
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
    Log::Warning("preference store ", database_->label, ": key ", key, " holds an out-of-range int");
    return default_value;
  }
  return static_cast<int>(value);
}

float PreferenceStore::GetFloat(std::string_view key, float default_value) const {
  StatementUse use(database_->select.get());
  BindKey(*use, key);
  if (sqlite3_step(*use) != SQLITE_ROW ||
      sqlite3_column_int(*use, 0) != static_cast<int>(PreferenceKind::Float)) {
    return default_value;
  }
  // SQLite stores a NaN as NULL.
  if (sqlite3_column_type(*use, 1) == SQLITE_NULL) {
    return std::numeric_limits<float>::quiet_NaN();
  }
  return static_cast<float>(sqlite3_column_double(*use, 1));
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view default_value) const {
  StatementUse use(database_->select.get());
  BindKey(*use, key);
  if (sqlite3_step(*use) != SQLITE_ROW ||
      sqlite3_column_int(*use, 0) != static_cast<int>(PreferenceKind::String)) {
    return std::string(default_value);
  }
  const auto* text = static_cast<const char*>(sqlite3_column_blob(*use, 1));
  const int size = sqlite3_column_bytes(*use, 1);
  return text == nullptr ? std::string() : std::string(text, static_cast<std::size_t>(size));
}

bool PreferenceStore::HasKey(std::string_view key) const {
  StatementUse use(database_->select.get());
  BindKey(*use, key);
  return sqlite3_step(*use) == SQLITE_ROW;
}

std::vector<std::string> PreferenceStore::Keys() const {
  std::vector<std::string> keys;
  StatementUse use(database_->keys.get());
  while (sqlite3_step(*use) == SQLITE_ROW) {
    const auto* text = static_cast<const char*>(sqlite3_column_blob(*use, 0));
    keys.emplace_back(
        text == nullptr ? "" : std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(*use, 0))));
  }
  return keys;
}

void PreferenceStore::SetInt(std::string_view key, int value) {
  sqlite3_stmt* statement = database_->upsert.get();
  BindKey(statement, key);
  sqlite3_bind_int(statement, 2, static_cast<int>(PreferenceKind::Int));
  sqlite3_bind_int64(statement, 3, value);
  database_->Run(statement, "writing", key);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
  sqlite3_stmt* statement = database_->upsert.get();
  BindKey(statement, key);
  sqlite3_bind_int(statement, 2, static_cast<int>(PreferenceKind::Float));
  sqlite3_bind_double(statement, 3, static_cast<double>(value));
  database_->Run(statement, "writing", key);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  sqlite3_stmt* statement = database_->upsert.get();
  BindKey(statement, key);
  sqlite3_bind_int(statement, 2, static_cast<int>(PreferenceKind::String));
  sqlite3_bind_text(statement, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
  database_->Run(statement, "writing", key);
}

void PreferenceStore::DeleteKey(std::string_view key) {
  sqlite3_stmt* statement = database_->remove.get();
  BindKey(statement, key);
  database_->Run(statement, "deleting", key);
}

void PreferenceStore::DeleteAll() {
  database_->Run(database_->remove_all.get(), "deleting every key");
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
    database_->batch_open = database_->Run(database_->begin.get(), "starting a transaction");
  }
}

void PreferenceStore::EndBatch() {
  if (--database_->batch_depth > 0 || !std::exchange(database_->batch_open, false)) {
    return;
  }
  if (!database_->Run(database_->commit.get(), "committing a transaction")) {
    database_->Run(database_->rollback.get(), "rolling back a transaction");
  }
}

}  // namespace platform
