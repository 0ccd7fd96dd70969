/*
 * Keeps the counters of the level being played and works out level facts for reports. The event
 * methods write to the player's statistics record, which is fetched anew through DB, while the
 * getters compute from the live level model and give zero or empty results when there is none. The
 * exception is the original colour mix: LevelStart copies the men's colours, so that answer does
 * not depend on the model. Purchases arrive through the event listener and count only while a
 * level is loaded.
 */
#include "levelscene/flow/EscapeDataStatistics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "levelscene/EscapeWorldManager.h"
#include "meta/IAPBuySuccessEvent.h"
#include "playerdata/DB.h"
#include "playerdata/DBStoredRange.h"
#include "playerdata/GameDataStatistics.h"
#include "playerdata/GiftStalls.h"
#include "puzzle/model/EscapeDataManager.h"
#include "puzzle/model/EscapeGoalData.h"
#include "puzzle/model/EscapeMapData.h"
#include "puzzle/model/EscapeStationData.h"
#include "puzzle/model/EscapeTileContent_Man.h"
#include "puzzle/model/EscapeTileContent_NormalHole.h"

namespace escape {
namespace {

constexpr int kListedColourCount = 8;

// Rounds a share to two decimals as the reports do: the percentage in single precision, halves to even.
float RoundedShare(float part, float whole) {
  // For 1 of 3 the percentage 33.33 rounds to 33 and gives 0.33; for 1 of 8 the tie 12.5 goes to
  // 12 and gives 0.12. The caller must rule out a zero whole.
  return std::nearbyint(part / whole * 100.0f) / 100.0f;
}

GameDataStatistics& Record() {
  return DB::GameDataStatistics();
}

}  // namespace

void EscapeDataStatistics::InitData() {
  if (!listening_) {
    _eventListener.AddListen(this, &EscapeDataStatistics::OnBuySuccess);
    listening_ = true;
  }
}

void EscapeDataStatistics::LevelStart(const FinalLoadedLevelConfig& level_config,
                                      const EscapeMapData& map_data) {
  level_config_ = level_config;
  // Cleared first, so the colours of the previous level do not mix into this one's shares.
  _originMapData.clear();
  for (IEscapeTileContentData* content : map_data.GetContentsByType(MapElementType::Man)) {
    if (const auto* man = dynamic_cast<const EscapeTileContent_Man*>(content)) {
      _originMapData.push_back(man->ColorId());
    }
  }
  GameDataStatistics& record = Record();
  // These four counters cover a single attempt and restart with it. The win, fail, revive and cost
  // counters are left alone here, since they run on across attempts.
  record.SetClickHoleValid(0);
  record.SetStationPlusUse(0);
  record.SetUfoUse(0);
  record.SetRainbowUse(0);
  for (IEscapeTileContentData* content : map_data.GetContentsByType(MapElementType::NormalHole)) {
    if (auto* hole = dynamic_cast<EscapeTileContent_NormalHole*>(content)) {
      // The holes carry step state of their own, which is reset together with the record's
      // valid-click counter.
      hole->ResetValidStep();
    }
  }
  // The stored level follows the one being started, whether higher or lower; an equal value is not
  // written again.
  if (record.MaxLevelId() != level_config.Level) {
    record.SetMaxLevelId(level_config.Level);
  }
}

void EscapeDataStatistics::LevelVictory() {
  GameDataStatistics& record = Record();
  // A win lengthens the streak and closes the books on this level: fails, revives, coins spent and
  // purchases start from zero for the next one.
  record.SetWinSeqCount(DBStoredRange::SaturatedSum(record.WinSeqCount(), 1));
  record.SetFailCount(0);
  record.SetReviveCount(0);
  record.SetCurLevelCost(0);
  record.SetLevelPayedTimes(0);
  record.SetLevelPayedNum(0);
  // Today's passed levels, for the offers' "Daily_Pass_Level" label; zeroed by their daily reset.
  GiftStalls& stalls = DB::GiftStalls();
  stalls.SetDailyPassLevel(stalls.DailyPassLevel() + 1);
}

void EscapeDataStatistics::LevelShowRevive() {
  // A fail is counted when the revive offer appears, before the player's answer, so a level that
  // is then revived still has it counted.
  Record().SetFailCount(DBStoredRange::SaturatedSum(Record().FailCount(), 1));
}

void EscapeDataStatistics::LevelRevived_Gold(int coins) {
  // Coins spent on a revive add to the same level cost as coins spent on props. With a cost of
  // 100, a revive for 50 makes it 150 and raises the revive count by one.
  Record().SetCurLevelCost(DBStoredRange::SaturatedSum(Record().CurLevelCost(), coins));
  Record().SetReviveCount(DBStoredRange::SaturatedSum(Record().ReviveCount(), 1));
}

// Counts the revive without touching the level cost, as no coins are paid. The gift and battle
// pass ways share this.
void EscapeDataStatistics::LevelRevived_Ad() {
  Record().SetReviveCount(DBStoredRange::SaturatedSum(Record().ReviveCount(), 1));
}
void EscapeDataStatistics::LevelRevived_Gift() {
  LevelRevived_Ad();
}
void EscapeDataStatistics::LevelRevived_BattlePass() {
  LevelRevived_Ad();
}

void EscapeDataStatistics::LevelWillRestart_FromFailRetry() {
  // Retrying breaks the winning streak, from the fail screen and from pause alike. The fail and
  // revive counts stay, as the level is still not won.
  Record().SetWinSeqCount(0);
}
void EscapeDataStatistics::LevelWillRestart_FromPauseRetry() {
  LevelWillRestart_FromFailRetry();
}

void EscapeDataStatistics::LevelPropBuyUI_AfterCoinPurchased(PropType, int coins) {
  // The cost is summed over all props, so the prop type is not used.
  Record().SetCurLevelCost(DBStoredRange::SaturatedSum(Record().CurLevelCost(), coins));
}

void EscapeDataStatistics::AddValidStep(int count) {
  Record().SetClickHoleValid(Record().ClickHoleValid() + count);
}

void EscapeDataStatistics::AddPropUseCount(PropType type, int count) {
  GameDataStatistics& record = Record();
  switch (type) {
    case PropType::StationPlus:
      record.SetStationPlusUse(DBStoredRange::SaturatedSum(record.StationPlusUse(), count));
      break;
    case PropType::Rainbow:
      record.SetRainbowUse(DBStoredRange::SaturatedSum(record.RainbowUse(), count));
      break;
    case PropType::UFO:
      record.SetUfoUse(DBStoredRange::SaturatedSum(record.UfoUse(), count));
      break;
    // Other prop types have no counter in the record and are ignored.
    default:
      break;
  }
}

void EscapeDataStatistics::OnBuySuccess(const IAPBuySuccessEvent& event) {
  // Three conditions must hold: the user made the purchase, the event carries its first field, and
  // a level is in play. Purchases made outside a level leave the level's payment counters
  // unchanged.
  if (event.IsUserBuy() && event.Field1() != nullptr && IsConsiderStatisticInGame()) {
    RecordInGamePurchaseSucc(event.GetStoreData().Stores());
  }
}

bool EscapeDataStatistics::IsConsiderStatisticInGame() const {
  const EscapeWorldManager* worlds = EscapeWorldManager::Instance();
  // The manager instance survives an unload, so its existence alone does not prove that a world is
  // loaded; the zone has to be asked for as well.
  return EscapeDataManager::Instance() != nullptr && worlds != nullptr && worlds->IsWorldLoaded();
}

void EscapeDataStatistics::RecordInGamePurchaseSucc(const GameStores& store_row) {
  GameDataStatistics& record = Record();
  record.SetLevelPayedTimes(DBStoredRange::SaturatedSum(record.LevelPayedTimes(), 1));
  record.SetLevelPayedNum(record.LevelPayedNum() + store_row.UsDollor);
}

int EscapeDataStatistics::GetRemainingTargetCount() const {
  const EscapeDataManager* model = EscapeDataManager::Instance();
  return model == nullptr ? 0 : model->GoalData().ExistsItemsCount();
}

int EscapeDataStatistics::GetTotalTargetCount() const {
  const EscapeDataManager* model = EscapeDataManager::Instance();
  return model == nullptr ? 0 : model->GoalData().TotalItemCount();
}

int EscapeDataStatistics::GetCompletedTargetCount() const {
  // With no model both counts are zero, and so is the difference.
  return GetTotalTargetCount() - GetRemainingTargetCount();
}

float EscapeDataStatistics::GetRestTargetPercent() const {
  const int total = GetTotalTargetCount();
  // An empty goal list would divide by zero, so it reports 0. With 5 of 20 targets left the result
  // is 0.25, a fraction and not 25.
  return total == 0 ? 0.0f
                    : RoundedShare(static_cast<float>(GetRemainingTargetCount()), static_cast<float>(total));
}

int EscapeDataStatistics::GetStationCount() const {
  const EscapeDataManager* model = EscapeDataManager::Instance();
  return model == nullptr ? 0 : static_cast<int>(model->StationData().SubStations().size());
}

std::vector<std::string> EscapeDataStatistics::GetStationOccupancyRates() const {
  std::vector<std::string> rates;
  const EscapeDataManager* model = EscapeDataManager::Instance();
  if (model == nullptr) {
    return rates;
  }
  for (const auto& sub_station : model->StationData().SubStations()) {
    // A sub-station without seats gets a share of 0 instead of a division by zero, and still takes
    // its place in the list, so entries line up with the sub-stations.
    const float share = sub_station->LimitCount() == 0
                            ? 0.0f
                            : RoundedShare(static_cast<float>(sub_station->UsedSeatCount()),
                                           static_cast<float>(sub_station->LimitCount()));
    char text[32];
    std::snprintf(text, sizeof text, "%.2f%%", static_cast<double>(share));
    rates.emplace_back(text);
  }
  return rates;
}

// For colours 2, 9, 2 the counts are 2 for colour 2 and 1 for colour 9. Ratios then holds colours
// 1 to 8 with 0.67 at colour 2 and zeros elsewhere, followed by colour 9 with 0.33. Each share is
// rounded by itself, so they need not add up to exactly 1.
GemInfo EscapeDataStatistics::CountColours(const std::vector<int>& colours) {
  GemInfo info;
  std::vector<int> first_counted;
  for (const int colour : colours) {
    // The map creates a missing count as 0, so the old value is 0 just at a colour's first
    // appearance. That keeps first_counted free of duplicates and in order of appearance.
    if (info.Counts[colour]++ == 0) {
      first_counted.push_back(colour);
    }
  }
  for (int colour = 1; colour <= kListedColourCount; ++colour) {
    info.Ratios.emplace_back(colour, 0.0f);
  }
  const auto total = static_cast<float>(colours.size());
  // With no colours this loop does not run, so the zero total is not divided by, and the result is
  // eight zero shares and no counts.
  for (const int colour : first_counted) {
    const float ratio = RoundedShare(static_cast<float>(info.Counts[colour]), total);
    const auto listed = std::find_if(info.Ratios.begin(), info.Ratios.end(),
                                     [colour](const auto& entry) { return entry.first == colour; });
    if (listed != info.Ratios.end()) {
      listed->second = ratio;
    } else {
      info.Ratios.emplace_back(colour, ratio);
    }
  }
  return info;
}

GemInfo EscapeDataStatistics::GetOrigionGemInfo() const {
  return CountColours(_originMapData);
}

GemInfo EscapeDataStatistics::GetRestGemInfo() const {
  std::vector<int> idle;
  if (const EscapeDataManager* model = EscapeDataManager::Instance()) {
    for (IEscapeTileContentData* content : model->MapData().GetContentsByType(MapElementType::Man)) {
      const auto* man = dynamic_cast<const EscapeTileContent_Man*>(content);
      // Men in any other state are left out, and the shares are taken over the idle men, not over
      // the original number.
      if (man != nullptr && man->State() == EscapeManState::Idle) {
        idle.push_back(man->ColorId());
      }
    }
  }
  return CountColours(idle);
}

int EscapeDataStatistics::GetDistinctManColorCount() const {
  // Counts has entries only for colours that occurred, unlike Ratios with its eight fixed ones, so
  // its size is the number of distinct colours at level start.
  return static_cast<int>(GetOrigionGemInfo().Counts.size());
}

}  // namespace escape
