/*
 * Checks that PreferenceStore keeps typed values correctly and does not lose what is on disk when
 * something goes wrong. Basic behaviour runs against both memory and a file. The file tests then
 * close and reopen stores, fork child processes, kill one in the middle of a batch, damage files
 * and inject I/O errors through a VFS. A table of start-up conditions runs through one shared
 * test: seed a store, make the condition, open and write, lift the condition, and reopen to see
 * what was really saved.
 */
#include "platform/core/Log.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/PreferenceTransaction.h"

#include "platform/FaultInjectingVfs.h"
#include "platform/ScopedTempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <csignal>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

namespace platform {
namespace {

using namespace std::string_literals;

// Runs each check against an in-memory store and a file store, since both paths must behave alike.
class PreferenceStoreTest : public ::testing::TestWithParam<bool> {
 protected:
  // The parameter picks the backend: true opens a file in this test's own folder, false keeps the
  // values in memory. The folder belongs to the fixture, so it outlives the store a test makes.
  PreferenceStore MakeStore() {
    return GetParam() ? PreferenceStore(folder_ / "prefs.db") : PreferenceStore::InMemory();
  }
  testing::ScopedTempFolder folder_;
};

// The generated names become part of the test names, so they must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Backends, PreferenceStoreTest, ::testing::Values(false, true),
                         [](const auto& backend) { return backend.param ? "File"s : "Memory"s; });

TEST_P(PreferenceStoreTest, EveryValueTypeRoundTrips) {
  auto store = MakeStore();
  const std::pair<std::string, int> ints[] = {{"zero", 0},
                                              {"minus", -1},
                                              {"max", std::numeric_limits<int>::max()},
                                              {"min", std::numeric_limits<int>::min()}};
  const std::pair<std::string, float> floats[] = {{"tenth", 0.1f},
                                                  {"tiny", std::numeric_limits<float>::denorm_min()},
                                                  {"big", std::numeric_limits<float>::max()},
                                                  {"infinite", -std::numeric_limits<float>::infinity()}};
  // The s suffix on the "nul" entry keeps all three characters; a plain literal would be cut at
  // the zero byte. The quoted entry, like the SQL-shaped key below, would break any statement
  // built by pasting text together.
  const std::pair<std::string, std::string> texts[] = {
      {"empty", ""},
      {"utf8", "Ünïcødé ✓ 中文"},
      {"json", R"({"Home":1,"list":[1,2]})"},
      {"nul", "a\0b"s},
      {"quote", "it's \"quoted\"; DROP TABLE preferences;--"}};
  for (const auto& [key, value] : ints)
    store.SetInt("int." + key, value);
  for (const auto& [key, value] : floats)
    store.SetFloat("float." + key, value);
  for (const auto& [key, value] : texts)
    store.SetString("text." + key, value);
  // NaN is kept out of the table because it does not compare equal to itself; it needs isnan
  // instead.
  store.SetFloat("float.nan", std::numeric_limits<float>::quiet_NaN());
  store.SetString("'; DELETE FROM preferences; --", "key with SQL");

  // The defaults 7, 7.0 and "x" differ from the stored values, so a read that wrongly falls back
  // to its default fails the comparison.
  for (const auto& [key, value] : ints)
    EXPECT_EQ(store.GetInt("int." + key, 7), value) << key;
  for (const auto& [key, value] : floats)
    EXPECT_EQ(store.GetFloat("float." + key, 7.0f), value) << key;
  for (const auto& [key, value] : texts)
    EXPECT_EQ(store.GetString("text." + key, "x"), value) << key;
  EXPECT_TRUE(std::isnan(store.GetFloat("float.nan", 1.0f)));
  EXPECT_EQ(store.GetString("'; DELETE FROM preferences; --"), "key with SQL");
  // Four ints, four floats, five texts, the NaN and the SQL-shaped key make 15. A smaller count
  // would mean that keys had collided or been deleted.
  EXPECT_EQ(store.Keys().size(), 15u);
}

TEST_P(PreferenceStoreTest, ReadingAsAnotherTypeGivesTheDefault) {
  auto store = MakeStore();
  store.SetInt("GameUser.Level", 12);
  store.SetFloat("GameDataStatistics.levelPayedNum", 2.5f);
  store.SetString("UserGroup.Campaign", "12");

  // No conversion takes place between kinds: the text "12" is not parsed as an int, 2.5 is not cut
  // to 2, and the int 12 is not widened to a float.
  EXPECT_EQ(store.GetFloat("GameUser.Level", -1.0f), -1.0f);
  EXPECT_EQ(store.GetString("GameUser.Level", "none"), "none");
  EXPECT_EQ(store.GetInt("GameDataStatistics.levelPayedNum", -1), -1);
  EXPECT_EQ(store.GetString("GameDataStatistics.levelPayedNum", "none"), "none");
  EXPECT_EQ(store.GetInt("UserGroup.Campaign", -1), -1);
  EXPECT_EQ(store.GetFloat("UserGroup.Campaign", -1.0f), -1.0f);
  EXPECT_EQ(store.GetInt("missing", 5), 5);
  EXPECT_EQ(store.GetString("missing", "fallback"), "fallback");

  EXPECT_EQ(store.GetKind("GameUser.Level"), PreferenceKind::Int);
  EXPECT_EQ(store.GetKind("GameDataStatistics.levelPayedNum"), PreferenceKind::Float);
  EXPECT_EQ(store.GetKind("UserGroup.Campaign"), PreferenceKind::String);
  EXPECT_EQ(store.GetKind("missing"), std::nullopt);

  // A later write of another type replaces the type too.
  store.SetString("GameUser.Level", "13");
  EXPECT_EQ(store.GetInt("GameUser.Level", -1), -1);
  EXPECT_EQ(store.GetString("GameUser.Level"), "13");
}

TEST_P(PreferenceStoreTest, HasDeleteAndDeleteAll) {
  auto store = MakeStore();
  store.SetInt("b", 1);
  store.SetInt("a", 2);
  store.SetString("c", "");
  EXPECT_TRUE(store.HasKey("c"));
  // Keys come back sorted, although "b" was written first. "c" is listed too, since a key with an
  // empty text still exists.
  EXPECT_EQ(store.Keys(), (std::vector<std::string>{"a", "b", "c"}));

  store.DeleteKey("b");
  // Deleting a key that does not exist must be harmless and leave the other keys alone.
  store.DeleteKey("never-there");
  EXPECT_FALSE(store.HasKey("b"));
  EXPECT_EQ(store.GetInt("b", 9), 9);
  EXPECT_EQ(store.Keys(), (std::vector<std::string>{"a", "c"}));

  store.DeleteAll();
  EXPECT_TRUE(store.Keys().empty());
  // The store has to stay usable after DeleteAll, which removes the values but does not close
  // anything.
  store.SetInt("a", 3);
  EXPECT_EQ(store.GetInt("a"), 3);
}

TEST_P(PreferenceStoreTest, TransactionScopeSeesItsWritesAndNestsIntoOneCommit) {
  auto store = MakeStore();
  {
    PreferenceTransaction outer(store);
    store.SetInt("GameBag.props.Money", 50);
    {
      PreferenceTransaction inner(store);
      store.SetString("GameBag.usedPropsTotalCount", R"({"Money":1})");
    }
    // The inner scope has ended but the outer one is still open; reads inside it must already see
    // the uncommitted 50.
    EXPECT_EQ(store.GetInt("GameBag.props.Money"), 50);
    // Save in the middle of an open batch must not upset it: the delete and the new value of 60
    // that follow still have to land when the outer scope ends.
    store.Save();
    store.DeleteKey("GameBag.props.Money");
    store.SetInt("GameBag.props.Money", 60);
  }
  EXPECT_EQ(store.GetInt("GameBag.props.Money"), 60);
  EXPECT_EQ(store.GetString("GameBag.usedPropsTotalCount"), R"({"Money":1})");
}

TEST(PreferenceStoreFileTest, ValuesSurviveReopeningAndTheFileIsPrivate) {
  testing::ScopedTempFolder folder;
  // Neither "nested" nor "folder" exists yet, so the store has to create the missing parent
  // folders itself.
  const auto file = folder / "nested" / "folder" / "prefs.db";
  {
    PreferenceStore store(file);
    EXPECT_TRUE(store.IsPersistent());
    store.SetInt("GameUser.Level", 7);
    {
      PreferenceTransaction batch(store);
      store.SetFloat("UserTrack.adRevenue", 0.25f);
      store.SetString("UserInfo.userToken", "token");
    }
    // The block then closes the store, so the values read below come from the file and not from a
    // live object.
    store.Save();
  }
  PreferenceStore reopened(file);
  EXPECT_EQ(reopened.GetInt("GameUser.Level"), 7);
  EXPECT_EQ(reopened.GetFloat("UserTrack.adRevenue"), 0.25f);
  EXPECT_EQ(reopened.GetString("UserInfo.userToken"), "token");

  struct stat status {};
  ASSERT_EQ(::stat(file.c_str(), &status), 0);
  // The mask keeps the nine permission bits and drops the file type; 0600 leaves read and write to
  // the owner alone.
  EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST(PreferenceStoreFileTest, AnOlderWiderFileModeIsNarrowed) {
  testing::ScopedTempFolder folder;
  const auto file = folder / "prefs.db";
  { PreferenceStore store(file); }
  // The store has been created and closed by now, so this widens an existing file and the next
  // open has to narrow it from 0644 to 0600.
  ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
  PreferenceStore store(file);
  struct stat status {};
  ASSERT_EQ(::stat(file.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u);
}

// A second process reaching the store file through any path is refused; the child answers in its exit code.
TEST(PreferenceStoreFileTest, AnotherProcessIsRefusedWhateverPathReachesTheFile) {
  // Zero stands for the expected outcome; the other codes tell the parent which way the child went
  // wrong.
  enum ChildExit { kRefused = 0, kOpened = 1, kOtherError = 2, kMessageWithoutStore = 3 };
  struct Path {
    std::string name;
    std::function<void(const std::filesystem::path& file, const std::filesystem::path& other)> make;
  };
  const Path paths[] = {
      {"same path", [](const auto&, const auto&) {}},
      {"symlink", [](const auto& file, const auto& other) { std::filesystem::create_symlink(file, other); }},
      {"hard link",
       [](const auto& file, const auto& other) { std::filesystem::create_hard_link(file, other); }},
  };
  for (const auto& path : paths) {
    SCOPED_TRACE(path.name);
    testing::ScopedTempFolder folder;
    const auto file = folder / "prefs.db";
    // The links live in a separate folder, so a check that compares path text, or looks for a lock
    // file beside the path, would not notice that both lead to one file.
    const auto other = path.name == "same path" ? file : folder / "other" / "link.db";
    PreferenceStore first(file);
    first.SetInt("GameUser.Level", 4);
    std::filesystem::create_directories(other.parent_path());
    path.make(file, other);

    // Forked while the first store is open, so the parent holds the file during the child's
    // attempt.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Each way out of the child goes through _exit. Returning or throwing would run the rest of
      // the tests a second time, and the copied destructors would delete the parent's folder and
      // close its store.
      try {
        PreferenceStore second(other);
        ::_exit(kOpened);
      } catch (const PreferenceStoreInUse& refused) {
        const std::string message = refused.what();
        // A symlink's message also names the file it leads to.
        const bool names_store = message.find(other.string()) != std::string::npos &&
                                 (path.name != "symlink" || message.find(file.string()) != std::string::npos);
        ::_exit(names_store ? kRefused : kMessageWithoutStore);
      } catch (...) {
        ::_exit(kOtherError);
      }
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The exit code has a meaning only if the child ended by itself, so this is checked before the
    // code is read.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), kRefused);
    // SQLite names its journal after the path it opens. One beside the link would mean that the
    // refused open had already started work on the file.
    EXPECT_FALSE(std::filesystem::exists(folder / "other" / "link.db-wal"));
    // The refused attempt must not disturb the first store, which still has to write and read
    // back.
    first.SetInt("GameUser.Level", 5);
    EXPECT_EQ(first.GetInt("GameUser.Level"), 5);
    EXPECT_TRUE(first.IsWritable());
  }
}

// The child writes and then waits to be killed; a pipe tells the parent when the writes have returned.
void WriteInChildThenGetKilled(const std::filesystem::path& file) {
  // The function returns void because the ASSERT macros leave it with a plain return.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(ready[0]);
    // Opened after the fork, because an SQLite connection must not be carried from one process
    // into another.
    PreferenceStore store(file);
    store.SetInt("GameUser.Level", 42);
    store.SetFloat("UserTrack.payTotal", 4.99f);
    store.SetString("GameAdsData.remainAdBuyPropCount", R"({"StationPlus":2})");
    {
      PreferenceTransaction batch(store);
      store.SetInt("GameBag.props.Money", 150);
      store.SetInt("GameBag.props.Energy", 5);
    }
    // This batch never reaches its commit: neither of its writes may survive.
    auto* open_batch = new PreferenceTransaction(store);
    // The batch was allocated with new and is not deleted, so its destructor does not run and
    // these writes stay uncommitted. They would otherwise replace the 42 and the 150.
    store.SetInt("GameBag.props.Money", 0);
    store.SetInt("GameUser.Level", 43);
    static_cast<void>(open_batch);
    const char done = 'x';
    if (::write(ready[1], &done, 1) != 1) {
      ::_exit(2);
    }
    // A signal handler that returns also ends pause, hence the loop. The store must stay open
    // until the kill, or closing it would tidy up what the tests want to find.
    for (;;) {
      ::pause();
    }
  }
  ::close(ready[1]);
  char done = 0;
  // Blocks until the child's writes have returned. The parent has closed its own write end, so if
  // the child dies early this reads 0 bytes and fails instead of hanging.
  ASSERT_EQ(::read(ready[0], &done, 1), 1);
  ::close(ready[0]);
  // SIGKILL cannot be caught, so neither destructors nor SQLite's own closing work run in the
  // child.
  ASSERT_EQ(::kill(child, SIGKILL), 0);
  int status = 0;
  // Waiting here ensures the child and its file locks are gone before the caller opens the same
  // file.
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_EQ(WTERMSIG(status), SIGKILL);
}

TEST(PreferenceStoreFileTest, CommittedWritesSurviveSigkillAndOpenBatchesVanish) {
  testing::ScopedTempFolder folder;
  const auto file = folder / "prefs.db";
  WriteInChildThenGetKilled(file);

  PreferenceStore store(file);
  // The level is 42 and not 43, and the money 150 and not 0: single writes and the finished batch
  // were kept, while the open batch was dropped as a whole.
  EXPECT_EQ(store.GetInt("GameUser.Level"), 42);
  EXPECT_EQ(store.GetFloat("UserTrack.payTotal"), 4.99f);
  EXPECT_EQ(store.GetString("GameAdsData.remainAdBuyPropCount"), R"({"StationPlus":2})");
  EXPECT_EQ(store.GetInt("GameBag.props.Money"), 150);
  EXPECT_EQ(store.GetInt("GameBag.props.Energy"), 5);
}

std::filesystem::path WithSuffixForTest(const std::filesystem::path& file, std::string_view suffix) {
  std::filesystem::path result = file;
  // Appends to the file name itself, giving "prefs.db-wal"; the slash operator would start a new
  // path component.
  result += suffix;
  return result;
}

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
  // The temporary stream is closed at the end of the statement, so the bytes are in the file
  // before the caller goes on. Any earlier content is replaced.
  std::ofstream(file, std::ios::binary) << bytes;
}

std::string ReadFile(const std::filesystem::path& file) {
  // Binary mode keeps the bytes unchanged for exact comparison. A file that cannot be opened gives
  // an empty result, not an error.
  std::ifstream stream(file, std::ios::binary);
  std::ostringstream content;
  content << stream.rdbuf();
  return content.str();
}

void CreateForeignDatabase(const std::filesystem::path& file) {
  sqlite3* connection = nullptr;
  // Builds a sound SQLite file whose preferences table has a single "name" column. Opening it
  // succeeds, so the store can tell it apart only by looking at the table's shape.
  ASSERT_EQ(sqlite3_open(file.c_str(), &connection), SQLITE_OK);
  EXPECT_EQ(
      sqlite3_exec(connection, "CREATE TABLE preferences(name TEXT); INSERT INTO preferences VALUES('x')",
                   nullptr, nullptr, nullptr),
      SQLITE_OK);
  sqlite3_close(connection);
}

TEST(PreferenceStoreFileTest, DamagedFilesAreMovedAsideAndANewStoreStarts) {
  struct Damage {
    std::string name;
    std::function<void(const std::filesystem::path&)> make;
  };
  // Three depths of damage: bytes that are no database at all, a text of 15 bytes where an SQLite
  // header takes 100, and a valid database with the wrong table.
  const Damage damages[] = {
      {"garbage", [](const auto& file) { WriteFile(file, std::string(5000, '\x5a')); }},
      {"truncated header", [](const auto& file) { WriteFile(file, "SQLite format 3"); }},
      {"foreign table", [](const auto& file) { CreateForeignDatabase(file); }},
  };
  for (const auto& damage : damages) {
    SCOPED_TRACE(damage.name);
    testing::ScopedTempFolder folder;
    const auto file = folder / "prefs.db";
    damage.make(file);
    // Read before the store opens, since opening moves the file away. The copy put aside must
    // match these bytes exactly.
    const std::string original = ReadFile(file);

    ScopedLogCapture capture;
    {
      PreferenceStore store(file);
      EXPECT_TRUE(store.IsPersistent());
      EXPECT_TRUE(
          capture.Contains(LogLevel::Warning, "moved aside to " + (folder / "prefs.db.corrupt").string()));
      EXPECT_EQ(store.MovedAsideFile(), folder / "prefs.db.corrupt");
      store.SetInt("GameUser.Level", 3);
    }
    EXPECT_TRUE(ReadFile(folder / "prefs.db.corrupt") == original)
        << "the aside copy differs from the damaged file";
    // The damaged file has been replaced by a working one, so the new value must survive a reopen
    // like any other.
    PreferenceStore reopened(file);
    EXPECT_EQ(reopened.GetInt("GameUser.Level"), 3);
  }
}

// Rows another program (or an older build) left that no setter writes: each reads as no kind, keeps the
// default, and is copied exactly as it stands.
TEST(PreferenceStoreFileTest, RowsThatReadAsNoKindAreFoundAndCopiedAsTheyStand) {
  testing::ScopedTempFolder folder;
  const auto file = folder / "prefs.db";
  { PreferenceStore created(file); }
  sqlite3* connection = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &connection), SQLITE_OK);
  // The columns are key, kind and value, with kind 0 for int, 1 for float and 2 for text. Here 7
  // is no known kind, 4294967296 is 2 to the power of 32 and does not fit an int, and the other
  // rows hold a value that does not match their kind.
  ASSERT_EQ(sqlite3_exec(connection,
                         "INSERT INTO preferences VALUES('unknown.kind', 7, 120);"
                         "INSERT INTO preferences VALUES('int.null', 0, NULL);"
                         "INSERT INTO preferences VALUES('int.wide', 0, 4294967296);"
                         "INSERT INTO preferences VALUES('int.text', 0, 'ten');"
                         "INSERT INTO preferences VALUES('text.null', 2, NULL);"
                         "INSERT INTO preferences VALUES('float.null', 1, NULL);",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(connection);

  PreferenceStore store(file);
  // The key exists and yet has no kind, so HasKey and GetKind have to disagree for these rows.
  for (const char* key : {"unknown.kind", "int.null", "int.wide", "int.text", "text.null"}) {
    EXPECT_TRUE(store.HasKey(key)) << key;
    EXPECT_EQ(store.GetKind(key), std::nullopt) << key;
    EXPECT_EQ(store.GetInt(key, 5), 5) << key;
    EXPECT_EQ(store.GetString(key, "none"), "none") << key;
    store.CopyEntry(key, std::string(key) + "#aside");
  }
  // SQLite stores a float's NaN as NULL.
  EXPECT_EQ(store.GetKind("float.null"), PreferenceKind::Float);
  EXPECT_TRUE(std::isnan(store.GetFloat("float.null")));
  // A default string_view has a null data pointer. It must still be stored as empty text, because
  // a NULL value would read back as no kind, as "text.null" does.
  store.SetString("empty", std::string_view());
  EXPECT_EQ(store.GetKind("empty"), PreferenceKind::String);
  // Copying a key that does not exist must not create an empty row under the new name.
  store.CopyEntry("missing", "missing#aside");
  EXPECT_FALSE(store.HasKey("missing#aside"));

  ASSERT_EQ(sqlite3_open(file.c_str(), &connection), SQLITE_OK);
  sqlite3_stmt* differing = nullptr;
  // Compares with IS because NULL = NULL is not true in SQL, and two of the copied rows hold NULL.
  // With an equals sign the count would be 3 instead of 5.
  ASSERT_EQ(sqlite3_prepare_v2(connection,
                               "SELECT count(*) FROM preferences AS a JOIN preferences AS b "
                               "ON b.key = a.key || '#aside' WHERE a.kind IS b.kind AND a.value IS b.value",
                               -1, &differing, nullptr),
            SQLITE_OK);
  ASSERT_EQ(sqlite3_step(differing), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(differing, 0), 5) << "every copy equals its row in kind and value";
  // Finalized before closing, because sqlite3_close refuses a connection that still has an open
  // statement.
  sqlite3_finalize(differing);
  sqlite3_close(connection);
}

TEST(PreferenceStoreFileTest, EarlierAsideCopiesAreKept) {
  testing::ScopedTempFolder folder;
  const auto file = folder / "prefs.db";
  // The first name for an aside copy is already taken, so the newly damaged file has to go to the
  // next free one, ending in ".2".
  WriteFile(folder / "prefs.db.corrupt", "first");
  WriteFile(file, "second damaged file, long enough to be read as a header by the library");
  PreferenceStore store(file);
  EXPECT_EQ(ReadFile(folder / "prefs.db.corrupt"), "first");
  EXPECT_EQ(ReadFile(folder / "prefs.db.corrupt.2"),
            "second damaged file, long enough to be read as a header by the library");
}

TEST(PreferenceStoreFileTest, UnusableFolderFallsBackToMemoryWithAnError) {
  testing::ScopedTempFolder folder;
  WriteFile(folder / "not-a-folder", "x");
  ScopedLogCapture capture;
  // The parent of this path is a regular file, so no folder can be created there, whatever rights
  // the process has. The store must still construct and work.
  PreferenceStore store(folder / "not-a-folder" / "prefs.db");
  EXPECT_FALSE(store.IsPersistent());
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "values are kept in memory only"));
  store.SetInt("GameUser.Level", 2);
  EXPECT_EQ(store.GetInt("GameUser.Level"), 2);
}

