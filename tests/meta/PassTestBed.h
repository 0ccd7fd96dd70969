#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "MetaTestBed.h"
#include "framework/ContentFolderTextAssetSource.h"
#include "framework/TimeTool.h"
#include "meta/activity/ActivityManager.h"
#include "meta/battlepass/HomeBattlePass.h"
#include "playerdata/ActivityCenter.h"

namespace escape::testing {

// The shipped content with some tables replaced.
class OverlaySource final : public ITextAssetSource {
 public:
  std::optional<std::string> LoadTextAsset(const std::string& package, const std::string& asset) override {
    const auto found = tables.find(package + "/" + asset);
    return found != tables.end() ? std::optional<std::string>(found->second)
                                 : content.LoadTextAsset(package, asset);
  }

  std::map<std::string, std::string> tables;
  ContentFolderTextAssetSource content{ESCAPE_CONTENT_DIR};
};

// The pass's clock, set by the test.
class PassClock final : public ITime {
 public:
  std::pair<bool, DateTime> GetNowTime() override { return {synchronised, now}; }
  void Set(const std::string& local) { now = TimeTool::ParseFull(local, true); }

  bool synchronised = true;
  DateTime now;
};

// The scheduler with the home pass, as the start-up builds it.
inline void StartPassScheduler() {
  BattlePass& pass = HomeBattlePass::Instance();
  ActivityManager::Instance().SetActivities(
      {{ActivityType::HomeBattlePass, ActivityAndTime::Create(pass, pass)}});
  ActivityManager::Instance().InitData();
}

// A track of eleven rows (levels 0 to 10, 10 points each, free 10 coins, paid one StationPlus; the last row's
// paid reward is 100 coins) in issue 1 and three rows in issue 2.
inline std::string ElevenRowTrack() {
  std::string rows = "[";
  for (int level = 0; level <= 10; ++level) {
    rows += R"({"Id": )" + std::to_string(100 + level) + R"(, "Level": )" + std::to_string(level) +
            R"(, "Type": 1, "Issue": 1, "Score": 10, "FreeIcon": "", "PaidIcon": "", "FreeRewardList": ")" +
            (level == 10 ? std::string() : "0:10") + R"(", "PaidRewardList": ")" +
            (level == 10 ? "0:100" : "10:1") + R"("},)";
  }
  for (int level = 0; level <= 2; ++level) {
    rows +=
        R"({"Id": )" + std::to_string(200 + level) + R"(, "Level": )" + std::to_string(level) +
        R"(, "Type": 1, "Issue": 2, "Score": 5, "FreeIcon": "", "PaidIcon": "", "FreeRewardList": "11:1", )"
        R"("PaidRewardList": "12:1"})" +
        (level == 2 ? "" : ",");
  }
  return rows + "]";
}

// 28-day issues from 2026-01-05 with a day of cooling: the tests' dates do not move with the shipped
// schedule.
inline constexpr const char* kPassSchedule =
    R"({"1": {"Id": 1, "TimeType": 2, "FirstStartTime": "20260105000000", "Weeks": [], "Hour": 0, )"
    R"("Duration": 2419200, "CoolingTime": 86400}})";

// A player process with the season pass scheduled on a clock the test moves (kPassSchedule), the pass
// unlocked from level 10 (previewed from 8), and the eleven-row track. The player starts at StartLevel.
class PassTest : public MetaTest {
 protected:
  void SetUp() override {
    MetaTest::SetUp();
    source_ = std::make_shared<OverlaySource>();
    source_->tables["gameconfig/json/CfgBattlePass"] = ElevenRowTrack();
    source_->tables["gameconfig/json/CfgActivityDateTime"] = kPassSchedule;
    LoadTables();
    BattlePass::SetClock(&clock_);
    clock_.Set("20260105100000");
    DB::GameUser().SetLevel(StartLevel());
    StartScheduler();
  }
  virtual int StartLevel() const { return 20; }
  void TearDown() override {
    BattlePass::SetClock(nullptr);
    MetaTest::TearDown();
  }

  void LoadTables() {
    ConfigManager::Reset();
    ConfigManager::SetTextSource(source_);
    ConfigManager::Initialized();
    GameDirectPurchaseRef::Instance().Init();
    GameStoreRef::Instance().Init();
  }
  // A new process on the same records, as the start-up builds the scheduler.
  void RestartPass() {
    Restart();
    LoadTables();
    StartScheduler();
  }
  static void StartScheduler() { StartPassScheduler(); }
  // A refresh at that local time, as the home entrance makes it.
  const BattlePassData& RefreshAt(const std::string& local) {
    clock_.Set(local);
    Pass().GetSelfDataWithRefresh();
    return Data();
  }
  static HomeBattlePass& Pass() { return HomeBattlePass::Instance(); }
  static const BattlePassData& Data() { return DB::ActivityCenter().HomeBattlePass(); }
  static const CfgBattlePass& Row(int level) {
    return *Pass().GetRewardList().at(static_cast<std::size_t>(level));
  }

  std::shared_ptr<OverlaySource> source_;
  PassClock clock_;
};

}  // namespace escape::testing
