#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "framework/OfferConfigRecords.h"
#include "framework/Singleton.h"
#include "puzzle/model/FinalLoadedLevelConfig.h"
#include "puzzle/seam/IEscapeDataStatistics.h"

namespace escape {

class EscapeMapData;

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
  // Once at start-up. is_world_loaded answers whether the board is on screen; purchases count only then.
  void InitData(std::function<bool()> is_world_loaded);

  // map_data is the model's own map: later changes of the level show through it. It must outlive the level.
  void LevelStart(const FinalLoadedLevelConfig& level_config, const EscapeMapData& map_data);
  void LevelVictory();
  void LevelShowRevive();
  void LevelRevived_Gold(int coins);
  void LevelRevived_Ad();
  void LevelRevived_Gift();
  void LevelRevived_BattlePass();
  void LevelWillRestart_FromFailRetry();
  void LevelWillRestart_FromPauseRetry();
  void LevelPropBuyUI_AfterCoinPurchased(PropType prop, int coins);
  void AddValidStep(int count) override;
  void AddPropUseCount(PropType type, int count) override;

  // A purchase that went through; store_row may be null (an entry the store table does not know).
  void OnBuySuccess(bool is_user_buy, const GameStores* store_row);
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

  GemInfo CountMen(bool idle_only) const;

  std::function<bool()> is_world_loaded_;
  FinalLoadedLevelConfig level_config_;
  const EscapeMapData* origin_map_data_ = nullptr;
};

}  // namespace escape
