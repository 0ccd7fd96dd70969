/*
 * Decides whether the no-ads icon is shown and opens its offer on a click. Init looks up the
 * offer, sets the visibility and hooks the button; it runs again when IAP initialisation finishes,
 * with the content pointer kept from the earlier call. A successful purchase can only hide the
 * icon, once IsUnlock no longer holds.
 */
#include "meta/home/NoAdsEntrance.h"

#include "framework/CustomButton.h"
#include "meta/GameStoreRef.h"
#include "meta/IAPBuySuccessEvent.h"
#include "meta/IAPInitFinishedEvent.h"
#include "meta/PurchaseType.h"
#include "meta/StoreData.h"
#include "meta/home/HomeTrack.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "playerdata/DB.h"
#include "playerdata/GameUser.h"
#include "playerdata/GiftStalls.h"

namespace escape {

// A function-local static is built on first use, so the setter does not depend on start-up order;
// an empty function selects the default.
NoAdsEntrance::AdRowSource& NoAdsEntrance::AdRowSourceRef() {
  static AdRowSource source;
  return source;
}

NoAdsEntrance::DialogOpener& NoAdsEntrance::DialogOpenerRef() {
  static DialogOpener opener;
  return opener;
}

std::shared_ptr<StoreData> NoAdsEntrance::GetAdsStoreInfo() {
  const Entries entries = AdRowSourceRef()
                              ? AdRowSourceRef()()
                              : GameStoreRef::Instance().GetDirectPurchasesByType(PurchaseType::Ads);
  // Null entries are skipped and a tie keeps the earlier entry: ids 12, 7, 9 give 7.
  std::shared_ptr<StoreData> smallest;
  for (const std::shared_ptr<StoreData>& entry : entries) {
    if (entry != nullptr && (smallest == nullptr || entry->Stores().Id < smallest->Stores().Id)) {
      smallest = entry;
    }
  }
  return smallest;
}

bool NoAdsEntrance::IsUnlock() {
  return !DB::GameUser().NoAd() && DB::GiftStalls().InterstitialPlayCount() > 0;
}

void NoAdsEntrance::OnCreate() {
  if (entrance_button_ == nullptr) {
    entrance_button_ = GetGameObject().GetComponent<CustomButton>();
  }
  event_listener_.AddListen(this, &NoAdsEntrance::OnIAPInitFinished);
  event_listener_.AddListen(this, &NoAdsEntrance::OnIAPBuySuccess);
}

void NoAdsEntrance::Init(ISceneMainContent& content) {
  main_content_ = &content;
  ads_store_info_ = GetAdsStoreInfo();
  SetActiveState(IsUnlock() && ads_store_info_ != nullptr);
  // Init can run more than once; without the flag each run would add a listener and one click
  // would be handled several times.
  if (!is_click_registered_ && entrance_button_ != nullptr) {
    entrance_button_->OnClick().AddListener([this](CustomButton&) { OnClick(); });
    is_click_registered_ = true;
  }
}

void NoAdsEntrance::SetActiveState(bool is_active) {
  PassiveMainSceneEntrance::SetActiveState(is_active);
  GetGameObject().SetActive(is_active);
}

void NoAdsEntrance::OnClick() {
  HomeTrack::Home_Icon_Click("NoAds");
  // Checked again because the player's state can change after Init chose the visibility.
  if (DB::GameUser().NoAd() || ads_store_info_ == nullptr) {
    return;
  }
  if (DialogOpenerRef()) {
    DialogOpenerRef()(ads_store_info_);
  } else {
    platform::Log::Info("home: the no-ads offer dialog is not wired; store id ",
                        ads_store_info_->Stores().Id);
  }
  HomeTrack::NoAds_Open("Icon");
}

// Before the first Init there is no content to pass on, and that Init looks up the offer itself.
void NoAdsEntrance::OnIAPInitFinished(const IAPInitFinishedEvent& /*event*/) {
  if (main_content_ != nullptr) {
    Init(*main_content_);
  }
}

void NoAdsEntrance::OnIAPBuySuccess(const IAPBuySuccessEvent& /*event*/) {
  if (!IsUnlock()) {
    SetActiveState(false);
  }
}

}  // namespace escape
