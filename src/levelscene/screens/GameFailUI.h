#pragma once

#include "adsanalytics/AdsAnalyticsTypes.h"
#include "framework/ui/DialogBase.h"
#include "levelscene/screens/ReviveInfo.h"
#include "puzzle/model/PuzzleTypes.h"

namespace platform {
class Label;
class VideoPlayer;
}  // namespace platform

namespace escape {

class CustomButton;
class GameFailUI_BannerArrow;
class GameFailUI_BannerTile;
class StoreData;
struct EndScreenContext;

// The lost level's dialog: its cause, and a revive for coins, for a rewarded ad or through an offer of the
// banners; closing it leads to the retry dialog. Whatever the path, the level is revived at most once per
// dialog, and only while it waits for a revive.
class GameFailUI final : public DialogBase {
 public:
  static constexpr const char* kTemplate = "EscapeUI/GameFailUI";
  static constexpr int kLayer = 140;
  // The ReviveTypeUI row of a fail type the table has no row for.
  static constexpr int kDefaultReviveTypeRow = 2;

  static GameFailUI* Create(GameFailType fail_type, EndScreenContext& context);
  // The ReviveTypeUI row that explains the fail type.
  static int ReviveTypeRow(GameFailType fail_type);

  void Show(GameFailType fail_type);
  void OnCloseClick();
  void OnContinueClick();
  void OnRewardAdClick();
  // An offer of the banners was taken while the dialog is open: the season-pass pack revives as Snippass,
  // any other offer as Gift.
  void ReviveByOffer(const StoreData& store_data);

  const ReviveInfoGold& GoldInfo() const { return _reviveInfoGold; }
  const ReviveInfoRewardAd& AdInfo() const { return _reviveInfoAd; }

  CustomButton* closeBtn = nullptr;
  CustomButton* continueBtn = nullptr;
  CustomButton* rewardAdBtn = nullptr;
  platform::Label* continueValueText = nullptr;
  CustomButton* boardBtnEventTrigger = nullptr;
  platform::Label* title = nullptr;
  platform::Label* title2 = nullptr;
  platform::Label* packText = nullptr;
  platform::VideoPlayer* videoPlayer = nullptr;
  GameFailUI_BannerTile* _failBannerTitle = nullptr;
  GameFailUI_BannerArrow* _failBannerArrow = nullptr;

 private:
  // Plays the row's clip, looped, when the resources hold one at its path.
  void PlayCauseVideo(const std::string& path);
  bool CanRevive() const;
  void Revive(ReviveType type);
  void SetWholeAlpha(float alpha);

  EndScreenContext* context_ = nullptr;
  GameFailType _gameFailType = GameFailType::CollectDead;
  ReviveInfoGold _reviveInfoGold;
  ReviveInfoRewardAd _reviveInfoAd;
  bool is_reviving_ = false;
};

}  // namespace escape
