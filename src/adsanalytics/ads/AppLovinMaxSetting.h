#pragma once

#include <string>

namespace platform {
class Resources;
}

namespace escape {

// The Android ad unit settings the mediation proxy starts with, from the built-in settings asset
// "AppLovinMaxSetting" (its "android" entry; the "iOS" one is not read on this host).
struct AppLovinMaxSetting {
  static constexpr const char* kPathInResource = "AppLovinMaxSetting";

  std::string SDKID;
  std::string RewardUnitID;
  std::string InterstitialID;
  std::string BannerID;
  std::string ApsAppID;
  std::string ApsRewardUUID;
  std::string ApsInterstitialUUID;
  std::string ApsBannerUUID;

  // Missing asset or fields: logged, and those values stay empty.
  static AppLovinMaxSetting Load(const platform::Resources& resources);
};

}  // namespace escape
