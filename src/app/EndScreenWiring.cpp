/*
 * Connects the end screens and the HUD to services, store and rating code by handing them pointers
 * and callbacks. Wire runs the analytics and ads part only when services exist; the remaining
 * hooks are set either way. Those callbacks run later, when a screen or the HUD fires them, so the
 * captured screens and events must still be alive then.
 */
#include "app/EndScreenWiring.h"

#include "framework/ui/UIManager.h"
#include "levelscene/EscapeGameController.h"
#include "levelscene/screens/AdServicesEndScreenAds.h"
#include "levelscene/screens/EscapeEndScreens.h"
#include "levelscene/screens/GameFailUI.h"
#include "levelscene/screens/GameShopUI.h"
#include "meta/LevelWonRewards.h"
#include "meta/failbanner/FailBannerControl.h"
#include "meta/rate/RateUsManager.h"
#include "meta/store/StorePanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "startup/flow/LevelHudServices.h"
#include "startup/services/GameServices.h"

namespace escape {
namespace {

constexpr const char* kFailBannersTemplate = "EscapeUI/FailBanner/FailBanners";

// The offer carousel stands on the fail dialog's panel; it goes with the dialog.
FailBannerControl* OpenFailBanners(GameFailUI& dialog) {
  platform::Transform* panel = dialog.Root();
  // A dialog without a root panel takes the carousel directly under its own object, so a parent is
  // found in both cases.
  platform::GameObject& parent = panel != nullptr ? panel->Owner() : dialog.GetGameObject();
  platform::GameObject* carousel = UIManager::Instantiate(kFailBannersTemplate, parent);
  FailBannerControl* control = carousel != nullptr ? carousel->GetComponent<FailBannerControl>() : nullptr;
  // This covers both a failed instantiation and a carousel that lacks the control component.
  if (control == nullptr) {
    return nullptr;
  }
  GameFailUI* fail = &dialog;
  // The callback holds a plain pointer to the dialog, which is sound only while the carousel
  // cannot outlive it.
  control->Init([fail](const StoreData& bought) { fail->ReviveByOffer(bought); });
  return control;
}

}  // namespace

EndScreenWiring::EndScreenWiring() = default;
EndScreenWiring::~EndScreenWiring() = default;

void EndScreenWiring::Wire(EscapeEndScreens& screens, LevelHudServices& hud, GameServices* services) {
  if (services != nullptr) {
    // The adapter is owned here and the screens get a raw pointer, so a second Wire with services
    // would destroy the earlier adapter before the screens receive the new one.
    ads_ = std::make_unique<AdServicesEndScreenAds>(services->Ads());
    screens.SetAds(ads_.get());
    TrackEvent& events = services->Analytics().Events();
    screens.SetTrackEvent(&events);
    hud.SetStoreOpenReport([&events](std::string_view type, std::string_view way) {
      events.Pop_Store_Open(std::string(type), std::string(way));
    });
  }
  hud.SetCoinShopOpener([&screens] { screens.OpenCoinShop(); });
  hud.SetSettingsOpener([&screens] { screens.OpenSettings(); });
  screens.SetStorePage([](GameShopUI& shop, bool is_money_enough) {
    if (shop._storePanel != nullptr) {
      StorePanel::Create(*shop._storePanel, is_money_enough);
    }
  });
  screens.SetFailBanners(OpenFailBanners);
  screens.AddLevelWonListener(
      [](const LevelSuccInfo& info) { LevelWonRewards::OnLevelWon(info.LevelDifficulty); });
  // The prompt is asked with the raised level, the one the player goes on to.
  screens.AddVictoryScreenListener(
      [](const LevelSuccInfo& info) { RateUsManager::Instance().OnLevelWon(info.Level + 1, [](bool) {}); });
}

}  // namespace escape
