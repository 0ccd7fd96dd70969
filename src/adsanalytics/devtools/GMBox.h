#pragma once

#include <string_view>

#include "framework/ui/DialogBase.h"

namespace escape {

class AdServices;
class CustomButton;

// The ad box: buttons that show the banner, a rewarded ad and an interstitial, and one that flips the
// no-ads flag and shows it. Without ad services the ad buttons only log.
class GMBox final : public DialogBase {
 public:
  static constexpr std::string_view kTemplatePath = "Prefabs/GMBox";
  static constexpr int kLayer = 140;
  static constexpr std::string_view kNoAdsCaption = "NoAds";
  static constexpr std::string_view kHasAdsCaption = "HasAds";
  static constexpr float kWaitingSeconds = 3.0f;

  // The services the ad buttons use; null detaches them.
  static void SetAds(AdServices* ads) { ads_ = ads; }
  // The box placed on the pop-up layer; null, logged, when the template cannot be placed.
  static GMBox* Create();

  void SwitchNoAds();
  void ShowBanner() const;
  void ShowReward() const;
  void ShowInterstitial() const;

 protected:
  void OnCreate() override;

 private:
  friend class AdsDevToolComponentTypes;

  void RefreshNoAdsCaption() const;

  CustomButton* _closeButton = nullptr;
  CustomButton* _noAds = nullptr;
  CustomButton* _showBanner = nullptr;
  CustomButton* _showReward = nullptr;
  CustomButton* _showInterstitial = nullptr;

  static AdServices* ads_;
};

}  // namespace escape
