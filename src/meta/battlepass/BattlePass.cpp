/*
 * Keeps the progress of a battle pass in its activity record: wins add score, score raises the
 * level, and reached levels make free and paid rewards claimable. GetRewardList supplies the rows
 * of the current issue sorted by level, and several methods use a level as a position in that
 * list, so the levels must run from 0 without gaps. Changes are made through EditData and stored
 * with SaveData. Claims are marked and granted inside one transaction; dialogs, tracking and
 * events follow after it.
 */
#include "meta/battlepass/BattlePass.h"

#include <algorithm>
#include <map>

#include "adsanalytics/track/TrackEvent.h"
#include "framework/ConfigManager.h"
#include "framework/EventSender.h"
#include "framework/RewardSource.h"
#include "framework/TimeTool.h"
#include "framework/ui/UILayerEnum.h"
#include "meta/RewardManager.h"
#include "meta/StoreData.h"
#include "meta/battlepass/BattlePassEvents.h"
#include "meta/battlepass/BattlePassGuideManager.h"
#include "meta/battlepass/HomeBattlePass.h"
#include "platform/core/Log.h"
#include "playerdata/ActivityCenter.h"
#include "playerdata/DB.h"
#include "playerdata/DBTransaction.h"
#include "playerdata/PropType.h"
#include "playerdata/ServerDateTime.h"

