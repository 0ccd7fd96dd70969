/*
 * Creates the rewards dialog on the requested layer and hands it the rewards and the callback,
 * which the dialog then keeps until it is destroyed.
 */
#include "meta/ui/CommonRewardsDisplay.h"

#include "meta/ui/CommonRewardsDialog.h"

namespace escape {

void CommonRewardsDisplay::ShowRewardDialog(const std::vector<RewardData>& rewards, RewardSource source,
                                            int layer, std::function<void(bool)> close_callback) {
  CommonRewardsDialog* dialog = CommonRewardsDialog::Create(layer);
  if (dialog == nullptr) {
    if (close_callback) {
      close_callback(false);
    }
    return;
  }
  dialog->ShowRewardsDialog(rewards, source, std::move(close_callback));
}

}  // namespace escape
