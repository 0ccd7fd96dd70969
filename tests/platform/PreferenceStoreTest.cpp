#include "platform/core/Log.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/PreferenceTransaction.h"

#include "platform/ScopedTempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cmath>
#include <csignal>
#include <fstream>
#include <limits>
#include <sstream>

namespace platform {
namespace {

using namespace std::string_literals;

// Runs each check against an in-memory store and a file store, since both paths must behave alike.
class PreferenceStoreTest : public ::testing::TestWithParam<bool> {
 protected:
  PreferenceStore MakeStore() {
    return GetParam() ? PreferenceStore(folder_ / "prefs.db") : PreferenceStore::InMemory();
  }
  testing::ScopedTempFolder folder_;
};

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
  store.SetFloat("float.nan", std::numeric_limits<float>::quiet_NaN());
  store.SetString("'; DELETE FROM preferences; --", "key with SQL");

  for (const auto& [key, value] : ints)
    EXPECT_EQ(store.GetInt("int." + key, 7), value) << key;
  for (const auto& [key, value] : floats)
    EXPECT_EQ(store.GetFloat("float." + key, 7.0f), value) << key;
  for (const auto& [key, value] : texts)
    EXPECT_EQ(store.GetString("text." + key, "x"), value) << key;
  EXPECT_TRUE(std::isnan(store.GetFloat("float.nan", 1.0f)));
  EXPECT_EQ(store.GetString("'; DELETE FROM preferences; --"), "key with SQL");
  EXPECT_EQ(store.Keys().size(), 15u);
}

TEST_P(PreferenceStoreTest, ReadingAsAnotherTypeGivesTheDefault) {
  auto store = MakeStore();
  store.SetInt("GameUser.Level", 12);
  store.SetFloat("GameDataStatistics.levelPayedNum", 2.5f);
  store.SetString("UserGroup.Campaign", "12");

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
  EXPECT_EQ(store.Keys(), (std::vector<std::string>{"a", "b", "c"}));

  store.DeleteKey("b");
  store.DeleteKey("never-there");
  EXPECT_FALSE(store.HasKey("b"));
  EXPECT_EQ(store.GetInt("b", 9), 9);
  EXPECT_EQ(store.Keys(), (std::vector<std::string>{"a", "c"}));

  store.DeleteAll();
  EXPECT_TRUE(store.Keys().empty());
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
    EXPECT_EQ(store.GetInt("GameBag.props.Money"), 50);
    store.Save();
    store.DeleteKey("GameBag.props.Money");
    store.SetInt("GameBag.props.Money", 60);
  }
  EXPECT_EQ(store.GetInt("GameBag.props.Money"), 60);
  EXPECT_EQ(store.GetString("GameBag.usedPropsTotalCount"), R"({"Money":1})");
}

TEST(PreferenceStoreFileTest, ValuesSurviveReopeningAndTheFileIsPrivate) {
  testing::ScopedTempFolder folder;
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
    store.Save();
  }
  PreferenceStore reopened(file);
  EXPECT_EQ(reopened.GetInt("GameUser.Level"), 7);
  EXPECT_EQ(reopened.GetFloat("UserTrack.adRevenue"), 0.25f);
  EXPECT_EQ(reopened.GetString("UserInfo.userToken"), "token");

  struct stat status {};
  ASSERT_EQ(::stat(file.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST(PreferenceStoreFileTest, AnOlderWiderFileModeIsNarrowed) {
  testing::ScopedTempFolder folder;
  const auto file = folder / "prefs.db";
  { PreferenceStore store(file); }
  ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
  PreferenceStore store(file);
  struct stat status {};
  ASSERT_EQ(::stat(file.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST(PreferenceStoreFileTest, SecondOpenOfTheSameFileIsRefused) {
  testing::ScopedTempFolder folder;
  PreferenceStore first(folder / "prefs.db");
  EXPECT_THROW(PreferenceStore second(folder / "prefs.db"), PreferenceStoreInUse);
  first.SetInt("still", 1);
  EXPECT_EQ(first.GetInt("still"), 1);
}

// The child writes and then waits to be killed; a pipe tells the parent when the writes have returned.
void WriteInChildThenGetKilled(const std::filesystem::path& file) {
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(ready[0]);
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
    store.SetInt("GameBag.props.Money", 0);
    store.SetInt("GameUser.Level", 43);
    static_cast<void>(open_batch);
    const char done = 'x';
    if (::write(ready[1], &done, 1) != 1) {
      ::_exit(2);
    }
    for (;;) {
      ::pause();
    }
  }
  ::close(ready[1]);
  char done = 0;
  ASSERT_EQ(::read(ready[0], &done, 1), 1);
  ::close(ready[0]);
  ASSERT_EQ(::kill(child, SIGKILL), 0);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_EQ(WTERMSIG(status), SIGKILL);
}

TEST(PreferenceStoreFileTest, CommittedWritesSurviveSigkillAndOpenBatchesVanish) {
  testing::ScopedTempFolder folder;
  const auto file = folder / "prefs.db";
  WriteInChildThenGetKilled(file);

  PreferenceStore store(file);
  EXPECT_EQ(store.GetInt("GameUser.Level"), 42);
  EXPECT_EQ(store.GetFloat("UserTrack.payTotal"), 4.99f);
  EXPECT_EQ(store.GetString("GameAdsData.remainAdBuyPropCount"), R"({"StationPlus":2})");
  EXPECT_EQ(store.GetInt("GameBag.props.Money"), 150);
  EXPECT_EQ(store.GetInt("GameBag.props.Energy"), 5);
}

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::ostringstream content;
  content << stream.rdbuf();
  return content.str();
}

void CreateForeignDatabase(const std::filesystem::path& file) {
  sqlite3* connection = nullptr;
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
    const std::string original = ReadFile(file);

    ScopedLogCapture capture;
    {
      PreferenceStore store(file);
      EXPECT_TRUE(store.IsPersistent());
      EXPECT_TRUE(
          capture.Contains(LogLevel::Warning, "moved aside to " + (folder / "prefs.db.corrupt").string()));
      store.SetInt("GameUser.Level", 3);
    }
    EXPECT_TRUE(ReadFile(folder / "prefs.db.corrupt") == original)
        << "the aside copy differs from the damaged file";
    PreferenceStore reopened(file);
    EXPECT_EQ(reopened.GetInt("GameUser.Level"), 3);
  }
}

TEST(PreferenceStoreFileTest, EarlierAsideCopiesAreKept) {
  testing::ScopedTempFolder folder;
  const auto file = folder / "prefs.db";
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
  PreferenceStore store(folder / "not-a-folder" / "prefs.db");
  EXPECT_FALSE(store.IsPersistent());
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "values are kept in memory only"));
  store.SetInt("GameUser.Level", 2);
  EXPECT_EQ(store.GetInt("GameUser.Level"), 2);
}

}  // namespace
}  // namespace platform