TEST(PreferenceStoreFileTest, JournalsLeftWithAnotherModeBecomePrivate) {
  testing::ScopedTempFolder folder;
  const auto file = folder / "prefs.db";
  // A killed process leaves its -wal and -shm files behind, whereas a clean close of the last
  // connection normally removes them.
  WriteInChildThenGetKilled(file);
  const auto wal = folder / "prefs.db-wal";
  const auto shm = folder / "prefs.db-shm";
  ASSERT_TRUE(std::filesystem::exists(wal));
  ASSERT_TRUE(std::filesystem::exists(shm));
  ASSERT_EQ(::chmod(wal.c_str(), 0644), 0);
  // One journal is made too wide and the other too narrow. With 0400 even the owner may not write,
  // so the store has to correct the mode in both directions.
  ASSERT_EQ(::chmod(shm.c_str(), 0400), 0);

  PreferenceStore store(file);
  EXPECT_EQ(store.GetInt("GameUser.Level"), 42);
  for (const auto& journal : {wal, shm}) {
    struct stat status {};
    ASSERT_EQ(::stat(journal.c_str(), &status), 0) << journal;
    EXPECT_EQ(status.st_mode & 0777, 0600u) << journal;
  }
}

TEST(PreferenceStoreFileTest, AFailingWriteIsReportedOnceUntilAWriteIsSavedAgain) {
  testing::ScopedTempFolder folder;
  // The store takes no VFS argument, so this object has to exist before the store opens. Being
  // declared first, it also outlives the store.
  testing::FaultInjectingVfs vfs;
  PreferenceStore store(folder / "prefs.db");
  std::vector<std::string> reports;
  store.SetWriteFailureHandler([&reports](const std::string& error) { reports.push_back(error); });
  ScopedLogCapture capture;

  vfs.SetFaults({.write = SQLITE_FULL});
  store.SetInt("GameUser.Level", 1);
  {
    // The failure must be handled in the batch as well, whose commit runs in a destructor and so
    // has no return value to report through.
    PreferenceTransaction batch(store);
    store.SetInt("GameBag.props.Money", 10);
    store.SetInt("GameBag.props.Energy", 2);
  }
  store.SetString("UserInfo.userToken", "token");
  // Two single writes and one batch have failed by now, yet the handler was called once; later
  // failures in the same run stay quiet.
  EXPECT_EQ(reports, std::vector<std::string>{"database or disk is full"});
  EXPECT_EQ(store.LastWriteError(), "database or disk is full");
  // Unlike a problem found on opening, a failure during use leaves the store writable, so the next
  // setter tries the disk again.
  EXPECT_TRUE(store.IsWritable());
  const auto errors = std::ranges::count_if(capture.Sink().Entries(),
                                            [](const auto& entry) { return entry.level == LogLevel::Error; });
  EXPECT_EQ(errors, 1) << "one error line, not one per write";

  vfs.ClearFaults();
  // One saved write ends the run of failures: it clears the error and makes the next failure count
  // as new, which is why a second report follows.
  store.SetInt("GameUser.Level", 2);
  EXPECT_TRUE(store.LastWriteError().empty());
  EXPECT_TRUE(capture.Contains(LogLevel::Info, "writes are saved again"));
  vfs.SetFaults({.write = SQLITE_FULL});
  store.SetInt("GameUser.Level", 3);
  EXPECT_EQ(reports.size(), 2u);
  vfs.ClearFaults();
  // The failed write of 3 was not kept in memory either; the store still answers with the last
  // saved value.
  EXPECT_EQ(store.GetInt("GameUser.Level"), 2);
}

