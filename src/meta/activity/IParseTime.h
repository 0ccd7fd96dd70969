#pragma once

#include "framework/ActivityConfigRecords.h"
#include "meta/activity/ActivityTypes.h"

namespace escape {

// Finds an activity's time window from its schedule row and its clock. Stateless.
class IParseTime {
 public:
  virtual ~IParseTime() = default;
  virtual TimeData Parse(ITime& time, const CfgActivityDateTime& config) const = 0;
};

}  // namespace escape
