#pragma once

namespace escape {

// Kinds of count-triggered analytics events.
enum class LogCountTriggerPointType {
  Login = 1,
  AdRewardAD = 2,
  InsertionADs = 3,
  Level = 4,
  Hammer = 5,
  Revival = 6,
  Fail = 7,
};

}  // namespace escape
