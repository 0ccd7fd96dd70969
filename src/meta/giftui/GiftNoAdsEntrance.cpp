/*
 * Shows or hides the no-ads icon according to whether GiftNoAdsManager has a gift to pop. The
 * state is recomputed at Init and after the store finishes loading or a purchase succeeds, since
 * either can change the answer. A click asks the manager to pop the gift.
 */
#include "meta/giftui/GiftNoAdsEntrance.h"

#include "adsanalytics/track/TrackEvent.h"
#include "framework/CustomButton.h"
#include "meta/IAPBuySuccessEvent.h"
#include "meta/IAPInitFinishedEvent.h"
#include "meta/gift/GiftNoAdsManager.h"
#include "meta/giftui/GiftEntranceTasks.h"
#include "meta/giftui/GiftOffer.h"
#include "platform/core/GameObject.h"

namespace escape {

void GiftNoAdsEntrance::OnCreate() {
  if (_entranceButton != nullptr) {
    _entranceButton->OnClick().AddListener([](CustomButton&) {
      // The opening event is sent only when PopGift returns true, so a click that opens nothing is
      // not counted.
      if (GiftNoAdsManager::Instance().PopGift(nullptr)) {
        if (TrackEvent* events = GiftOffer::Services().events) {
          events->Ads_NoAdsOpen("Icon");
        }
      }
    });
  }
  _subscriber.AddListen(this, &GiftNoAdsEntrance::OnIAPInitFinished);
  _subscriber.AddListen(this, &GiftNoAdsEntrance::OnIAPBuySuccess);
}

void GiftNoAdsEntrance::OnDestroy() {
  _subscriber.Dispose();
}

platform::GameObject& GiftNoAdsEntrance::Root() {
  // The registered root is optional; without one the component's own object is switched on and
  // off.
  return _root != nullptr ? *_root : GetGameObject();
}

void GiftNoAdsEntrance::Init(ISceneMainContent& content) {
  _mainContent = &content;
  Refresh();
}

void GiftNoAdsEntrance::Refresh() {
  _isActive = GiftNoAdsManager::Instance().GetNoAdPopGift().has_value();
  Root().SetActive(_isActive);
}

platform::Task GiftNoAdsEntrance::AddAnimation(std::function<void()> completed) {
  return CompleteAtFirstStep(std::move(completed));
}

void GiftNoAdsEntrance::OnIAPInitFinished(const IAPInitFinishedEvent& /*event*/) {
  // Before the first Init there is no content, so an early event is dropped; Init will compute the
  // state itself.
  if (_mainContent != nullptr) {
    Init(*_mainContent);
  }
}

void GiftNoAdsEntrance::OnIAPBuySuccess(const IAPBuySuccessEvent& /*event*/) {
  if (_mainContent != nullptr) {
    Init(*_mainContent);
  }
}

}  // namespace escape
