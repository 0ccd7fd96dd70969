/*
 * Presents the piggy bank's offer and follows its purchase to the end. Create adds the dialog to
 * the popup layer, and Show takes the offer from PigBankManager, fills the views and opens it. Buy
 * hands that offer to OfferBuyer; the outcome returns as a purchase event, which closes the dialog
 * if the store ids match.
 */
#include "meta/pigbank/PigBankDialog.h"

#include <string>

#include "framework/AudioManager.h"
#include "framework/ConstGroups.h"
#include "framework/CustomButton.h"
#include "framework/MultilingualExtend.h"
#include "framework/ui/UILayerEnum.h"
#include "framework/ui/UIManager.h"
#include "meta/IAPBuySuccessEvent.h"
#include "meta/OfferBuyer.h"
#include "meta/StoreData.h"
#include "meta/pigbank/PigBankManager.h"
#include "meta/ui/MetaViews.h"
#include "platform/core/GameObject.h"
#include "platform/recorders/SkeletonAnimation.h"
#include "platform/task/TaskAwaitables.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "playerdata/DB.h"
#include "playerdata/PigBank.h"

namespace escape {

PigBankDialog* PigBankDialog::Create() {
  // AddNode alone leaves the views unfilled, so Show must follow; without a node the caller gets
  // null.
  auto* dialog = UIManager::AddNode<PigBankDialog>(kTemplatePath, PopupLayer);
  if (dialog != nullptr) {
    dialog->Show();
  }
  return dialog;
}

double PigBankDialog::MinMarkerX(double bar_width) {
  if (cf_pig_const::MaxGoldCount <= 0) {
    return 0;
  }
  // The share is taken from the left edge, then shifted by half the width. For a minimum of 300, a
  // cap of 1000 and a bar of 400 it is 120 - 200 = -80, left of the centre.
  return bar_width * (static_cast<double>(cf_pig_const::CanBuyMinGoldCount) / cf_pig_const::MaxGoldCount) -
         bar_width / 2;
}

double PigBankDialog::FillFor(int gold) {
  // The cast avoids integer division: 250 of 1000 gives 0.25, not 0. The result is not clamped,
  // and a cap of zero or less gives 0.
  return cf_pig_const::MaxGoldCount <= 0 ? 0.0 : static_cast<double>(gold) / cf_pig_const::MaxGoldCount;
}

void PigBankDialog::OnCreate() {
  DialogBase::OnCreate();
  subscriber_.AddListen(this, &PigBankDialog::OnBuySuccess);
}

void PigBankDialog::Show() {
  PigBankManager& bank = PigBankManager::Instance();
  store_data_ = bank.StoreData();
  if (close_button_ != nullptr) {
    close_button_->OnClick().AddListener([this](CustomButton&) { Close(); });
  }
  if (buy_button_ != nullptr) {
    buy_button_->OnClick().AddListener([this](CustomButton&) { Buy(); });
    // Set once when the dialog is shown; Buy tests the same conditions again because they can
    // change while it is open.
    buy_button_->SetInteractable(bank.IsCanBuy() && store_data_ != nullptr);
  }
  MetaViews::SetText(min_gold_text_, std::to_string(cf_pig_const::CanBuyMinGoldCount));
  MetaViews::SetText(max_gold_text_, std::to_string(cf_pig_const::MaxGoldCount));
  MetaViews::SetText(price_text_, store_data_ == nullptr ? std::string() : store_data_->Price());
  if (desc_text_ != nullptr) {
    MultilingualExtend::SetLanguageBySelfKey(*desc_text_, {cf_pig_const::CanBuyMinGoldCount});
  }
  if (min_reward_ != nullptr && progress_ != nullptr) {
    platform::Vector3 position = min_reward_->LocalPosition();
    position.x = MinMarkerX(progress_->SizeDelta().x);
    min_reward_->SetLocalPosition(position);
  }
  if (progress_image_ != nullptr) {
    progress_image_->SetFillAmount(FillFor(DB::PigBank().Gold()));
  }
  // Owner() may not be called through a null marker, hence the test. A full bank hides the
  // minimum's marker.
  MetaViews::SetActive(min_reward_ == nullptr ? nullptr : &min_reward_->Owner(), !bank.IsFull());
  if (anim_ != nullptr) {
    anim_->SetAnimation(0, bank.IsFull() ? "out" : "into", true);
  }
  StartTask(PlaySounds());
  Open();
}

void PigBankDialog::Buy() {
  if (store_data_ != nullptr && PigBankManager::Instance().IsCanBuy()) {
    OfferBuyer::Buy(*store_data_);
  }
}

void PigBankDialog::OnBuySuccess(const IAPBuySuccessEvent& event) {
  // Other purchases raise the same event, so the ids decide whether this offer was the one bought.
  if (store_data_ != nullptr && event.GetStoreData().Stores().Id == store_data_->Stores().Id) {
    ForceClose();
  }
}

platform::Task PigBankDialog::PlaySounds() {
  // Only the first gap differs: sounds start at 0, 1.05, 2.217 and 3.384 seconds, and so on. The
  // loop has no exit of its own.
  double wait = kFirstSoundSeconds;
  while (true) {
    if (AudioManager::HasInstance()) {
      AudioManager::Instance().PlaySound(kPopSound);
    }
    co_await platform::WaitSeconds(wait);
    wait = kSoundPeriodSeconds;
  }
}

void PigBankDialog::OnDestroy() {
  // Listening ends before the base class tears the dialog down, the reverse of the order in
  // OnCreate.
  subscriber_.Dispose();
  DialogBase::OnDestroy();
}

}  // namespace escape
