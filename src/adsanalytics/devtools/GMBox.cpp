/*
 * Shows a developer dialog whose buttons try out the ad services and flip the user's no-ads flag.
 * OnCreate connects the buttons to the Show and Switch methods, which can also be called directly.
 * The ad services come from one static pointer shared by all boxes and tested at each use, so
 * attaching or detaching them takes effect on a box that is already open.
 */
#include "adsanalytics/devtools/GMBox.h"

#include <string>

#include "adsanalytics/AdServices.h"
#include "framework/CustomButton.h"
#include "framework/ui/UIManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/WeakHandle.h"
#include "platform/ui/Label.h"
#include "playerdata/DB.h"
#include "playerdata/GameUser.h"

namespace escape {

AdServices* GMBox::ads_ = nullptr;

namespace {

constexpr float kNoAutoShow = -1.0f;

// Returns the pointer unchanged, so callers can test it in the same expression; the log line is
// the only trace of a press without services.
AdServices* AdsOrLog(AdServices* ads) {
  if (ads == nullptr) {
    platform::Log::Warning("GMBox: no ad services");
  }
  return ads;
}

}  // namespace

GMBox* GMBox::Create() {
  return UIManager::AddNode<GMBox>(kTemplatePath, kLayer);
}

void GMBox::OnCreate() {
  DialogBase::OnCreate();
  // The listeners hold a weak handle instead of `this`, so a click that arrives after the box is
  // gone does nothing. A button left unset in the template is skipped and the others still work.
  const platform::WeakHandle<GMBox> self(this);
  const auto bind = [self](CustomButton* button, void (*action)(GMBox&)) {
    if (button != nullptr) {
      button->OnClick().AddListener([self, action](CustomButton&) {
        if (GMBox* box = self.Get()) {
          action(*box);
        }
      });
    }
  };
  bind(_closeButton, [](GMBox& box) { box.Close(); });
  bind(_noAds, [](GMBox& box) { box.SwitchNoAds(); });
  bind(_showBanner, [](GMBox& box) { box.ShowBanner(); });
  bind(_showReward, [](GMBox& box) { box.ShowReward(); });
  bind(_showInterstitial, [](GMBox& box) { box.ShowInterstitial(); });
  RefreshNoAdsCaption();
}

void GMBox::SwitchNoAds() {
  GameUser& user = DB::GameUser();
  user.SetNoAd(!user.NoAd());
  RefreshNoAdsCaption();
}

// The caption names the current state, not what a press will do: "NoAds" while the flag is set,
// "HasAds" otherwise. A missing button or label leaves the flag working without a caption.
void GMBox::RefreshNoAdsCaption() const {
  platform::Label* caption =
      _noAds != nullptr ? _noAds->GetGameObject().GetComponentInChildren<platform::Label>() : nullptr;
  if (caption != nullptr) {
    caption->SetText(std::string(DB::GameUser().NoAd() ? kNoAdsCaption : kHasAdsCaption));
  }
}

void GMBox::ShowBanner() const {
  if (AdServices* ads = AdsOrLog(ads_)) {
    ads->Bridge().ShowBanner();
  }
}

void GMBox::ShowReward() const {
  if (AdServices* ads = AdsOrLog(ads_)) {
    ads->Global().RewardVideoShow([](const std::string&) {}, RewardTriggerPlace::AdStarDouble);
  }
}

void GMBox::ShowInterstitial() const {
  AdServices* ads = AdsOrLog(ads_);
  if (ads == nullptr) {
    return;
  }
  // The waiting dialog opens before the ad is requested because the answer callback closes it; in
  // the other order an immediate answer would leave it open. The services are checked earlier so
  // that no dialog appears without them.
  UIManager::OpenWaitingDialog(kWaitingSeconds, kNoAutoShow);
  ads->Manager().InterstitialShow([](const std::string&) { UIManager::CloseWaitingDialog(); },
                                  InterstitialPlace::AdNextInterstital);
}

}  // namespace escape
