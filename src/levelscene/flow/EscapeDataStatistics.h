#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "framework/EventListener.h"
#include "framework/OfferConfigRecords.h"
#include "framework/Singleton.h"
#include "puzzle/model/FinalLoadedLevelConfig.h"
#include "puzzle/seam/IEscapeDataStatistics.h"

namespace escape {

class EscapeMapData;
class IAPBuySuccessEvent;

// Colour id -> share of the men (colours 1 to 8 always present, then the others as first counted) and colour
// id -> count.
struct GemInfo {
  std::vector<std::pair<int, float>> Ratios;
  std::map<int, int> Counts;
};

// The per-level counters analytics reports, kept in the player's statistics record, and the level facts
// computed from the live model.
class EscapeDataStatistics final : public Singleton<EscapeDataStatistics>, public IEscapeDataStatistics {
 public:
  // Once at start-up: listens to the purchases (a second call adds no second listener).
  void InitData();

  // Keeps the colours of the map's men as loaded: the level's original shares, readable after it unloads.
  void LevelStart(const FinalLoadedLevelConfig& level_config, const EscapeMapData& map_data) override;
  void LevelVictory() override;
  void LevelShowRevive() override;
  void LevelRevived_Gold(int coins);
  void LevelRevived_Ad();
  void LevelRevived_Gift();
  void LevelRevived_BattlePass();
  void LevelWillRestart_FromFailRetry();
  void LevelWillRestart_FromPauseRetry();
  void LevelPropBuyUI_AfterCoinPurchased(PropType prop, int coins);
  void AddValidStep(int count) override;
  void AddPropUseCount(PropType type, int count) override;

  void OnBuySuccess(const IAPBuySuccessEvent& event);
  // A level model exists and its world zone is loaded.
  bool IsConsiderStatisticInGame() const;
  void RecordInGamePurchaseSucc(const GameStores& store_row);

  int GetRemainingTargetCount() const;
  int GetTotalTargetCount() const;
  int GetCompletedTargetCount() const;
  float GetRestTargetPercent() const;
  int GetStationCount() const;
  std::vector<std::string> GetStationOccupancyRates() const;
  GemInfo GetOrigionGemInfo() const;
  GemInfo GetRestGemInfo() const;
  int GetDistinctManColorCount() const;

  const FinalLoadedLevelConfig& LevelConfig() const { return level_config_; }

 private:
  friend class Singleton<EscapeDataStatistics>;
  EscapeDataStatistics() = default;

  static GemInfo CountColours(const std::vector<int>& colours);

  EventListener _eventListener;
  bool listening_ = false;
  FinalLoadedLevelConfig level_config_;
  // The colour of every man of the map as loaded, in map order.
  std::vector<int> _originMapData;
};

}  // namespace escape