// One condition a store file can be in at start-up, made by the test, and what the store must do with it.
struct OpenCondition {
  // Becomes the suffix of the test name, so it is written without spaces.
  std::string name;
  // Makes the condition; returns what lifts it again.
  std::function<std::function<void()>(const std::filesystem::path& file, testing::FaultInjectingVfs& vfs)>
      make;
  // File modes do not stop the superuser, which makes the condition meaningless.
  bool needs_modes = false;
  // Says whether the seeded values can be read while the condition lasts. When false, the session
  // sees defaults, but the values on disk must still come back after the condition is lifted.
  bool keeps_values = true;
  // Also settles what is found after reopening: the new level 8 if true, the seeded 7 if false.
  bool writable = true;
  // Expected at error level; empty for no error line at all.
  std::string logged = {};
  // Set where the store should wait for another connection before it gives up.
  bool waits_for_busy = false;
};

std::ostream& operator<<(std::ostream& stream, const OpenCondition& condition) {
  // Lets GoogleTest print the condition's name in a failure instead of the raw bytes of the
  // struct.
  return stream << condition.name;
}

std::function<void()> Nothing(const std::filesystem::path&, testing::FaultInjectingVfs&) {
  return [] {};
}

std::function<void()> HoldAWriteLock(const std::filesystem::path& file, testing::FaultInjectingVfs&) {
  sqlite3* other = nullptr;
  EXPECT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  // IMMEDIATE takes the write lock at once, and the open transaction holds it while others can
  // still read. The inserted row is rolled back when the condition is lifted, so it does not
  // remain in the store.
  EXPECT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE; INSERT INTO preferences VALUES('Other.key', 0, 1)", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  return [other] {
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
  };
}

