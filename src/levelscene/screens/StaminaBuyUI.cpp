/*
 * Offers stamina for a rewarded ad or for coins, and shows the time until the next recovery.
 * Either purchase ends in CloseWithRefill, which runs the opener's callback after closing. The
 * close button skips that callback and, when the dialog was opened in game, quits the level
 * instead. The countdown is recomputed on each update rather than kept as a running timer.
 */
#include "levelscene/screens/StaminaBuyUI.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "adsanalytics/ads/AdCountManager.h"
#include "framework/ConstGroups.h"
#include "framework/CustomButton.h"
#include "framework/RewardSource.h"
#include "levelscene/screens/EndScreenContext.h"
#include "levelscene/screens/EndScreenTrack.h"
#include "levelscene/screens/GameShopUI.h"
#include "levelscene/screens/IEndScreenAds.h"
#include "levelscene/screens/IEndScreenExits.h"
#include "meta/StaminaManager.h"
#include "meta/StoreDataChangeManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "playerdata/DB.h"
#include "playerdata/GameBag.h"

namespace escape {

StaminaBuyUI* StaminaBuyUI::Create(std::function<void()> callback, bool is_in_game,
                                   EndScreenContext& context) {
  StaminaBuyUI* dialog = context.Place<StaminaBuyUI>(kTemplate, kLayer);
  if (dialog == nullptr) {
    return nullptr;
  }
  dialog->context_ = &context;
  dialog->_closeCallBack = std::move(callback);
  dialog->_isInGame = is_in_game;
  // Taking the handler as a member pointer lets the three buttons share one null check and one
  // listener shape.
  const auto bind = [dialog](CustomButton* button, void (StaminaBuyUI::*click)()) {
    if (button != nullptr) {
      button->OnClick().AddListener([dialog, click](CustomButton&) { (dialog->*click)(); });
    }
  };
  bind(dialog->closeButton, &StaminaBuyUI::OnCloseClick);
  bind(dialog->getByAdButton, &StaminaBuyUI::OnAdClick);
  bind(dialog->getByCoinButton, &StaminaBuyUI::OnCoinClick);
  // The ad needs both the switch and a remaining ad count for Energy. The same result drives the
  // button and the reported chance, so a hidden button is not reported as shown.
  const bool ad_shown =
      stamina_const::StaminaAdSwitch && AdCountManager::GetSurplusPropAdCount(PropType::Energy) > 0;
  if (dialog->getByAdButton != nullptr) {
    dialog->getByAdButton->GetGameObject().SetActive(ad_shown);
  }
  if (ad_shown) {
    context.Ads->User_Reward_Show_Chance(RewardTriggerPlace::AdEnergy);
  }
  dialog->Open();
  return dialog;
}

std::optional<std::int64_t> StaminaBuyUI::RemainingSeconds() {
  const StaminaManager& stamina = StaminaManager::Instance();
  // No value means there is no recovery to count down to, and OnUpdate then shows
  // kNoCountdownText.
  if (stamina.IsFull() || stamina.HasUnlimitedStamina() || stamina_const::AddStaminaTime <= 0) {
    return std::nullopt;
  }
  // Elapsed time is floored to whole seconds: with a period of 1800 and 12.7 seconds past, 1788
  // remain. The clamp holds the result at 0 when more than a full period has passed.
  const auto past = static_cast<std::int64_t>(std::floor(std::max(0.0, stamina.PastRecoverTime())));
  return std::clamp<std::int64_t>(stamina_const::AddStaminaTime - past, 0, stamina_const::AddStaminaTime);
}

std::string StaminaBuyUI::FormatCountdown(std::int64_t seconds) {
  char text[32];
  // 3725 seconds become 01:02:05. Hours do not wrap into days, so 360000 seconds print as
  // 100:00:00.
  std::snprintf(text, sizeof(text), "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
  return text;
}

void StaminaBuyUI::OnStart() {
  DialogBase::OnStart();
  if (coinValue != nullptr) {
    coinValue->SetText(std::to_string(stamina_const::BuyStaminaNeedGold));
  }
}

void StaminaBuyUI::OnUpdate() {
  if (timeValue == nullptr) {
    return;
  }
  const std::optional<std::int64_t> remaining = RemainingSeconds();
  std::string text = remaining ? FormatCountdown(*remaining) : std::string(kNoCountdownText);
  // The label is touched only when the text changes, which is at most once per displayed second
  // while counting down, not on each update.
  if (text != shown_time_) {
    timeValue->SetText(text);
    shown_time_ = std::move(text);
  }
}

void StaminaBuyUI::OnAdClick() {
  if (IsClosing()) {
    return;
  }
  const platform::WeakHandle<StaminaBuyUI> self(this);
  context_->Ads->RewardVideoShow(
      [self](const std::string& result) {
        StaminaBuyUI* dialog = self.Get();
        // The ad pays only into a dialog that is still open. After a successful answer the dialog
        // is closing, so a repeated one grants nothing.
        if (result != "succ" || dialog == nullptr || dialog->IsClosing()) {
          return;
        }
        StoreDataChangeManager::Instance().AddAdBuyPropCount(PropType::Energy, 1);
        AdCountManager::UsePropAdCount(PropType::Energy, 1);
        DB::GameBag().ModifyCount(PropType::Energy, stamina_const::WatchOnceAdGetStaminaNum, true,
                                  RewardSource::Ads);
        dialog->CloseWithRefill();
      },
      RewardTriggerPlace::AdEnergy);
}

void StaminaBuyUI::OnCoinClick() {
  if (IsClosing()) {
    return;
  }
  GameBag& bag = DB::GameBag();
  // Too few coins open the shop and leave this dialog open, so the player can return and buy.
  // Holding exactly the price is enough.
  if (bag.GetPropCount(PropType::Money) < stamina_const::BuyStaminaNeedGold) {
    context_->Track.Pop_Store_Open("NoGold", "BuyEnergy");
    GameShopUI::Create(false, *context_);
    return;
  }
  StoreDataChangeManager::Instance().AddUseGoldCoinBuyPropCount(PropType::Energy, 1);
  bag.ModifyCount(PropType::Money, -stamina_const::BuyStaminaNeedGold, true, RewardSource::BuyEnergy);
  // The amount comes from GetMaxStaminaRecover, unlike the ad's fixed number.
  bag.ModifyCount(PropType::Energy, StaminaManager::Instance().GetMaxStaminaRecover(), true,
                  RewardSource::Gold);
  CloseWithRefill();
}

void StaminaBuyUI::CloseWithRefill() {
  // The callback is copied into the close handler, so running it does not depend on this dialog's
  // member. An empty callback is allowed and simply closes.
  Close([callback = _closeCallBack] {
    if (callback) {
      callback();
    }
  });
}

void StaminaBuyUI::OnCloseClick() {
  if (IsClosing()) {
    return;
  }
  // Both values are taken out beforehand so that the close callback does not read them from the
  // dialog.
  const bool is_in_game = _isInGame;
  IEndScreenExits& exits = *context_->Exits;
  Close([is_in_game, &exits] {
    if (is_in_game) {
      exits.QuitFromFail();
    }
  });
}

}  // namespace escape