namespace escape {
namespace {

// Handed out by reference when the table has no row for the pass, so it must outlive the call.
const CfgBattlePassAttr kNoAttr{};

bool Contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

BattlePass* BattlePass::GetBattlePass(escape::BattlePassType type) {
  return type == escape::BattlePassType::Home ? &HomeBattlePass::Instance() : nullptr;
}

// The difficulty is a position in LevelGotExp; one outside the list is logged and adds no score.
void BattlePass::LevelVictory(int hard) {
  BattlePass& pass = HomeBattlePass::Instance();
  const std::vector<int>& exp = pass.CfgBattlePassAttr().LevelGotExp;
  if (hard < 0 || hard >= static_cast<int>(exp.size())) {
    platform::Log::Error("BattlePass: no LevelGotExp for difficulty ", hard, "; no score added");
    return;
  }
  pass.AddScore(exp[static_cast<std::size_t>(hard)]);
}

// A step takes half a second unless the total would pass max_total. With 4 steps and a limit of 1
// second, 2 seconds shrink to 1 and each step gets 0.25. A delta of 0 or less never reaches the
// division.
float BattlePass::ProgressStepSeconds(int delta, float max_total) {
  constexpr float kStep = 0.5f;
  return delta <= 0 ? kStep
                    : std::min(kStep * static_cast<float>(delta), max_total) / static_cast<float>(delta);
}

// The first entry of an Id keeps its place and collects the counts: (1, 5), (2, 1), (1, 3) becomes
// (1, 8), (2, 1).
std::vector<RewardData> BattlePass::MergeByType(const std::vector<RewardData>& rewards) {
  std::vector<RewardData> merged;
  for (const RewardData& reward : rewards) {
    const auto same = std::find_if(merged.begin(), merged.end(),
                                   [&](const RewardData& other) { return other.Id == reward.Id; });
    if (same == merged.end()) {
      merged.push_back(reward);
    } else {
      same->Count += reward.Count;
    }
  }
  return merged;
}

const BattlePassData* BattlePass::GetSelfData() {
  return GetData<BattlePassData>(false);
}

const BattlePassData* BattlePass::GetSelfDataWithRefresh() {
  return GetData<BattlePassData>(true);
}

BattlePassData* BattlePass::EditData() {
  return GetData<BattlePassData>(false);
}

int BattlePass::Level() {
  const BattlePassData* data = GetSelfData();
  return data == nullptr ? 0 : data->Level;
}

int BattlePass::Score() {
  const BattlePassData* data = GetSelfData();
  return data == nullptr ? 0 : data->Score;
}

bool BattlePass::IsBought() {
  const BattlePassData* data = GetSelfData();
  return data != nullptr && data->IsBought;
}

bool BattlePass::IsGuided() {
  const BattlePassData* data = GetSelfData();
  return data != nullptr && data->IsGuided;
}

bool BattlePass::IsGotLastReward() {
  const BattlePassData* data = GetSelfData();
  return data != nullptr && data->IsGotLastReward;
}

bool BattlePass::IsOpenAndBought() const {
  // The state query reads the stored record; it changes nothing.
  auto& self = const_cast<BattlePass&>(*this);
  return self.IsActivityOpen() && self.IsBought();
}

// The last row is not a level to reach but holds the final reward. With rows 0 to 31 the top level
// is 30.
int BattlePass::MaxLevel() const {
  const std::vector<const CfgBattlePass*> rows = GetRewardList();
  return rows.empty() ? 0 : rows.back()->Level - 1;
}

const CfgBattlePassAttr& BattlePass::CfgBattlePassAttr() const {
  if (const escape::CfgBattlePassAttr* attr =
          ConfigManager::CfgBattlePassAttr().Find(static_cast<int>(BattlePassType()))) {
    return *attr;
  }
  return kNoAttr;
}

std::vector<const CfgBattlePass*> BattlePass::GetRewardList() const {
  std::vector<int> issues;
  std::map<int, std::vector<const CfgBattlePass*>> by_issue;
  for (const CfgBattlePass& row : ConfigManager::CfgBattlePass()) {
    if (row.Type != static_cast<int>(BattlePassType())) {
      continue;
    }
    if (!by_issue.contains(row.Issue)) {
      issues.push_back(row.Issue);
    }
    by_issue[row.Issue].push_back(&row);
  }
  if (issues.empty()) {
    return {};
  }
  auto& self = const_cast<BattlePass&>(*this);
  const BattlePassData* data = self.GetSelfData();
  // A missing record is looked up as issue 0. An issue without rows falls back to the one that
  // comes first in the table.
  const auto found = by_issue.find(data == nullptr ? 0 : data->IssueIndex);
  std::vector<const CfgBattlePass*> rows = found == by_issue.end() ? by_issue[issues.front()] : found->second;
  // Callers index this list by level and take its last row as the final reward, so the order of
  // the table itself cannot be relied on.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const CfgBattlePass* a, const CfgBattlePass* b) { return a->Level < b->Level; });
  return rows;
}

bool BattlePass::HasIssue(int issue) const {
  const auto& rows = ConfigManager::CfgBattlePass();
  return std::any_of(rows.begin(), rows.end(), [&](const CfgBattlePass& row) {
    return row.Type == static_cast<int>(BattlePassType()) && row.Issue == issue;
  });
}

// The answer stays within the rows before the final one: with rows 0 to 31, a level of 30 or more
// gives row 30 and a negative one row 0.
int BattlePass::GetLevelScore(int level) const {
  const std::vector<const CfgBattlePass*> rows = GetRewardList();
  if (rows.size() < 2) {
    return 0;
  }
  const int top = static_cast<int>(rows.size()) - 2;
  const int position = level >= MaxLevel() ? top : std::clamp(level, 0, top);
  return rows[static_cast<std::size_t>(position)]->Score;
}

void BattlePass::AddScore(int score) {
  BattlePassData* data = EditData();
  const int max_level = MaxLevel();
  if (score <= 0 || data == nullptr || !IsStartedState(false) || data->Level >= max_level) {
    return;
  }
  // The starting point is noted only while no animation is pending, so two wins before the panel
  // plays it show one run from where the first began. Home and panel have separate counters
  // because each is cleared on its own.
  if (data->ScoreAnimInPanel == 0) {
    data->BeforeLevelInPanel = data->Level;
    data->BeforeScoreInPanel = data->Score;
  }
  if (data->ScoreAnimInHome == 0) {
    data->BeforeLevelInHome = data->Level;
    data->BeforeScoreInHome = data->Score;
  }
  data->Score += score;
  data->ScoreAnimInHome += score;
  data->ScoreAnimInPanel += score;
  const std::vector<const CfgBattlePass*> rows = GetRewardList();
  // Each level is paid for with the Score of the next row. From level 2 with 130 points and rows
  // 3, 4 and 5 costing 50, 60 and 70, the pass reaches level 4 and keeps 20.
  for (auto next = static_cast<std::size_t>(data->Level + 1);
       next < rows.size() && data->Score >= rows[next]->Score;
       next = static_cast<std::size_t>(data->Level + 1)) {
    data->Level += 1;
    data->Score -= rows[next]->Score;
    is_level_up_ = true;
    // At the top level any surplus is dropped and the score is set to the value GetLevelScore
    // gives there; the check at the start then refuses further score.
    if (data->Level == max_level) {
      data->Score = rows[static_cast<std::size_t>(data->Level)]->Score;
      break;
    }
  }
  SaveData();
}

BattlePassRewardInfo BattlePass::GetAllCanGetReward() {
  BattlePassRewardInfo info;
  const BattlePassData* data = GetSelfData();
  // Ending counts as well, so rewards already reached can still be claimed while the activity
  // waits to end.
  if (data == nullptr || !IsAnyActivityState(false, {ActivityState::Start, ActivityState::Ending})) {
    return info;
  }
  const std::vector<const CfgBattlePass*> rows = GetRewardList();
  for (const CfgBattlePass* row : rows) {
    if (row->Level > data->Level) {
      continue;
    }
    if (!Contains(data->FreeGotRewards, row->Level)) {
      info.Add(row->FreeReward(), row->Level, false);
    }
    if (data->IsBought && !Contains(data->PaidGotRewards, row->Level)) {
      info.Add(row->PaidReward(), row->Level, true);
    }
  }
  // The loop does not reach the final row, since AddScore stops at MaxLevel. Its paid reward is
  // offered here as level MaxLevel() + 1, the number by which HasClaimed and MarkClaimed recognise
  // it.
  if (!rows.empty() && data->Level == MaxLevel() && data->IsBought && !data->IsGotLastReward) {
    info.Add(rows.back()->PaidReward(), MaxLevel() + 1, true);
  }
  return info;
}

bool BattlePass::HasClaimed(const BattlePassData& data, int level, bool is_paid) const {
  if (is_paid && level == MaxLevel() + 1) {
    return data.IsGotLastReward;
  }
  return Contains(is_paid ? data.PaidGotRewards : data.FreeGotRewards, level);
}

// False means the claim was already there and nothing changed. The mark is made on the record in
// memory; the caller stores it.
bool BattlePass::MarkClaimed(BattlePassData& data, int level, bool is_paid) {
  if (HasClaimed(data, level, is_paid)) {
    return false;
  }
  if (is_paid && level == MaxLevel() + 1) {
    data.IsGotLastReward = true;
  } else {
    (is_paid ? data.PaidGotRewards : data.FreeGotRewards).push_back(level);
  }
  return true;
}

void BattlePass::GetLevelReward(const CfgBattlePass& config, bool is_paid) {
  BattlePassData* data = EditData();
  if (data == nullptr) {
    return;
  }
  const std::vector<RewardData>& rewards = is_paid ? config.PaidReward() : config.FreeReward();
  {
    // The mark and the grant are stored as one, so a claim is never granted twice nor lost.
    DBTransaction transaction;
    if (!MarkClaimed(*data, config.Level, is_paid)) {
      platform::Log::Info("BattlePass: level ", config.Level, is_paid ? " paid" : " free",
                          " reward was claimed before");
      return;
    }
    data->IsGuided = true;
    SaveData();
    RewardManager::Instance().GetRewardsByRewardData(rewards, "", RewardSource::SnipPass, true);
  }
  if (!rewards.empty()) {
    TrackReward(config.Level, is_paid);
    const escape::BattlePassType type = BattlePassType();
    // The callback holds the type by value and not the pass, so it does not depend on this object
    // when it runs.
    RewardManager::Instance().ShowRewardDialog(rewards, RewardSource::SnipPass, PopupLayer2, [type](bool) {
      BattlePassGuideManager& guide = BattlePassGuideManager::Instance();
      if (guide.GuideStage() == GuidType::GetFreeReward) {
        guide.SetGuideStage(type, GuidType::ShowProgress);
      }
    });
  }
  EventSender::ScheduleEvent<BattlePassGotRewardEvent>(this, BattlePassType());
}

// The list may be out of date by now, so entries are checked again and their rewards are read from
// the rows, not from reward_info. Just the levels marked in this call are granted and tracked.
void BattlePass::GetAllReward(const BattlePassRewardInfo& reward_info) {
  BattlePassData* data = EditData();
  if (data == nullptr || reward_info.RewardData.empty()) {
    return;
  }
  const std::vector<const CfgBattlePass*> rows = GetRewardList();
  std::vector<RewardData> rewards;
  std::vector<std::pair<int, bool>> claimed;
  {
    DBTransaction transaction;
    for (std::size_t i = 0; i < reward_info.LevelList.size() && i < reward_info.IsPaidList.size(); ++i) {
      const int level = reward_info.LevelList[i];
      const bool is_paid = reward_info.IsPaidList[i];
      const auto position = static_cast<std::size_t>(level);
      // The range is tested before MarkClaimed, because that call changes the record and the row
      // is read right after it.
      if (level < 0 || position >= rows.size() || !MarkClaimed(*data, level, is_paid)) {
        continue;
      }
      const std::vector<RewardData>& row_rewards =
          is_paid ? rows[position]->PaidReward() : rows[position]->FreeReward();
      rewards.insert(rewards.end(), row_rewards.begin(), row_rewards.end());
      claimed.emplace_back(level, is_paid);
    }
    if (claimed.empty()) {
      return;
    }
    SaveData();
    rewards = MergeByType(rewards);
    RewardManager::Instance().GetRewardsByRewardData(rewards, "", RewardSource::SnipPass, true);
  }
  RewardManager::Instance().ShowRewardDialog(rewards, RewardSource::SnipPass, PopupLayer2, {});
  for (const auto& [level, is_paid] : claimed) {
    TrackReward(level, is_paid);
  }
  EventSender::ScheduleEvent<BattlePassGotAllRewardEvent>(this, BattlePassType());
}

// True means the order is settled, which includes a pass bought before. False means it is for
// another product or found no running issue; the product is compared first, so other orders cause
// no log line.
bool BattlePass::BuySuccess(const StoreData& store_data, std::string_view dill_id) {
  if (store_data.Stores().Id != CfgBattlePassAttr().PurchaseId) {
    return false;
  }
  if (GetSelfData() == nullptr || !IsAnyActivityState(false, {ActivityState::Start, ActivityState::Ending})) {
    platform::Log::Error("BattlePass: order ", dill_id, " arrived while no issue runs; it stays owed");
    return false;
  }
  if (IsBought()) {
    platform::Log::Info("BattlePass: order ", dill_id, " for a pass already bought; nothing more");
    return true;
  }
  BoughtBattlePass();
  return true;
}

// The purchase is stored first, then the paid reward of the first row is claimed at once.
// GetLevelReward shows its own dialog for that reward, and the one for the pass follows.
void BattlePass::BoughtBattlePass() {
  BattlePassData* data = EditData();
  if (data == nullptr) {
    return;
  }
  data->IsBought = true;
  SaveData();
  const std::vector<const CfgBattlePass*> rows = GetRewardList();
  if (!rows.empty()) {
    GetLevelReward(*rows.front(), true);
  }
  RewardManager::Instance().ShowRewardDialog({{static_cast<int>(PropType::HomeBattlePass), 1}},
                                             RewardSource::SnipPass, PopupLayer2, {});
  EventSender::ScheduleEvent<BattlePassBoughtEv>(this);
}

void BattlePass::StartGuide() {
  if (BattlePassData* data = EditData()) {
    data->IsGuided = true;
    SaveData();
  }
}

void BattlePass::SetEndPop() {
  if (BattlePassData* data = EditData()) {
    data->IsEndPop = true;
    SaveData();
  }
}

void BattlePass::ClearScoreAnimInHome() {
  if (BattlePassData* data = EditData()) {
    data->ScoreAnimInHome = 0;
    SaveData();
  }
}

void BattlePass::ClearScoreAnimInPanel() {
  if (BattlePassData* data = EditData()) {
    data->ScoreAnimInPanel = 0;
    SaveData();
  }
}

// Moves to the next issue and wraps to 1 after the last: with issues 1 to 3, index 3 leads to 1,
// and so does 0. IsGuided is carried over because the record was cleared. EnterNewIssue has saved
// before this call, so the changes need a save of their own.
void BattlePass::OnEnterNewIssue(const ActivityData& last_issue_data) {
  BattlePassData* data = EditData();
  if (data == nullptr) {
    return;
  }
  const auto& last = static_cast<const BattlePassData&>(last_issue_data);
  data->IssueIndex = HasIssue(last.IssueIndex + 1) ? last.IssueIndex + 1 : 1;
  data->DayPopCount = CfgBattlePassAttr().PopCountDay;
  data->IsGuided = last.IsGuided;
  // The count goes up before TrackOpen, which reports it through TrackInfo.
  DB::ActivityCenter().AddBattlePassOpenCount(BattlePassType());
  TrackOpen();
  SaveData();
}

void BattlePass::OnAnotherDay() {
  if (BattlePassData* data = EditData()) {
    data->DayPopCount = CfgBattlePassAttr().PopCountDay;
    SaveData();
  }
}

// A clock that was set wins over the server time. Without either, the device time comes back with
// false, and the activity service takes no time-based step on it.
std::pair<bool, DateTime> BattlePass::GetNowTime() {
  if (clock_ != nullptr) {
    return clock_->GetNowTime();
  }
  if (ServerDateTime::HasInstance() && ServerDateTime::Instance().IsSynced()) {
    return {true, ServerDateTime::Instance().NetLocalTime()};
  }
  return {false, TimeTool::Now()};
}

// Tracking is optional: without track_ the four tracking methods do nothing.
void BattlePass::TrackReward(int level, bool is_paid) {
  if (track_ != nullptr) {
    track_->Gem_BattlePass_Reward(TrackInfo(), level, is_paid);
  }
}

void BattlePass::TrackOpen() {
  if (track_ != nullptr) {
    track_->Gem_BattlePass_Open(TrackInfo());
  }
}

void BattlePass::TrackClick(const char* type) {
  if (track_ != nullptr) {
    track_->Gem_PassBattle_Click(TrackInfo(), type);
  }
}

void BattlePass::TrackBuy(const char* type) {
  if (track_ != nullptr) {
    track_->Gem_PassBattle_Buy(TrackInfo(), type);
  }
}

PassTrackInfo BattlePass::TrackInfo() {
  const BattlePassData* data = GetSelfData();
  return {DB::ActivityCenter().GetBattlePassOpenCount(BattlePassType()),
          data == nullptr ? 0 : data->IssueIndex, Level(), MaxLevel()};
}

}  // namespace escape
