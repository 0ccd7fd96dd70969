/*
 * Keeps a title and a sale flag in step with the carousel's selected banner. Init shows the
 * current banner at once and subscribes to later changes, which fade the flag instead. Both go
 * through ShowBanner, which ends a running fade before it sets a new value, so that two fades
 * never compete for the flag.
 */
#include "levelscene/screens/GameFailUI_BannerTile.h"

#include "framework/ConstGroups.h"
#include "framework/MultilingualManager.h"
#include "meta/failbanner/FailBannerControl.h"
#include "platform/core/GameObject.h"
#include "platform/tween/FadeTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Label.h"

namespace escape {

void GameFailUI_BannerTile::Init(FailBannerControl* control) {
  const bool shown = control != nullptr && control->IsOpen();
  GetGameObject().SetActive(shown);
  if (!shown) {
    return;
  }
  // Subscribed once however often Init runs, or a change would be handled several times. The weak
  // handle covers a change that arrives after this component is gone.
  if (!following_) {
    following_ = true;
    const platform::WeakHandle<GameFailUI_BannerTile> self(this);
    control->AddSelectedValueChanged([self](int, const FailBannerData& banner) {
      if (GameFailUI_BannerTile* tile = self.Get()) {
        tile->ShowBanner(banner, false);
      }
    });
  }
  FailBannerData current;
  control->CurrentIndex(current);
  ShowBanner(current, true);
}

void GameFailUI_BannerTile::ShowBanner(const FailBannerData& banner, bool at_once) {
  StopFades();
  const bool is_pass = banner.BannerType == FailBannerType::Pass;
  if (titleText != nullptr) {
    const std::string& key =
        is_pass ? fail_dialog_const::FailBannerTitle_GoldPass : fail_dialog_const::FailBannerTitle_Revive;
    if (const std::optional<LanguageData> text = MultilingualManager::Instance().GetLanguageDataByKey(key)) {
      titleText->SetText(text->value);
    }
  }
  if (saleFlag == nullptr) {
    return;
  }
  const double alpha = is_pass ? 0.0 : 1.0;
  platform::TweenManager* tweens = platform::TweenManager::Current();
  // Without a tween manager the flag jumps straight to its final alpha.
  if (at_once || tweens == nullptr) {
    saleFlag->SetAlpha(alpha);
  } else {
    platform::FadeTweens(*tweens).Fade(*saleFlag, alpha, kSaleFlagFadeSeconds);
  }
}

void GameFailUI_BannerTile::StopFades() {
  if (platform::TweenManager* tweens = platform::TweenManager::Current(); tweens != nullptr && saleFlag) {
    tweens->KillTarget(saleFlag);
  }
}

void GameFailUI_BannerTile::OnDestroy() {
  // A fade left running would go on writing to the flag after the title is destroyed.
  StopFades();
}

}  // namespace escape
