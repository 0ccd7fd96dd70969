#pragma once

#include <string>
#include <vector>

#include "framework/AnalyticsConfigRecords.h"

namespace escape {

// The configuration rows the analytics gates and triggers read, in table order.
class IAnalyticsTables {
 public:
  virtual ~IAnalyticsTables() = default;
  virtual std::vector<CfgLogAdRevenue> AdRevenueRows() const = 0;
  virtual std::vector<FireBaseAdUpAdRevenue> FirebaseRevenueRows() const = 0;
  virtual std::vector<CfgLogCountTriggerPoint> CountTriggerRows() const = 0;
  virtual std::vector<std::string> FacebookEventNames() const = 0;
  virtual std::vector<std::string> FirebaseLevelPoints() const = 0;
};

}  // namespace escape
