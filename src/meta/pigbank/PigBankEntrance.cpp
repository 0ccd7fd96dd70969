/*
 * Runs the piggy bank's home button, from its visibility and coin counter to its part in the home
 * page's start chain. Init stores the content and shows the saved coins if the bank is unlocked;
 * buying the bank's offer runs Init again to refresh both. AddAnimation starts the coin flight
 * without waiting for it, and AutoEject may open the dialog. Both then call their callback, so the
 * chain goes on.
 */
#include "meta/pigbank/PigBankEntrance.h"

#include <algorithm>
#include <string>

#include "adsanalytics/track/TrackEvent.h"
#include "framework/ConstGroups.h"
#include "framework/CustomButton.h"
#include "meta/IAPBuySuccessEvent.h"
#include "meta/StoreData.h"
#include "meta/home/EntranceFly.h"
#include "meta/home/SceneMainContentStartStateManager.h"
#include "meta/pigbank/PigBankDialog.h"
#include "meta/pigbank/PigBankManager.h"
#include "meta/ui/MetaViews.h"
#include "platform/core/GameObject.h"
#include "platform/task/TaskAwaitables.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "playerdata/DB.h"
#include "playerdata/PigBank.h"

namespace escape {

void PigBankEntrance::OnCreate() {
  MainSceneEntranceBase::OnCreate();
  subscriber_.AddListen(this, &PigBankEntrance::OnBuySuccess);
  if (button_ != nullptr) {
    button_->OnClick().AddListener([](CustomButton&) {
      if (track_ != nullptr) {
        track_->Home_Icon_Click("GoldPig");
      }
      PigBankDialog::Create();
    });
  }
}

void PigBankEntrance::OnDestroy() {
  subscriber_.Dispose();
}

void PigBankEntrance::OnBuySuccess(const IAPBuySuccessEvent& event) {
  const std::shared_ptr<StoreData> piggy = PigBankManager::Instance().StoreData();
  // Reacts only to the bank's own offer, and only after a first Init has supplied the content to
  // reuse.
  if (main_content_ != nullptr && piggy != nullptr &&
      event.GetStoreData().Stores().Id == piggy->Stores().Id) {
    Init(*main_content_);
  }
}

void PigBankEntrance::SetActiveState(bool is_active) {
  is_active_ = is_active;
  Root().SetActive(is_active);
}

void PigBankEntrance::Init(ISceneMainContent& content) {
  main_content_ = &content;
  SetActiveState(PigBankManager::Instance().IsUnlock());
  // A hidden entrance keeps its old count; the coins are read when an Init finds the bank
  // unlocked.
  if (is_active_) {
    SetGold(DB::PigBank().Gold(), false);
  }
}

void PigBankEntrance::ShowGold(int number) {
  MetaViews::SetText(gold_num_, std::to_string(number) + "/" + std::to_string(cf_pig_const::MaxGoldCount));
  if (gold_num_pro_ != nullptr) {
    gold_num_pro_->SetFillAmount(PigBankDialog::FillFor(number));
  }
}

void PigBankEntrance::SetGold(int number, bool need_anim) {
  // Negative counts are shown as 0. old_num_ takes the new value at once, even while the counter
  // is still running, so the next count starts from this target.
  number = std::max(number, 0);
  if (need_anim) {
    IntFade(old_num_, number, kCountSeconds, [this](int count) { ShowGold(count); }, {});
  } else {
    ShowGold(number);
  }
  old_num_ = number;
}

platform::Task PigBankEntrance::AddAnimation(std::function<void()> completed) {
  PigBankManager& bank = PigBankManager::Instance();
  if (is_active_ && bank.AnimAddGold() > 0) {
    // The lambda captures nothing: its arguments are copied into the coroutine and survive the
    // suspension, while captures would die with the temporary lambda.
    StartTask([](PigBankEntrance* self, int number) -> platform::Task {
      co_await FlyGainOnto(self->main_content_, self->GetGameObject(), self->reward_icon_, number);
      self->SetGold(DB::PigBank().Gold(), true);
    }(this, bank.AnimAddGold()));
    // The amount was already passed to the task, so clearing it here does not affect the flight
    // and keeps a later call from repeating it.
    bank.ClearAnimGold();
  }
  co_await platform::NextFrame();
  if (completed) {
    completed();
  }
}

void PigBankEntrance::Guide(std::function<void()> completed) {
  if (completed) {
    completed();
  }
}

void PigBankEntrance::AutoEject(std::function<void(bool is_break)> completed) {
  PigBank& bank = DB::PigBank();
  if (!SceneMainContentStartStateManager::Instance().IsVictoryPopupShowed() && is_active_ && bank.CanPop()) {
    // CanPop is cleared before the dialog opens, so a later pass does not open it again until the
    // flag is set anew.
    bank.SetCanPop(false);
    bank.SetPopEnd(true);
    PigBankDialog::Create();
  }
  // Called whether or not the dialog opened, and without waiting for it to close.
  if (completed) {
    completed(false);
  }
}

}  // namespace escape
