/*
 * Turns four enums into text, each name spelled exactly like its enumerator. The views point at
 * string literals, so they stay valid for the whole run.
 */
#include "adsanalytics/AdsAnalyticsTypes.h"

namespace escape {

std::string_view RewardTriggerPlaceName(RewardTriggerPlace place) {
  // There is no default branch, so compilers that warn about unhandled enumerators can point out a
  // new one missing here.
  switch (place) {
    case RewardTriggerPlace::None:
      return "None";
    case RewardTriggerPlace::AdRevive:
      return "AdRevive";
    case RewardTriggerPlace::AdHammers:
      return "AdHammers";
    case RewardTriggerPlace::AdMagnet:
      return "AdMagnet";
    case RewardTriggerPlace::AdEnergy:
      return "AdEnergy";
    case RewardTriggerPlace::AdStarBoxDouble:
      return "AdStarBoxDouble";
    case RewardTriggerPlace::AdLevelBoxDouble:
      return "AdLevelBoxDouble";
    case RewardTriggerPlace::AdFreeGold:
      return "AdFreeGold";
    case RewardTriggerPlace::AdStarDouble:
      return "AdStarDouble";
    case RewardTriggerPlace::AdLevelTurntable:
      return "AdLevelTurntable";
    case RewardTriggerPlace::AdUnLockMapTile:
      return "AdUnLockMapTile";
    case RewardTriggerPlace::Holder:
      return "Holder";
  }
  // Reached by a value outside the enumerators, such as a cast number. The empty text differs from
  // "None", which is the name of a real enumerator.
  return "";
}

std::string_view InterstitialPlaceName(InterstitialPlace place) {
  switch (place) {
    case InterstitialPlace::None:
      return "None";
    case InterstitialPlace::AdInterstitial_Revive:
      // The underscore belongs to the name; the other places here have none.
      return "AdInterstitial_Revive";
    case InterstitialPlace::AdGameInterstitial:
      return "AdGameInterstitial";
    case InterstitialPlace::AdSettingInterstitial:
      return "AdSettingInterstitial";
    case InterstitialPlace::AdNextInterstital:
      return "AdNextInterstital";
  }
  return "";
}

std::string_view ReviveTypeName(ReviveType type) {
  // This enum has no None, so empty text is the one sign of an unlisted value.
  switch (type) {
    case ReviveType::RewardAd:
      return "RewardAd";
    case ReviveType::Gold:
      return "Gold";
    case ReviveType::Gift:
      return "Gift";
    case ReviveType::Snippass:
      return "Snippass";
  }
  return "";
}

std::string_view LevelFailCloseResultName(LevelFailCloseResult result) {
  switch (result) {
    case LevelFailCloseResult::Close:
      return "Close";
    case LevelFailCloseResult::CoinRevive:
      return "CoinRevive";
    case LevelFailCloseResult::Gift:
      // "Gift" is also a ReviveType name, and "AdRevive" a reward place, so the text alone does
      // not tell which enum it came from.
      return "Gift";
    case LevelFailCloseResult::AdRevive:
      return "AdRevive";
    case LevelFailCloseResult::PassBattle:
      return "PassBattle";
  }
  return "";
}

}  // namespace escape
