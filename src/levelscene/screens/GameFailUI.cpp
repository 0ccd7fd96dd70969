/*
 * Runs the dialog of a lost level until it ends in a revive or in the retry dialog. Create places
 * it, wires the buttons and has Show fill it from the revive data and the fail type's table row.
 * Coins, ad and banner offer then share one path: CanRevive decides, the close reason is tracked,
 * and Revive books the revive and closes the dialog. The board itself is revived from the callback
 * given to Close.
 */
#include "levelscene/screens/GameFailUI.h"

#include "framework/AudioManager.h"
#include "framework/ConfigManager.h"
#include "framework/CustomButton.h"
#include "framework/MultilingualManager.h"
#include "levelscene/EscapeGameController.h"
#include "levelscene/EscapeSceneResLoader.h"
#include "levelscene/flow/EscapeDataStatistics.h"
#include "levelscene/screens/EndScreenContext.h"
#include "levelscene/screens/EndScreenTrack.h"
#include "levelscene/screens/GameFailUI_BannerArrow.h"
#include "levelscene/screens/GameFailUI_BannerTile.h"
#include "levelscene/screens/GameRetryFromFailUI.h"
#include "levelscene/screens/GameReviveDataManager.h"
#include "levelscene/screens/GameShopUI.h"
#include "levelscene/screens/IEndScreenAds.h"
#include "meta/StoreData.h"
#include "meta/StoreDataChangeManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/recorders/VideoPlayer.h"
#include "platform/template/Resources.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Label.h"
#include "playerdata/DB.h"
#include "playerdata/GameBag.h"
#include "puzzle/model/EscapeDataManager.h"

