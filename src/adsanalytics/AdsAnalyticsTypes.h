#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace escape {

// Placements of rewarded ads; the name is the placement text and the AdsType of ad events.
enum class RewardTriggerPlace {
  None = 0,
  AdRevive = 1,
  AdHammers = 2,
  AdMagnet = 3,
  AdEnergy = 4,
  AdStarBoxDouble = 5,
  AdLevelBoxDouble = 6,
  AdFreeGold = 7,
  AdStarDouble = 8,
  AdLevelTurntable = 9,
  AdUnLockMapTile = 10,
  Holder = 11,
};
std::string_view RewardTriggerPlaceName(RewardTriggerPlace place);

// Placements of interstitials; AdNextInterstital is spelled so on the wire.
enum class InterstitialPlace {
  None = 0,
  AdInterstitial_Revive = 1,
  AdGameInterstitial = 2,
  AdSettingInterstitial = 3,
  AdNextInterstital = 4,
};
std::string_view InterstitialPlaceName(InterstitialPlace place);

// How a revive was paid.
enum class ReviveType { RewardAd = 0, Gold = 1, Gift = 2, Snippass = 3 };
std::string_view ReviveTypeName(ReviveType type);

// How the fail screen was left.
enum class LevelFailCloseResult { Close = 0, CoinRevive = 1, Gift = 2, AdRevive = 3, PassBattle = 4 };
std::string_view LevelFailCloseResultName(LevelFailCloseResult result);

// An ad record as the ad service reports it; CreateDefault's values stand for "no ad yet".
struct ImpressionData {
  std::optional<std::string> AdsType;
  std::string Mediation = "default";
  std::string AdUnitID = "undefined";
  std::string Placement = "default";
  std::string max_ad_unit_test = "empty";
  std::string Precision = "empty";
  std::string CurrencyCode = "USD";
  std::string AdCreativeId = "empty";
  float Value = 0.0f;

  static ImpressionData CreateDefault() { return {}; }
};

// A failed ad load.
struct AdsLoadFailInfo {
  std::string message;
  std::string adUnitIdentifier;
  std::string max_ad_unit_test;
};

// The loaded level's facts the level events carry.
struct AnalyticsLevelConfig {
  int Difficulty = 0;
  int ShapeId = 0;
};

// Goal progress of the running level.
struct LevelTargetInfo {
  int TargetNum = 0;
  int TargetResidual = 0;
  float TargetResidualPercentage = 0.0f;
  // Distinct man colours of the level as loaded.
  int GemType = 0;
  int SlotNum = 0;
};

// A colour mix: per colour, in the statistics' order, its share (0 to 1) and its count.
struct GemMix {
  std::vector<float> Ratios;
  std::vector<int> Counts;
};

// What the app-open events say of the device and the build.
struct AnalyticsDeviceInfo {
  std::string DeviceId;
  std::string DeviceModel;
  std::string OperatingSystem;
  std::string ApplicationVersion;
};

// The season pass facts of the pass events.
struct PassTrackInfo {
  // How often the pass type has opened.
  int ActivityId = 0;
  // The issue index of the pass's own data.
  int RewardId = 0;
  // The pass level.
  int GradeNum = 0;
  int MaxLevel = 0;
};

}  // namespace escape
