/*
 * Copies the eight known keys of the asset's "android" object into a struct of strings. A missing
 * asset or entry ends the load early, while a bad single key costs only its own field, so the
 * caller always gets a usable struct and must expect empty ids.
 */
#include "adsanalytics/ads/AppLovinMaxSetting.h"

#include <nlohmann/json.hpp>

#include <optional>

#include "platform/core/Log.h"
#include "platform/template/Resources.h"

namespace escape {

AppLovinMaxSetting AppLovinMaxSetting::Load(const platform::Resources& resources) {
  AppLovinMaxSetting setting;
  const std::optional<nlohmann::ordered_json> asset = resources.LoadSettings(kPathInResource);
  // A default iterator stands in when there is no object to search; the checks below test the
  // asset first, so it is never compared or dereferenced.
  const auto android =
      asset && asset->is_object() ? asset->find("android") : nlohmann::ordered_json::const_iterator{};
  if (!asset || !asset->is_object() || android == asset->end() || !android->is_object()) {
    platform::Log::Error("AppLovinMaxSetting: no android entry at ", kPathInResource,
                         "; the ad units stay empty");
    return setting;
  }
  for (auto [key, field] :
       {std::pair{"SDKID", &setting.SDKID}, std::pair{"RewardUnitID", &setting.RewardUnitID},
        std::pair{"InterstitialID", &setting.InterstitialID}, std::pair{"BannerID", &setting.BannerID},
        std::pair{"ApsAppID", &setting.ApsAppID}, std::pair{"ApsRewardUUID", &setting.ApsRewardUUID},
        std::pair{"ApsInterstitialUUID", &setting.ApsInterstitialUUID},
        std::pair{"ApsBannerUUID", &setting.ApsBannerUUID}}) {
    // An absent key is skipped silently; only a present value of another type, such as a number,
    // is warned about.
    const auto value = android->find(key);
    if (value != android->end() && value->is_string()) {
      *field = value->get<std::string>();
    } else if (value != android->end()) {
      platform::Log::Warning("AppLovinMaxSetting: android.", key, " is not a text; left empty");
    }
  }
  return setting;
}

}  // namespace escape
