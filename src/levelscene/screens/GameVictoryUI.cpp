/*
 * Carries a won level from its reward to the next level or home. Init fills the dialog and
 * animates the bar toward the next feature; a tap on either button then leads to CloseWithCoinGet,
 * directly or after a successful ad. From there each step starts the next: payment, coin flight, a
 * short wait, the interstitial, and the exit its result selects. The ad, tween and flight
 * callbacks can arrive after the dialog is destroyed, so they reach it through weak handles.
 */
#include "levelscene/screens/GameVictoryUI.h"

#include <algorithm>
#include <cmath>

#include "framework/AudioManager.h"
#include "framework/ConfigManager.h"
#include "framework/ConstGroups.h"
#include "framework/CustomButton.h"
#include "framework/MultilingualExtend.h"
#include "framework/MultilingualManager.h"
#include "framework/pfx/CoinEffectManager.h"
#include "levelscene/screens/EndScreenContext.h"
#include "levelscene/screens/IEndScreenAds.h"
#include "levelscene/screens/IEndScreenExits.h"
#include "meta/StaminaManager.h"
#include "meta/gift/GiftManager.h"
#include "meta/home/SceneMainContentStartStateManager.h"
#include "platform/core/GameObject.h"
#include "platform/recorders/ParticleSystem.h"
#include "platform/task/TaskAwaitables.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "playerdata/DB.h"
#include "playerdata/GameBag.h"
#include "playerdata/GameUser.h"
#include "playerdata/VictoryCoinReward.h"

