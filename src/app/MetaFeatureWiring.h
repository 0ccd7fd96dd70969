#pragma once

#include <memory>

#include "meta/PurchaseDialogs.h"
#include "meta/battlepass/HomePassSaleState.h"
#include "meta/ui/CommonRewardsDisplay.h"
#include "platform/core/WeakHandle.h"
#include "platform/review/ScriptedInAppReview.h"
#include "platform/template/ComponentRegistry.h"

namespace platform {
class GameObject;
class LocalNotificationQueue;
class PreferenceStore;
class Resources;
class SandboxStore;
class TemplateInstantiator;
struct GameHost;
}  // namespace platform

namespace escape {

class PurchaseService;
class TrackEvent;

// The meta features the desktop app runs beside the start-up: the purchase flow on the sandbox store (and
// its confirmation sheet), the rewards dialog of what is granted, the season pass and the piggy bank, the
// catalogue built after every configuration load, the store page's templates, the rating prompt on the
// scripted in-app review, and the local-notification queue with the manager that schedules reminders when the
// app is paused. Setup after the start-up has booted; Shutdown before it goes.
class MetaFeatureWiring {
 public:
  MetaFeatureWiring();
  ~MetaFeatureWiring();
  MetaFeatureWiring(const MetaFeatureWiring&) = delete;
  MetaFeatureWiring& operator=(const MetaFeatureWiring&) = delete;

  // `orders` keeps the sandbox store's paid orders (the player's preference store); `events` sends the
  // features' analytics (none: nothing is sent).
  void Setup(platform::GameHost& host, platform::PreferenceStore& orders, TrackEvent* events);
  void Shutdown();

 private:
  void OnConfigurationLoaded();

  platform::GameHost* host_ = nullptr;
  platform::ComponentRegistry registry_;
  std::unique_ptr<platform::Resources> resources_;
  std::unique_ptr<platform::TemplateInstantiator> instantiator_;
  std::unique_ptr<platform::SandboxStore> sandbox_;
  PurchaseDialogs dialogs_;
  CommonRewardsDisplay reward_display_;
  HomePassSaleState pass_sale_;
  std::unique_ptr<PurchaseService> purchases_;
  bool delivered_unfinished_ = false;
  platform::ScriptedInAppReview review_;
  std::unique_ptr<platform::LocalNotificationQueue> notifications_;
  platform::WeakHandle<platform::GameObject> services_object_;
  platform::WeakHandle<platform::GameObject> sheet_object_;
};

}  // namespace escape
