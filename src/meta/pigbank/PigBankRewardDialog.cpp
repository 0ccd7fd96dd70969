/*
 * Shows the piggy bank's payout and grants nothing itself. Create places the dialog, fills it and
 * starts Play as a task, which waits 1.5 seconds in all before handing over to the common reward
 * dialog and closing.
 */
#include "meta/pigbank/PigBankRewardDialog.h"

#include <string>

#include "framework/AudioManager.h"
#include "framework/RewardSource.h"
#include "framework/ui/UILayerEnum.h"
#include "framework/ui/UIManager.h"
#include "meta/RewardManager.h"
#include "meta/ui/MetaViews.h"
#include "platform/task/TaskAwaitables.h"
#include "playerdata/PropType.h"

namespace escape {

PigBankRewardDialog* PigBankRewardDialog::Create(int gold) {
  auto* dialog = UIManager::AddNode<PigBankRewardDialog>(kTemplatePath, PopupLayer);
  if (dialog == nullptr) {
    // The coins are granted already; they are still shown.
    RewardManager::Instance().ShowRewardDialog({{static_cast<int>(PropType::Money), gold}},
                                               RewardSource::PigBank, PopupLayer, {});
    return nullptr;
  }
  // Play reads this amount after its waits, so it has to be set before the task starts.
  dialog->gold_num_ = gold;
  MetaViews::SetText(dialog->gold_txt_, std::to_string(gold));
  dialog->Open();
  dialog->StartTask(dialog->Play());
  return dialog;
}

platform::Task PigBankRewardDialog::Play() {
  if (AudioManager::HasInstance()) {
    AudioManager::Instance().PlaySound(kBoomSound);
  }
  co_await platform::WaitSeconds(0.8);
  co_await platform::WaitSeconds(0.7);
  // The reward dialog opens first and this one closes after it, both on the popup layer.
  RewardManager::Instance().ShowRewardDialog({{static_cast<int>(PropType::Money), gold_num_}},
                                             RewardSource::PigBank, PopupLayer, {});
  Close();
}

}  // namespace escape
