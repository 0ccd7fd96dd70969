#pragma once

#include <string>

#include "framework/EventBase.h"
#include "framework/RewardSource.h"

namespace escape {

// Unlimited-energy time was added; drillId is the taken offer's transaction id, or empty.
class UnlimitedTimeAddEvent : public EventBase<std::string, RewardSource> {
 public:
  const std::string& drillId() const { return Field1(); }
  RewardSource source() const { return Field2(); }
};

}  // namespace escape
