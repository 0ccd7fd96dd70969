/*
 * Answers each question from ConfigManager at the moment of the call and returns the rows by
 * value, so a caller that keeps a result must ask again to see reloaded tables.
 */
#pragma once

#include "adsanalytics/seam/IAnalyticsTables.h"

namespace escape {

// The analytics rows of the loaded configuration tables.
class ConfigAnalyticsTables final : public IAnalyticsTables {
 public:
  std::vector<CfgLogAdRevenue> AdRevenueRows() const override;
  std::vector<FireBaseAdUpAdRevenue> FirebaseRevenueRows() const override;
  std::vector<CfgLogCountTriggerPoint> CountTriggerRows() const override;
  std::vector<std::string> FacebookEventNames() const override;
  std::vector<std::string> FirebaseLevelPoints() const override;
};

}  // namespace escape
