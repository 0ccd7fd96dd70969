#pragma once

#include <string>

namespace escape {

// The Android ad unit settings the mediation proxy starts with; the values come with the shipped settings.
struct AppLovinMaxSetting {
  std::string SDKID;
  std::string RewardUnitID;
  std::string InterstitialID;
  std::string BannerID;
  std::string ApsAppID;
  std::string ApsRewardUUID;
  std::string ApsInterstitialUUID;
  std::string ApsBannerUUID;
};

}  // namespace escape