namespace escape {
namespace {

// Rounds to the nearest whole percent: 0.666 shows as 67%.
std::string Percent(double value) {
  return std::to_string(std::lround(value * 100)) + "%";
}

}  // namespace

GameVictoryUI* GameVictoryUI::Create(const LevelSuccInfo& info, EndScreenContext& context) {
  GameVictoryUI* dialog = context.Place<GameVictoryUI>(kTemplate, kLayer);
  if (dialog == nullptr) {
    return nullptr;
  }
  dialog->context_ = &context;
  if (dialog->receiveBtn != nullptr) {
    dialog->receiveBtn->OnClick().AddListener([dialog](CustomButton&) { dialog->OnClickReceiveButton(); });
  }
  if (dialog->receiveByAdBtn != nullptr) {
    dialog->receiveByAdBtn->OnClick().AddListener(
        [dialog](CustomButton&) { dialog->OnClickReceiveByAdButton(); });
  }
  dialog->Init(info);
  dialog->Open();
  return dialog;
}

GameVictoryUI::FeatureProgress GameVictoryUI::GetFeatureProgress(int won_level) {
  std::vector<std::pair<int, int>> unlocks(common_const::GameplayUnlocked.begin(),
                                           common_const::GameplayUnlocked.end());
  FeatureProgress progress;
  if (unlocks.empty()) {
    return progress;
  }
  // The order is by feature number, not by level, so the walk below relies on unlock levels rising
  // with the feature number.
  std::sort(unlocks.begin(), unlocks.end());
  progress.LastBufLevel = unlocks.back().second;
  // Stops at the first unlock not yet passed. With features 1, 2 and 3 unlocking at 5, 10 and 20,
  // a win at 7 sets First to 5 and stops at feature 2 with End 10. A win at 25 runs through and
  // leaves First and End both at 20, which ProgressRange treats as full.
  for (const auto& [feature, level] : unlocks) {
    progress.Feature = feature;
    progress.End = level;
    if (level >= won_level) {
      break;
    }
    progress.First = level;
  }
  return progress;
}

std::pair<double, double> GameVictoryUI::ProgressRange(const FeatureProgress& progress, int won_level) {
  // Every feature unlocked, or no span to divide by: the bar is full.
  if (progress.LastBufLevel < won_level || progress.End <= progress.First) {
    return {1.0, 1.0};
  }
  // The bar moves by one level's share: First 5, End 10 and won level 7 give a start of 1 / 5 =
  // 0.2 and a target of 2 / 5 = 0.4. The max keeps won level 0 from starting below zero.
  const double span = progress.End - progress.First;
  return {std::max(0, won_level - 1 - progress.First) / span, (won_level - progress.First) / span};
}

void GameVictoryUI::Init(const LevelSuccInfo& info) {
  _succInfo = info;
  DB::GameUser().SetUILevel(info.Level);
  const int raised_level = DB::GameUser().GetCurrentLevel();
  // The win has already raised the current level, so a current level of 8 means that 7 was won.
  const int won_level = raised_level - 1;
  const FeatureProgress progress = GetFeatureProgress(won_level);
  _lastBufLevel = progress.LastBufLevel;
  ShowFeatureProgress(progress, won_level);
  if (rewardValueText != nullptr) {
    rewardValueText->SetText("+" + std::to_string(common_const::LevelCoinsGet));
  }
  if (_coinText != nullptr) {
    _coinText->SetText(std::to_string(DB::GameBag().GetPropCount(PropType::Money)));
  }
  if (burstParticle != nullptr) {
    burstParticle->GetGameObject().SetActive(true);
    burstParticle->Play();
  }
  // This compares the raised level, not the won one: with DoubleCoinsUnlock at 3, winning level 3
  // raises the level to 4 and shows the ad button. The chance is reported only when the button is
  // offered.
  const bool doubled_shown = common_const::DoubleCoinsUnlock < raised_level;
  if (receiveByAdBtn != nullptr) {
    receiveByAdBtn->GetGameObject().SetActive(doubled_shown);
  }
  if (doubled_shown) {
    context_->Ads->User_Reward_Show_Chance(RewardTriggerPlace::AdFreeGold);
  }
  AudioManager::Instance().PlaySound("LevelVictory");
}

void GameVictoryUI::ShowFeatureProgress(const FeatureProgress& progress, int won_level) {
  // Features count from 1 and sprites from 0. Feature 0 would wrap to a huge index, but the test
  // below returns before it is used. A feature without a sprite leaves the whole progress area as
  // the template has it.
  const auto index = static_cast<std::size_t>(progress.Feature - 1);
  if (progress.Feature < 1 || bufSprites.size() <= index) {
    return;
  }
  if (featureIcon != nullptr) {
    featureIcon->SetSprite(bufSprites[index]);
  }
  if (bufBgImg != nullptr && index < bufMaskImg.size()) {
    bufBgImg->SetSprite(bufMaskImg[index]);
  }
  // A name the languages do not hold keeps the template's text rather than showing its key.
  const FeatureDescCfg* row = ConfigManager::FeatureDescCfg().Find(progress.Feature);
  if (bufFeatureNameText != nullptr && row != nullptr) {
    if (const std::optional<LanguageData> name =
            MultilingualManager::Instance().GetLanguageDataByKey(row->Desc)) {
      MultilingualExtend::SetLanguageText(*bufFeatureNameText, *name);
    }
  }
  const auto [start, target] = ProgressRange(progress, won_level);
  // The start is shown at once; when it equals the target, as with a full bar, there is nothing to
  // animate.
  SetProgress(start);
  platform::TweenManager* tweens = platform::TweenManager::Current();
  if (start == target || tweens == nullptr) {
    return;
  }
  const platform::WeakHandle<GameVictoryUI> self(this);
  // The tween's getter and setter both outlive this function, so they share the current value on
  // the heap.
  auto value = std::make_shared<double>(start);
  tweens
      ->To<double>([value] { return *value; },
                   [self, value](double now) {
                     *value = now;
                     if (GameVictoryUI* dialog = self.Get()) {
                       dialog->SetProgress(now);
                     }
                   },
                   target, kProgressSeconds)
      ->SetEase(platform::EaseType::Linear)
      .SetTarget(platform::TweenTarget(this, [self] { return self.IsAlive(); }));
}

void GameVictoryUI::SetProgress(double value) {
  if (featureIcon != nullptr) {
    featureIcon->SetFillAmount(value);
  }
  if (bufProgressImg != nullptr) {
    bufProgressImg->SetFillAmount(value);
  }
  if (bufProgressText != nullptr) {
    bufProgressText->SetText(Percent(value));
  }
}

void GameVictoryUI::OnClickReceiveButton() {
  if (is_ad_pending_) {
    return;
  }
  CloseWithCoinGet(common_const::LevelCoinsGet, receiveBtn);
}

void GameVictoryUI::OnClickReceiveByAdButton() {
  if (_isAdDoubleReward || is_ad_pending_ || IsPaid()) {
    return;
  }
  // No button may pay while the ad runs: a late "succ" would pay twice.
  is_ad_pending_ = true;
  CloseOperation();
  const platform::WeakHandle<GameVictoryUI> self(this);
  context_->Ads->RewardVideoShow(
      [self](const std::string& result) {
        GameVictoryUI* dialog = self.Get();
        // The first answer clears the flag, so a repeated answer for the same ad stops here.
        if (dialog == nullptr || !dialog->is_ad_pending_) {
          return;
        }
        dialog->is_ad_pending_ = false;
        if (result != "succ") {
          // Nothing has been paid at this point, so the player may choose either button again.
          dialog->OpenOperation();
          return;
        }
        dialog->_isAdDoubleReward = true;
        dialog->CloseWithCoinGet(2 * common_const::LevelCoinsGet, dialog->receiveByAdBtn);
      },
      RewardTriggerPlace::AdFreeGold);
}

// Pays before anything is animated, so the coins do not depend on the flight finishing. is_paid_
// is not reset afterwards, which turns later calls into no-ops.
void GameVictoryUI::CloseWithCoinGet(int count, const CustomButton* from) {
  if (is_paid_) {
    return;
  }
  is_paid_ = true;
  CloseOperation();
  // Read before the payment so the label can climb from the old total: with 100 in the bag, a
  // callback reporting 20 landed coins shows 120.
  const int start = DB::GameBag().GetPropCount(PropType::Money);
  VictoryCoinReward::Pay(count);
  const platform::Vector3 from_position =
      from != nullptr ? from->GetGameObject().GetTransform().Position() : platform::Vector3{};
  // Without a coin icon the flight ends where it starts.
  const platform::Vector3 to_position = _coinIcon != nullptr ? _coinIcon->Position() : from_position;
  const platform::WeakHandle<GameVictoryUI> self(this);
  CoinEffectManager::Create().CoinFly(
      from_position, to_position, count,
      CoinEffectManager::CoinFlyCallback(self, [self, start](CoinEffectManager::CoinFlyCallbackValue value) {
        GameVictoryUI* dialog = self.Get();
        if (dialog == nullptr) {
          return;
        }
        if (dialog->_coinText != nullptr) {
          dialog->_coinText->SetText(std::to_string(start + value.increasedCoinCount));
        }
        // The last step of the flight starts the exit; the rest of the sequence hangs on this
        // callback.
        if (value.curProgress >= value.totalProgress) {
          DB::GameBag().UpdateModified(PropType::Money);
          dialog->StartTask(dialog->AfterCoinsLanded());
        }
      }));
}

platform::Task GameVictoryUI::AfterCoinsLanded() {
  co_await platform::WaitSeconds(kAfterCoinsSeconds);
  // Home is chosen once the level is past LevelToMain, or when no stamina is left for another
  // level. It is settled before the ad is requested because the answer is handled by this flag.
  _exitWillBackHome = DB::GameUser().GetCurrentLevel() > common_const::LevelToMain ||
                      !StaminaManager::Instance().HasStamina();
  const platform::WeakHandle<GameVictoryUI> self(this);
  // The flag is captured by value, so the mutable callback keeps its own copy after this coroutine
  // has ended and lets only its first answer through.
  bool answered = false;
  context_->Ads->InterstitialOutGameShow(
      [self, answered](const std::string& result) mutable {
        GameVictoryUI* dialog = self.Get();
        if (answered || dialog == nullptr) {
          return;
        }
        answered = true;
        dialog->OnInterstitialResult(result);
      },
      InterstitialPlace::AdNextInterstital);
}

// Leaves by one of two routes. Home quits at once after an unsuccessful ad, while a successful one
// offers a gift first and quits from the gift's callback, whether or not it was taken. The next
// level is requested straight away, and the gift waits until that level has started.
void GameVictoryUI::OnInterstitialResult(const std::string& result) {
  DB::GameUser().SyncUILevel();
  _isInterPlaySucc = result == "succ";
  IEndScreenExits& exits = *context_->Exits;
  const platform::WeakHandle<GameVictoryUI> self(this);
  if (_exitWillBackHome) {
    // The exit runs before the dialog is closed and may destroy it, hence the second look through
    // the handle.
    const auto quit = [self, &exits] {
      exits.QuitFromVictory();
      if (GameVictoryUI* dialog = self.Get()) {
        dialog->ForceClose();
      }
    };
    if (!_isInterPlaySucc) {
      quit();
      return;
    }
    GiftManager::Instance().TryAutoPopGift(
        GiftTriggerPosition::ExitGameInterstitialPlaySuccessAfter, [quit](bool /*taken*/) {
          SceneMainContentStartStateManager::Instance().SetVictoryPopupShowed(true);
          quit();
        });
    return;
  }
  // Copied out of the member because the dialog may be gone when the next level has started; the
  // gift is still offered then.
  const bool pop_gift = _isInterPlaySucc;
  exits.NextLevelFromVictory([self, pop_gift] {
    if (GameVictoryUI* dialog = self.Get()) {
      dialog->ForceClose();
    }
    if (pop_gift) {
      GiftManager::Instance().TryAutoPopGift(GiftTriggerPosition::ExitGameInterstitialPlaySuccessAfter);
    }
  });
}

void GameVictoryUI::OnDestroy() {
  // The progress tween is registered under this dialog as its target, so it is stopped before the
  // base class tears down.
  if (platform::TweenManager* tweens = platform::TweenManager::Current()) {
    tweens->KillTarget(this);
  }
  DialogBase::OnDestroy();
}

}  // namespace escape