namespace escape {

// The rows are table keys, written out so that they do not depend on the enum's own values. A
// value outside the cases is logged as an error and gets row 2, the same as AllHoleBlocked.
int GameFailUI::ReviveTypeRow(GameFailType fail_type) {
  switch (fail_type) {
    case GameFailType::CollectDead:
      return 1;
    case GameFailType::AllHoleBlocked:
      return 2;
    case GameFailType::BombFire:
      return 3;
    case GameFailType::AllHoleBlockedByBarrier:
      return 4;
    case GameFailType::ManBomb:
      return 5;
  }
  platform::Log::Error("Not Implement Fail Type ", static_cast<int>(fail_type));
  return kDefaultReviveTypeRow;
}

namespace {

void ShowLanguageText(platform::Label* label, const std::string& key) {
  if (label == nullptr || key.empty()) {
    return;
  }
  // A key without an entry leaves the label's current text in place.
  if (const std::optional<LanguageData> text = MultilingualManager::Instance().GetLanguageDataByKey(key)) {
    label->SetText(text->value);
  }
}

}  // namespace

GameFailUI* GameFailUI::Create(GameFailType fail_type, EndScreenContext& context) {
  // Played before the dialog is placed, so the sound is heard even if the template cannot be
  // shown.
  AudioManager::Instance().PlaySound("LevelFailed");
  GameFailUI* dialog = context.Place<GameFailUI>(kTemplate, kLayer);
  if (dialog == nullptr) {
    return nullptr;
  }
  // Has to be set before Show, which reaches the banner hook and the loader through it.
  dialog->context_ = &context;
  // A button the template lacks is skipped, and the dialog opens without it.
  const auto bind = [dialog](CustomButton* button, void (GameFailUI::*click)()) {
    if (button != nullptr) {
      button->OnClick().AddListener([dialog, click](CustomButton&) { (dialog->*click)(); });
    }
  };
  bind(dialog->closeBtn, &GameFailUI::OnCloseClick);
  bind(dialog->continueBtn, &GameFailUI::OnContinueClick);
  bind(dialog->rewardAdBtn, &GameFailUI::OnRewardAdClick);
  if (CustomButton* trigger = dialog->boardBtnEventTrigger) {
    // Pressing makes the dialog transparent and releasing brings it back; the object stays active
    // meanwhile.
    trigger->OnDown().AddListener([dialog](CustomButton&) { dialog->SetWholeAlpha(0); });
    trigger->OnUp().AddListener([dialog](CustomButton&) { dialog->SetWholeAlpha(1); });
  }
  dialog->Show(fail_type);
  dialog->Open();
  return dialog;
}

void GameFailUI::Show(GameFailType fail_type) {
  // Fetched once per Show: the price on the button, the coin check and the statistics all use this
  // copy.
  GameReviveDataManager::Instance().GetCurrentReviveTypesInfo(_reviveInfoGold, _reviveInfoAd);
  _gameFailType = fail_type;
  if (const escape::ReviveTypeUI* row = ConfigManager::ReviveTypeUI().Find(ReviveTypeRow(fail_type))) {
    ShowLanguageText(title, row->TileLangKey);
    ShowLanguageText(title2, row->TileLangKey);
    ShowLanguageText(packText, row->RevivePackHintKey);
    PlayCauseVideo(row->VideoResPath);
  }
  if (continueValueText != nullptr) {
    continueValueText->SetText(std::to_string(_reviveInfoGold.GoldCount));
  }
  if (rewardAdBtn != nullptr) {
    rewardAdBtn->GetGameObject().SetActive(_reviveInfoAd.Enabled);
  }
  // An unset hook gives null, which the banner title and the arrows both take as no carousel and
  // hide.
  FailBannerControl* carousel = context_->OpenFailBanners ? context_->OpenFailBanners(*this) : nullptr;
  if (_failBannerTitle != nullptr) {
    _failBannerTitle->Init(carousel);
  }
  if (_failBannerArrow != nullptr) {
    _failBannerArrow->Init(carousel);
  }
}

void GameFailUI::PlayCauseVideo(const std::string& path) {
  if (videoPlayer == nullptr || path.empty()) {
    return;
  }
  // The entry at the path has to load as a JSON object before the player is touched. Its "length"
  // is optional and is passed on only if it is a number.
  const std::optional<nlohmann::ordered_json> clip = context_->Loader.GetResources().LoadSettings(path);
  if (!clip || !clip->is_object()) {
    return;
  }
  videoPlayer->SetClip(path);
  videoPlayer->SetLooping(true);
  if (const auto length = clip->find("length"); length != clip->end() && length->is_number()) {
    videoPlayer->SetLength(length->get<double>());
  }
  videoPlayer->Play();
}

void GameFailUI::OnCloseClick() {
  if (is_reviving_) {
    return;
  }
  // Copied out first, so that the callback needs nothing from the dialog, which may be gone when
  // it runs.
  const GameFailType fail_type = _gameFailType;
  EndScreenContext& context = *context_;
  Close([fail_type, &context] {
    context.Track.Level_Fail_Close(LevelFailCloseResult::Close, fail_type);
    GameRetryFromFailUI::Create(context);
  });
}

void GameFailUI::OnContinueClick() {
  if (!CanRevive()) {
    return;
  }
  // Too few coins open the shop and leave this dialog open, so the player can press the button
  // again afterwards. At a price of 900, 899 coins lead to the shop and 900 to the revive.
  if (DB::GameBag().GetPropCount(PropType::Money) < _reviveInfoGold.GoldCount) {
    context_->Track.Pop_Store_Open("NoGold", "Result");
    GameShopUI::Create(false, *context_);
    return;
  }
  context_->Track.Level_Fail_Close(LevelFailCloseResult::CoinRevive, _gameFailType);
  Revive(ReviveType::Gold);
}

void GameFailUI::OnRewardAdClick() {
  if (!_reviveInfoAd.Enabled || !CanRevive()) {
    return;
  }
  // The ad's answer may come after the dialog is gone, hence the weak handle. CanRevive is asked
  // again because the level may have been left or another revive begun during the ad. A result
  // other than "succ" changes nothing.
  const platform::WeakHandle<GameFailUI> self(this);
  context_->Ads->RewardVideoShow(
      [self](const std::string& result) {
        GameFailUI* dialog = self.Get();
        if (result != "succ" || dialog == nullptr || !dialog->CanRevive()) {
          return;
        }
        dialog->context_->Track.Level_Fail_Close(LevelFailCloseResult::AdRevive, dialog->_gameFailType);
        dialog->Revive(ReviveType::RewardAd);
      },
      RewardTriggerPlace::AdRevive);
}

void GameFailUI::ReviveByOffer(const StoreData& store_data) {
  if (!CanRevive()) {
    return;
  }
  context_->Track.Level_Fail_Close(LevelFailCloseResult::Gift, _gameFailType);
  // The season-pass pack is known by its store entry, which the pass attributes name.
  const auto& pass_rows = ConfigManager::CfgBattlePassAttr();
  // Only the first attribute row is compared. With an empty table no offer counts as the pass
  // pack, and each revives as Gift.
  const bool is_pass_pack =
      pass_rows.begin() != pass_rows.end() && pass_rows.begin()->second.PurchaseId == store_data.Stores().Id;
  Revive(is_pass_pack ? ReviveType::Snippass : ReviveType::Gift);
}

bool GameFailUI::CanRevive() const {
  // Stops a second click or a late ad result once a revive has begun or the dialog is closing.
  if (is_reviving_ || IsClosing()) {
    return false;
  }
  // The level may be gone (left meanwhile): nothing may be paid for a revive that cannot happen.
  EscapeDataManager* data = EscapeDataManager::Instance();
  if (EscapeGameController::Instance() == nullptr || data == nullptr ||
      data->GameStateData().State() != EscapeGameState::FailWaitRevive) {
    platform::Log::Warning("GameFailUI: no level waits for a revive");
    return false;
  }
  return true;
}

void GameFailUI::Revive(ReviveType type) {
  const int price = _reviveInfoGold.GoldCount;
  // HandleRevive can refuse; the dialog then stays open and no revive is counted. Once it agrees,
  // is_reviving_ blocks further revives as well as the close button.
  if (!GameReviveDataManager::Instance().HandleRevive(type)) {
    return;
  }
  is_reviving_ = true;
  EscapeDataStatistics& statistics = EscapeDataStatistics::Instance();
  StoreDataChangeManager& counters = StoreDataChangeManager::Instance();
  // Each type is booked twice, in the level statistics and in the store counters under its own
  // ReviveWay; Snippass counts as GemPass there.
  switch (type) {
    case ReviveType::RewardAd:
      statistics.LevelRevived_Ad();
      counters.AddReviveCount(ReviveWay::Ad, 1);
      break;
    case ReviveType::Gold:
      statistics.LevelRevived_Gold(price);
      counters.AddReviveCount(ReviveWay::GoldCoin, 1);
      break;
    case ReviveType::Gift:
      statistics.LevelRevived_Gift();
      counters.AddReviveCount(ReviveWay::Gift, 1);
      break;
    case ReviveType::Snippass:
      statistics.LevelRevived_BattlePass();
      counters.AddReviveCount(ReviveWay::GemPass, 1);
      break;
  }
  EndScreenTrack& track = context_->Track;
  // Holds the track instead of the dialog. The controller is looked up only now, since the level
  // may be left while the dialog closes; the event is then still sent, but no board is revived.
  Close([type, &track] {
    track.Level_Rivive(type);
    if (EscapeGameController* controller = EscapeGameController::Instance()) {
      controller->Revive();
    }
  });
}

void GameFailUI::SetWholeAlpha(float alpha) {
  if (auto* group = GetGameObject().GetComponent<platform::CanvasGroup>()) {
    group->SetAlpha(alpha);
  }
}

}  // namespace escape
