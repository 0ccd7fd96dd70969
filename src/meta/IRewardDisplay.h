#pragma once

#include <functional>
#include <vector>

#include "framework/RewardData.h"
#include "framework/RewardSource.h"

namespace escape {

// Shows rewards already granted; the common rewards dialog implements it. The close callback runs once, with
// false, however the display ends.
class IRewardDisplay {
 public:
  virtual ~IRewardDisplay() = default;
  virtual void ShowRewardDialog(const std::vector<RewardData>& rewards, RewardSource source, int layer,
                                std::function<void(bool)> close_callback) = 0;
};

}  // namespace escape
