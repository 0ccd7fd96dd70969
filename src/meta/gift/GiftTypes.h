#pragma once

namespace escape {

enum class GiftType { Ordinary = 1, NoAds = 2, Revive = 3, Combination = 4, DailyCombinationLoop = 5 };

enum class GiftBuyType { OriginalPrice = 0, Free = 1, GoldCoin = 2 };

enum class GiftPopCdType { IntervalMinute = 0, IntervalDays = 1, IntervalLevelCount = 2 };

// Only ReturnMainScene and ExitGameInterstitialPlaySuccessAfter are issued by callers; the others exist for
// the configuration.
enum class GiftTriggerPosition {
  None = 0,
  CloseGetPropDialog = 1,
  UsingPropAfterInGameScene = 2,
  ReturnMainScene = 3,
  JustEnteredLevel = 4,
  ReviveGoldCoinsNotEnough = 5,
  ExitGameInterstitialPlaySuccessAfter = 6,
  Endless = 7,
};

}  // namespace escape