std::function<void()> MakeReadOnly(const std::filesystem::path& path, mode_t mode) {
  // Strips the write bits: 0600 becomes 0400 for the file and 0700 becomes 0500 for the folder.
  // The returned function puts the mode back, so that the reopened store can write and the folder
  // can be deleted.
  EXPECT_EQ(::chmod(path.c_str(), mode & 0555), 0);
  return [path, mode] { ::chmod(path.c_str(), mode); };
}

std::function<void()> PutADirectoryThere(const std::filesystem::path& file, testing::FaultInjectingVfs&) {
  const auto kept = WithSuffixForTest(file, ".kept");
  // The real store file is renamed first to free its path, and kept so that it can be put back.
  std::filesystem::rename(file, kept);
  std::filesystem::create_directory(file);
  // Gives the directory some content, so that the lift can tell whether the store emptied or
  // replaced it.
  WriteFile(file / "player-notes.txt", "mine");
  return [file, kept] {
    EXPECT_EQ(ReadFile(file / "player-notes.txt"), "mine") << "the directory was changed";
    // The directory has to go before the rename, since a file cannot be renamed onto a directory.
    std::filesystem::remove_all(file);
    std::filesystem::rename(kept, file);
  };
}

std::function<void()> Inject(testing::FaultInjectingVfs::Faults faults, testing::FaultInjectingVfs& vfs) {
  vfs.SetFaults(faults);
  // Holds a reference to the VFS, so the VFS must outlive the returned function. The faults stay
  // in force from here until it is called.
  return [&vfs] { vfs.ClearFaults(); };
}

