#pragma once

#include "meta/IRewardDisplay.h"

namespace escape {

// Shows rewards in the common rewards dialog; when the dialog cannot be placed, the close callback runs at
// once so that no caller waits for ever.
class CommonRewardsDisplay final : public IRewardDisplay {
 public:
  void ShowRewardDialog(const std::vector<RewardData>& rewards, RewardSource source, int layer,
                        std::function<void(bool)> close_callback) override;
};

}  // namespace escape
