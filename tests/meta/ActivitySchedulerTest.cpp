/*
 * Drives the activity scheduler with clocks set by hand and checks the state bits it stores.
 * ParseAt exercises the time formats on their own; the fixture instead loads small JSON tables,
 * builds the manager around one FakeActivity registered as the season pass, then moves that fake's
 * clock and asks for a refresh. Results are read from the pass record in DB, not from what the
 * refresh returns. LoadTables has to run before Build, and Build before RefreshAt.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/ConfigManager.h"
#include "framework/EventListener.h"
#include "framework/MemoryTextAssetSource.h"
#include "framework/PrefsStorageManager.h"
#include "framework/SingletonRegistry.h"
#include "framework/TimeTool.h"
#include "meta/activity/ActivityCalendar.h"
#include "meta/activity/ActivityManager.h"
#include "meta/activity/TimeFormats.h"
#include "platform/core/Log.h"
#include "platform/storage/PreferenceStore.h"
#include "playerdata/ActivityCenter.h"
#include "playerdata/DB.h"
#include "playerdata/GameUser.h"

namespace escape {
namespace {

// Takes fourteen digits, year first: "20260105100000" is 10:00:00 on 5 January 2026.
DateTime Local(const std::string& text) {
  return TimeTool::ParseFull(text, true);
}

// An activity whose clock, synchronisation and end the test sets.
class FakeActivity final : public ActivityBase {
 public:
  std::pair<bool, DateTime> GetNowTime() override { return {synchronised, now}; }
  bool ActivityEnded() override { return ended; }
  // Keeps the score of the record handed over, so a test can tell which issue came before. The
  // downcast holds because Build registers this fake as HomeBattlePass, whose record is a
  // BattlePassData.
  void OnEnterNewIssue(const ActivityData& last) override {
    entered_after.push_back(static_cast<const BattlePassData&>(last).Score);
  }
  void OnAnotherDay() override { ++other_days; }

  // When false, GetNowTime still returns now but flags it as unusable, as before a server time has
  // arrived.
  bool synchronised = true;
  bool ended = false;
  DateTime now;
  std::vector<int> entered_after;
  int other_days = 0;
};

struct Clock final : ITime {
  std::pair<bool, DateTime> GetNowTime() override { return {synchronised, now}; }
  bool synchronised = true;
  DateTime now;
};

// Parses config as seen at the local time now. The clock lives only for this call; with sync false
// it reports that same time as not synchronised.
TimeData ParseAt(const IParseTime& format, const CfgActivityDateTime& config, const std::string& now,
                 bool sync = true) {
  Clock clock;
  clock.now = Local(now);
  clock.synchronised = sync;
  return format.Parse(clock, config);
}

TEST(ActivityTimeFormatTest, WeeklyWindowsCountSundayAsTheEndOfTheWeek) {
  CfgActivityDateTime config;
  config.Duration = 7 * 86400;
  // The 5th plus seven days gives an end at midnight on the 12th, so noon on Sunday the 11th is
  // still inside. Were Sunday the first day of a week, the start would come out as the 12th.
  config.Weeks = {1};
  // 2026-01-11 is a Sunday: the window began on Monday the 5th.
  TimeData data = ParseAt(TimeFormatThree(), config, "20260111120000");
  EXPECT_TRUE(data.IsMeetTimeRange);
  EXPECT_EQ(TimeTool::ToStringFull(data.StartTime), "20260105000000");
  EXPECT_EQ(TimeTool::ToStringFull(data.EndTime), "20260112000000");
  EXPECT_EQ(data.DayOfYear, 11);

  // Day 0 is Sunday. Seen from Wednesday the 7th, the window is the one that began on the Sunday
  // before, the 4th, not the one to come on the 11th.
  config.Weeks = {0};
  config.Duration = 86400 * 4;
  data = ParseAt(TimeFormatThree(), config, "20260107100000");  // a Wednesday
  EXPECT_EQ(TimeTool::ToStringFull(data.StartTime), "20260104000000");

  // Wednesday from 18:00 for one hour: 10:00 on the 7th is too early, 18:30 is inside. The same
  // config object is reused, so values set above stay unless they are overwritten here.
  config.Weeks = {3};
  config.Hour = 18;
  config.Duration = 3600;
  EXPECT_FALSE(ParseAt(TimeFormatOne(), config, "20260107100000").IsMeetTimeRange);
  data = ParseAt(TimeFormatOne(), config, "20260107183000");
  EXPECT_TRUE(data.IsMeetTimeRange);
  EXPECT_EQ(TimeTool::ToStringFull(data.StartTime), "20260107180000");
  EXPECT_EQ(data.CoolingDuration, 0);

  // The same moment as the match just above, but without a synchronised clock the window does not
  // count as met.
  data = ParseAt(TimeFormatOne(), config, "20260107183000", false);
  EXPECT_FALSE(data.GetTimeSucc);
  EXPECT_FALSE(data.IsMeetTimeRange);
}

// One period is 86400 + 3600 = 90000 seconds. The window of the 5th closes at midnight, cooling
// lasts until 01:00 on the 6th, and the next window starts at exactly that second.
TEST(ActivityTimeFormatTest, CyclicWindowsRepeatEveryDurationPlusCooling) {
  CfgActivityDateTime config;
  config.FirstStartTime = "20260105000000";
  config.Duration = 86400;
  config.CoolingTime = 3600;
  const struct {
    const char* now;
    const char* start;
    bool met;
  } cases[] = {{"20260101000000", "20260105000000", false},
               {"20260105120000", "20260105000000", true},
               {"20260106003000", "20260105000000", false},
               {"20260106010000", "20260106010000", true}};
  for (const auto& row : cases) {
    const TimeData data = ParseAt(TimeFormatTwo(), config, row.now);
    EXPECT_EQ(TimeTool::ToStringFull(data.StartTime), row.start) << row.now;
    EXPECT_EQ(data.IsMeetTimeRange, row.met) << row.now;
    EXPECT_EQ(ActivityCalendar::SecondsBetween(data.StartTime, data.CoolingEndTime), 90000) << row.now;
  }
  config.CoolingTime = -5;
  EXPECT_EQ(ParseAt(TimeFormatTwo(), config, "20260106000000").CoolingDuration, 0)
      << "negative cooling is none";
}

class ActivitySchedulerTest : public ::testing::Test {
 protected:
  // The in-memory store is bound before DB::InitData runs. Level 20 lies above the default unlock
  // level of 10, so the pass opens unless a test lowers the level before Build.
  ActivitySchedulerTest() {
    PrefsStorageManager::Bind(store_);
    DB::InitData();
    DB::GameUser().SetLevel(20);
  }
  // This body runs before the members are destroyed, so the singletons and the storage binding are
  // let go while activity_ and store_ still exist.
  ~ActivitySchedulerTest() override {
    SingletonRegistry::ResetAll();
    ConfigManager::Reset();
    PrefsStorageManager::Unbind();
  }

  // One group of the season pass on a cyclic schedule of one day and an hour of cooling.
  void LoadTables(int is_open = 1, int unlock_level = 10,
                  const std::string& central = R"({"1": {"ActivityIds": [1], "TimeId": 1}})") {
    // Time entry 1 opens at midnight on 5 January for 86400 seconds and then cools for 3600, which
    // gives windows from the 5th at 00:00, the 6th at 01:00, and so on. The preview level is fixed
    // at 5.
    auto source = std::make_shared<MemoryTextAssetSource>();
    source->Put("gameconfig/json", "CfgActivityCentral", central);
    source->Put("gameconfig/json", "CfgActivityDateTime",
                R"({"1": {"Id": 1, "TimeType": 2, "FirstStartTime": "20260105000000", "Weeks": [], "Hour": 0,
                          "Duration": 86400, "CoolingTime": 3600, "Notes": ""}})");
    source->Put("gameconfig/json", "CfgActivityInformation",
                R"({"1": {"Id": 1, "ActivityNameLanguageKey": "", "IsOpen": )" + std::to_string(is_open) +
                    R"(, "PreviewUnlockLevel": 5, "UnlockLevel": )" + std::to_string(unlock_level) +
                    R"(, "Notes": ""}})");
    ConfigManager::SetTextSource(source);
    // The source holds just three tables, so the log is captured while Initialized runs.
    const platform::ScopedLogCapture missing_tables;
    ConfigManager::Initialized();
  }

  // Sets the clock first, because InitData already evaluates the schedule: tests read a finished
  // state straight after Build. activity_ is passed for both arguments, so a test steers activity
  // and time through one object.
  void Build(const std::string& now) {
    activity_.now = Local(now);
    auto& manager = ActivityManager::Instance();
    manager.SetActivities({{ActivityType::HomeBattlePass, ActivityAndTime::Create(activity_, activity_)}});
    manager.InitData();
  }
  // A reader's refresh, as the home page makes it.
  const BattlePassData& RefreshAt(const std::string& now) {
    activity_.now = Local(now);
    activity_.GetData<BattlePassData>(true);
    return Pass();
  }
  static const BattlePassData& Pass() { return DB::ActivityCenter().HomeBattlePass(); }

  platform::PreferenceStore store_ = platform::PreferenceStore::InMemory();
  FakeActivity activity_;
};

// The states are sums of bits: Activated 1, Start 2, Preview 4, Ending 8 and Ended 16. A running
// issue is therefore 3, an ending one 1 + 8 = 9 and a cooling one 1 + 16 = 17.
TEST_F(ActivitySchedulerTest, AnIssueRunsThroughEndingAndCoolingIntoTheNext) {
  LoadTables();
  Build("20260105100000");
  EXPECT_EQ(Pass().State, 3) << "Activated + Start";
  EXPECT_EQ(Pass().Issues, "20260105000000_20260106000000");
  EXPECT_EQ(Pass().CoolingEndTime, "20260106010000");
  // Entering the very first issue also calls OnEnterNewIssue, with a record whose score is 0.
  EXPECT_EQ(activity_.entered_after, (std::vector<int>{0}));

  DB::ActivityCenter().ChangeHomeBattlePass([](BattlePassData& pass) { pass.Score = 55; });
  EXPECT_EQ(RefreshAt("20260106003000").State, 9) << "past the window: Ending";
  EXPECT_TRUE(Pass().IsLastActivated);
  EXPECT_EQ(RefreshAt("20260106003100").State, 9) << "Ending holds until the activity confirms its end";
  activity_.ended = true;
  EXPECT_EQ(RefreshAt("20260106003200").State, 17) << "Ended, cooling";
  // Cleared before the clock reaches 01:00, so that the issue starting there is not taken as ended
  // at once.
  activity_.ended = false;
  const BattlePassData& next = RefreshAt("20260106010000");
  EXPECT_EQ(next.State, 3);
  EXPECT_EQ(next.Issues, "20260106010000_20260107010000");
  EXPECT_EQ(next.Score, 0) << "a new issue starts from a fresh record";
  EXPECT_EQ(activity_.entered_after, (std::vector<int>{0, 55}))
      << "the previous issue's whole record is handed on";
}

TEST_F(ActivitySchedulerTest, DayChangesAndPreviewFollowTheRefreshes) {
  // Level 6 lies between the preview level 5 and the unlock level 10. Preview comes on top of the
  // running bits: 1 + 2 + 4 = 7. Reaching level 10 exactly is enough to drop it.
  DB::GameUser().SetLevel(6);
  LoadTables();
  Build("20260105100000");
  EXPECT_EQ(Pass().State, 7) << "below the unlock level: Preview";
  DB::GameUser().SetLevel(10);
  EXPECT_EQ(RefreshAt("20260105110000").State, 3);
  EXPECT_EQ(activity_.other_days, 0);
  DB::GameUser().SetLevel(10);
  RefreshAt("20260106000500");
  EXPECT_EQ(Pass().State, 9) << "the window of the 5th has closed";
}

TEST_F(ActivitySchedulerTest, AnEarlyEndRestartsTheCoolingAndTheSameIssueIsNeverEnteredTwice) {
  LoadTables();
  Build("20260105100000");
  activity_.ended = true;
  // Ended inside the window: cooling restarts from now, and as now lies before the window's end the activity
  // retires at once and is activated again, without entering the issue it has had.
  EXPECT_EQ(RefreshAt("20260105120000").State, 1);
  // One hour of cooling counted from noon, in place of the 01:00 on the 6th that the window itself
  // would give.
  EXPECT_EQ(Pass().CoolingEndTime, "20260105130000");
  activity_.ended = false;
  // Cooling is over at 15:00, yet the window of the 5th is still the current one. Its issue was
  // already entered, so the state stays at Activated without Start.
  EXPECT_EQ(RefreshAt("20260105150000").State, 1);
  EXPECT_EQ(activity_.entered_after.size(), 1u);
  EXPECT_EQ(RefreshAt("20260106020000").State, 3) << "the next window is a new issue";
}

TEST_F(ActivitySchedulerTest, AnUnsynchronisedClockChangesNothingThatNeedsTheTime) {
  LoadTables();
  activity_.synchronised = false;
  Build("20260105100000");
  EXPECT_EQ(Pass().State, 1) << "activated, waiting for the clock";
  activity_.synchronised = true;
  EXPECT_EQ(RefreshAt("20260105100000").State, 3);
  // The 7th lies well past the window, so a synchronised refresh would leave state 3; without the
  // clock the stored state is kept.
  activity_.synchronised = false;
  EXPECT_EQ(RefreshAt("20260107100000").State, 3) << "no Ending without the clock";
}

TEST_F(ActivitySchedulerTest, AClosedActivityRetiresAndStateChangesAreCheckedAndStoredAsTheyShould) {
  LoadTables();
  Build("20260105100000");
  ActivityService& service = *activity_.Service();
  // Setting a state replaces the earlier bits, and Ending and Ended are stored together with the
  // Activated bit. Ended stands last because the checks below start from its 17.
  const struct {
    ActivityState state;
    int stored;
  } cases[] = {{ActivityState::Ending, 9},
               {ActivityState::None, 0},
               {ActivityState::Activated, 1},
               {ActivityState::Ended, 17}};
  for (const auto& row : cases) {
    service.SetActivityState(static_cast<int>(row.state), true);
    EXPECT_EQ(Pass().State, row.stored);
  }
  platform::ScopedLogCapture log;
  // Adding 4 (Preview) and removing 16 (Ended) are both refused with a log entry, and adding 0
  // changes nothing, so 17 remains. Bit 64 is accepted: 17 + 64 = 81.
  service.AddActivityState(4, true, true);
  service.AddActivityState(0, true, false);
  service.RemoveActivityState(16, true, true);
  EXPECT_EQ(Pass().State, 17);
  EXPECT_TRUE(log.Contains("add activity state error: Type:HomeBattlePass  State:4"));
  EXPECT_TRUE(log.Contains("remove activity state error: Type:HomeBattlePass  State:16"));
  service.AddActivityState(64, true, true);
  EXPECT_EQ(Pass().State, 81) << "a state of the activity's own";

  // A second start within one test: the singletons go first, then player data, tables and manager
  // are set up again, this time with IsOpen 0.
  SingletonRegistry::ResetAll();
  DB::InitData();
  LoadTables(0);
  Build("20260105100000");
  EXPECT_EQ(Pass().State, 0) << "not open: never activated";
}

TEST_F(ActivitySchedulerTest, AGroupNamingAnActivityWithoutStorageIsNeverBuilt) {
  // Group 1 lists activity 2 beside activity 1 and is dropped as a whole, not built with the one
  // it could use. Group 2 holds activity 1 alone and shows that the activity itself is not the
  // obstacle.
  LoadTables(1, 10, R"({"1": {"ActivityIds": [1, 2], "TimeId": 1}, "2": {"ActivityIds": [1], "TimeId": 1}})");
  Build("20260105100000");
  EXPECT_EQ(ActivityManager::Instance().GetGroup(1), nullptr);
  EXPECT_NE(ActivityManager::Instance().GetGroup(2), nullptr);
  platform::ScopedLogCapture log;
  EXPECT_EQ(ActivityManager::Instance().GetData(ActivityType::WinStreakRank), nullptr);
  EXPECT_TRUE(log.Contains("get activity data error, type = WinStreakRank"));
}

TEST_F(ActivitySchedulerTest, RemainingTimeCountsFromTheLaterOfNowAndTheStart) {
  LoadTables();
  Build("20260105100000");
  // From 10:00 to the window's end at midnight is 14 hours. On the 7th the end has passed, and the
  // result stops at 0 instead of turning negative.
  EXPECT_EQ(activity_.GetRemainingTime(), 14 * 3600);
  activity_.now = Local("20260107000000");
  EXPECT_EQ(activity_.GetRemainingTime(), 0);
  EXPECT_EQ(ActivityBase::GetTimeStamp(Local("19700101000100")), 60);
}

}  // namespace
}  // namespace escape
