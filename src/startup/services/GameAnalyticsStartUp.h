#pragma once

#include "startup/seam/IAnalyticsStartUp.h"

namespace escape {

class AnalyticsServices;

// What the start-up sends to analytics, through the analytics services.
class GameAnalyticsStartUp final : public IAnalyticsStartUp {
 public:
  explicit GameAnalyticsStartUp(AnalyticsServices& analytics) : analytics_(analytics) {}

  void InitStartUp() override;
  void SendStartBeginGame() override;
  void UpdateLabelInfo(const std::vector<std::pair<std::string, std::string>>& properties) override;

 private:
  AnalyticsServices& analytics_;
};

}  // namespace escape