bool HasAsideCopy(const std::filesystem::path& folder) {
  // Searches subfolders too, because the store under test sits one level down. Looking for
  // ".corrupt" anywhere in the name also finds numbered copies.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().filename().string().find(".corrupt") != std::string::npos) {
      return true;
    }
  }
  return false;
}

class PreferenceStoreOpenConditionTest : public ::testing::TestWithParam<OpenCondition> {};

TEST_P(PreferenceStoreOpenConditionTest, KeepsWhatIsOnDiskAndSaysWhetherItCanSave) {
  const OpenCondition& condition = GetParam();
  if (condition.needs_modes && ::geteuid() == 0) {
    GTEST_SKIP() << "running as root, which file modes do not stop";
  }
  testing::ScopedTempFolder folder;
  // The store gets a folder of its own, so the read-only folder condition does not touch the
  // temporary folder around it.
  const auto file = folder / "store" / "prefs.db";
  testing::FaultInjectingVfs vfs;
  {
    // Seeds the values and closes the store before the condition is made; an open store would hold
    // the file and its locks.
    PreferenceStore before(file);
    before.SetInt("GameUser.Level", 7);
    before.SetString("UserInfo.userToken", "token");
  }
  auto lift = condition.make(file, vfs);
  {
    ScopedLogCapture capture;
    PreferenceStore store(file);
    EXPECT_EQ(store.GetInt("GameUser.Level"), condition.keeps_values ? 7 : 0);
    EXPECT_EQ(store.GetString("UserInfo.userToken"), condition.keeps_values ? "token" : "");
    EXPECT_EQ(store.IsWritable(), condition.writable);
    EXPECT_EQ(store.LastWriteError().empty(), condition.writable) << store.LastWriteError();
    if (condition.logged.empty()) {
      EXPECT_FALSE(capture.Contains(LogLevel::Error, ""));
    } else {
      EXPECT_TRUE(capture.Contains(LogLevel::Error, condition.logged));
    }
    // The VFS adds up the sleep requested through it, in microseconds: at most ten seconds in any
    // condition, and at least one second where the store should wait for a lock.
    EXPECT_LE(vfs.SleptMicroseconds(), 10'000'000) << "the wait for a busy file is bounded";
    if (condition.waits_for_busy) {
      EXPECT_GE(vfs.SleptMicroseconds(), 1'000'000);
    }

    int reports = 0;
    // Attached after opening, so the count covers the two writes below. Without a writable file
    // the first is reported and the second stays quiet, which gives 1.
    store.SetWriteFailureHandler([&reports](const std::string&) { ++reports; });
    store.SetInt("GameUser.Level", 8);
    store.SetString("UserInfo.userToken", "new");
    EXPECT_EQ(reports, condition.writable ? 0 : 1);
    // In a store that cannot save, the new value lives in memory for this session, so reads return
    // 8 although the disk still holds 7.
    EXPECT_EQ(store.GetInt("GameUser.Level"), 8) << "the session sees its own writes";
    // Lifted while the store is still open. It then closes on a healthy file, and the reopen below
    // shows that its unsaved values were not slipped in at the end.
    lift();
  }
  EXPECT_FALSE(HasAsideCopy(folder.Path())) << "nothing may be moved aside";

  PreferenceStore reopened(file);
  EXPECT_TRUE(reopened.IsWritable());
  EXPECT_EQ(reopened.GetInt("GameUser.Level"), condition.writable ? 8 : 7);
  for (std::string_view journal : {"-wal", "-shm"}) {
    struct stat status {};
    // A clean close may have removed the journals, so their mode is checked only if they exist.
    if (::stat(WithSuffixForTest(file, journal).c_str(), &status) == 0) {
      EXPECT_EQ(status.st_mode & 0777, 0600u) << journal;
    }
  }
}

