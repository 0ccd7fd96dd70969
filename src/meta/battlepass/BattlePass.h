#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "adsanalytics/AdsAnalyticsTypes.h"
#include "framework/ActivityConfigRecords.h"
#include "framework/BattlePassData.h"
#include "framework/BattlePassType.h"
#include "framework/CfgBattlePass.h"
#include "framework/IEventSender.h"
#include "meta/IBattlePassPurchase.h"
#include "meta/IBattlePassState.h"
#include "meta/activity/ActivityBase.h"
#include "meta/battlepass/BattlePassRewardInfo.h"

namespace escape {

class DialogBase;
class TrackEvent;

// A season pass: the reward track of the current issue, the score that won levels add, the levels reached and
// the free and paid rewards claimed, the pass offer, and which of its screens opens by itself. Every change
// of its data is stored at once. A claim is granted once: its mark and its grant are stored together.
class BattlePass : public ActivityBase,
                   public IEventSender,
                   public IBattlePassPurchase,
                   public IBattlePassState {
 public:
  // The pass of the type; null for any type but Home.
  static BattlePass* GetBattlePass(BattlePassType type);
  // After a won level of that difficulty (Normal 0, Hard 1, BloodyHard 2).
  static void LevelVictory(int hard);
  // Analytics of the pass; null sends nothing. Not owned.
  static void SetTrack(TrackEvent* track) { track_ = track; }
  // Seconds of one level step of a progress bar running up delta levels: 0.5, or max_total shared out.
  static float ProgressStepSeconds(int delta, float max_total);
  // Rewards summed by prop type, in the order each type first appears.
  static std::vector<RewardData> MergeByType(const std::vector<RewardData>& rewards);

  virtual escape::BattlePassType BattlePassType() const = 0;
  // Opens the screen that is due (or, on a tap, the one the tap asks for) and answers it; null when none.
  virtual DialogBase* TryAutoPop(bool is_click) = 0;
  // The "Gem_Pass_Click" and "Gem_Pass_Buy" events of a buy button of that type.
  void TrackClick(const char* type);
  void TrackBuy(const char* type);

  // Null while no group schedules the pass.
  const BattlePassData* GetSelfData();
  const BattlePassData* GetSelfDataWithRefresh();
  int Level();
  int Score();
  bool IsBought();
  bool IsGuided();
  bool IsGotLastReward();
  int MaxLevel() const;
  bool IsActivityOpen() { return IsStartedState(false); }
  bool IsOpenAndBought() const override;
  bool IsPreview() { return IsHasActivityState(ActivityState::Preview, false); }
  bool IsEnding() { return IsHasActivityState(ActivityState::Ending, false); }
  // This pass type's attribute row; a default row (logged) when the table has none.
  const escape::CfgBattlePassAttr& CfgBattlePassAttr() const;
  // The rows of the issue in use sorted by Level, position p being level p; the first configured issue's
  // rows when that issue has none. Read from the tables each time, so a configuration reload is seen.
  std::vector<const CfgBattlePass*> GetRewardList() const;
  // The score needed to reach the level from the one below; at MaxLevel or beyond, that of the top level.
  int GetLevelScore(int level) const;
  BattlePassRewardInfo GetAllCanGetReward();
  bool IsLevelUp() const { return is_level_up_; }
  void ClearLevelUp() { is_level_up_ = false; }

  void AddScore(int score);
  // One cell; a cell claimed before is not granted again.
  void GetLevelReward(const CfgBattlePass& config, bool is_paid);
  // Every cell of the list at once, shown as one merged list.
  void GetAllReward(const BattlePassRewardInfo& reward_info);
  // A taken pass offer; false when the store entry is not this pass's offer or no issue is running.
  bool BuySuccess(const StoreData& store_data, std::string_view dill_id) override;
  void BoughtBattlePass();
  void StartGuide();
  void SetEndPop();
  void ClearScoreAnimInHome();
  void ClearScoreAnimInPanel();

  void OnEnterNewIssue(const ActivityData& last_issue_data) override;
  void OnAnotherDay() override;
  // The server-synchronised clock in local time; the device clock, unsynchronised, until it has synced.
  std::pair<bool, DateTime> GetNowTime() override;
  // A clock for tests and tools instead of the server's; null restores it. Not owned.
  static void SetClock(ITime* clock) { clock_ = clock; }

 protected:
  BattlePass() = default;
  ~BattlePass() override = default;

  BattlePassData* EditData();

 private:
  bool HasClaimed(const BattlePassData& data, int level, bool is_paid) const;
  // Marks the cell claimed; false when it was already.
  bool MarkClaimed(BattlePassData& data, int level, bool is_paid);
  bool HasIssue(int issue) const;
  void TrackReward(int level, bool is_paid);
  void TrackOpen();
  PassTrackInfo TrackInfo();

  bool is_level_up_ = false;
  inline static TrackEvent* track_ = nullptr;
  inline static ITime* clock_ = nullptr;
};

}  // namespace escape
