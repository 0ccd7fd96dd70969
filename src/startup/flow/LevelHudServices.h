#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "levelscene/hud/IEscapeHudServices.h"

namespace escape {

class EscapeDataStatistics;

// The in-level HUD over the player's records: the level in the user record, prop-purchase costs into the
// level's statistics. The coin shop, the in-level settings and the store-open analytics belong to screens
// built elsewhere: each is a seam that only logs until it is set.
class LevelHudServices final : public IEscapeHudServices {
 public:
  using Opener = std::function<void()>;
  using StoreOpenReport = std::function<void(std::string_view open_type, std::string_view open_way)>;

  static constexpr std::string_view kStoreOpenType = "NoGold";
  static constexpr std::string_view kStoreOpenWay = "Battle";

  explicit LevelHudServices(EscapeDataStatistics& statistics) : statistics_(statistics) {}

  // An empty function goes back to the log line.
  void SetCoinShopOpener(Opener open) { open_coin_shop_ = std::move(open); }
  void SetSettingsOpener(Opener open) { open_settings_ = std::move(open); }
  void SetStoreOpenReport(StoreOpenReport report) { report_store_open_ = std::move(report); }

  int PlayerLevel() const override;
  void WinPlayerLevel(int won_level) override;
  void OpenCoinShop() override;
  void OpenSettings() override;
  void AddPropCoinCost(PropType prop, int coins) override;

 private:
  EscapeDataStatistics& statistics_;
  Opener open_coin_shop_;
  Opener open_settings_;
  StoreOpenReport report_store_open_;
};

}  // namespace escape