// Conditions differ mainly in what can still be read. A lock, missing write permission, a full
// disk or a single failed read leave the seeded values visible; a directory at the path or lasting
// read errors leave none. A single failed read is enough to make the session unable to save, even
// though the retry succeeds. In none of them may the file be taken for damaged and moved aside.
INSTANTIATE_TEST_SUITE_P(
    Conditions, PreferenceStoreOpenConditionTest,
    ::testing::Values(
        OpenCondition{.name = "Intact", .make = Nothing},
        OpenCondition{.name = "WriteLockHeldByAnotherConnection",
                      .make = HoldAWriteLock,
                      .writable = false,
                      .logged = "database is locked",
                      .waits_for_busy = true},
        OpenCondition{.name = "ReadOnlyFile",
                      .make = [](const auto& file, auto&) { return MakeReadOnly(file, 0600); },
                      .needs_modes = true,
                      .writable = false,
                      .logged = "the file is read-only"},
        OpenCondition{.name = "ReadOnlyFolder",
                      .make = [](const auto& file, auto&) { return MakeReadOnly(file.parent_path(), 0700); },
                      .needs_modes = true,
                      .writable = false,
                      .logged = "its values are read, but nothing is saved"},
        OpenCondition{.name = "DirectoryAtThePath",
                      .make = PutADirectoryThere,
                      .keeps_values = false,
                      .writable = false,
                      .logged = "the path is a directory, not a store file; nothing was changed there"},
        OpenCondition{.name = "DiskFull",
                      .make = [](const auto&, auto& vfs) { return Inject({.write = SQLITE_FULL}, vfs); },
                      .writable = false,
                      .logged = "its values are read, but nothing is saved"},
        OpenCondition{
            .name = "OneReadError",
            .make = [](const auto&,
                       auto& vfs) { return Inject({.read = SQLITE_IOERR_READ, .reads_to_fail = 1}, vfs); },
            .writable = false,
            .logged = "disk I/O error"},
        OpenCondition{.name = "EveryReadFails",
                      .make = [](const auto&, auto& vfs) { return Inject({.read = SQLITE_IOERR_READ}, vfs); },
                      .keeps_values = false,
                      .writable = false,
                      .logged = "it cannot be read either"}),
    [](const auto& condition) { return condition.param.name; });

}  // namespace
}  // namespace platform
