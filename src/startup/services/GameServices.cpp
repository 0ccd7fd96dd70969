/*
 * Builds the simulated Android side and the analytics, ad and feature services over it, and
 * connects them to the engine and to several global objects. Control runs from the constructor,
 * through FillSeams, which lends the members to the start-up, to the destructor, which takes back
 * the hooks that point into this object. Messages and simulated ads advance as engine updaters in
 * the input phase.
 */
#include "startup/services/GameServices.h"

#include "meta/StoreDataChangeManager.h"
#include "meta/gift/GiftManager.h"
#include "platform/android/SimulatedAdOverlay.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/system/AppSettings.h"
#include "platform/system/InstallationId.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "playerdata/GameBag.h"
#include "playerdata/UserLabelGetCountry.h"
#include "startup/sequence/ConfigReloadFlag.h"

namespace escape {
namespace {

// The package name the store and the attribution service know the game by.
constexpr const char* kApplicationId = "com.escape.game";

// An id the device already has wins; otherwise it is loaded from the data folder, or created
// there, and set on the device, so later readers of the device see the same id.
std::string DeviceIdIn(platform::Engine& engine, const std::filesystem::path& data_folder) {
  platform::Device& device = engine.GetDevice();
  if (device.DeviceUniqueIdentifier().empty()) {
    device.SetDeviceUniqueIdentifier(platform::InstallationId::LoadOrCreate(data_folder / "device_id"));
  }
  return device.DeviceUniqueIdentifier();
}

}  // namespace

void GameServices::ReloadRequest::RequestConfigReload() {
  // Until ConnectReloadFlag is called the request is dropped, not remembered: connecting the flag
  // later does not replay it.
  if (flag == nullptr) {
    platform::Log::Warning("services: a configuration reload was asked for before the start-up was wired");
    return;
  }
  flag->Set();
}

// Members are built in the order the header declares them, and later ones take references to
// earlier ones: the dispatcher feeds the side, both feed the analytics, and the ads take the
// analytics. Moving a declaration can hand out an object that is not yet built.
GameServices::GameServices(platform::Engine& engine, const platform::AppSettings& settings,
                           const std::filesystem::path& data_folder,
                           platform::TemplateInstantiator& templates, platform::Resources& resources)
    : engine_(engine),
      side_(dispatcher_, platform::SimulatedAndroidSide::EventLogFileIn(data_folder),
            settings.SimulatedAds()),
      context_(engine),
      analytics_(side_, dispatcher_, engine, engine.GetWallClock(), context_, tables_),
      ads_(analytics_, side_, dispatcher_, engine,
           AdSeams{ad_screens_, StoreDataChangeManager::Instance(), reload_, install_data_},
           AppsflyerSetting{settings.AttributionDevKey(), settings.AttributionHost()}, kApplicationId),
      tracker_setting_{settings.TrackerAppKey(), settings.TrackerServerUrl()},
      android_(analytics_, ads_, tracker_setting_, AppLovinMaxSetting::Load(resources),
               DeviceIdIn(engine, data_folder)),
      analytics_start_up_(analytics_),
      features_(ads_.Counts(), templates, resources) {
  engine_.GetDevice().SetApplicationIdentifier(kApplicationId);
  if (!settings.SimulatedCountryCode().empty()) {
    side_.SetCountryCode(settings.SimulatedCountryCode());
  }
  // The callback captures this object, so the destructor replaces it with an empty one.
  UserLabelGetCountry::Instance().SetNativeCountryCode(
      [this] { return analytics_.Utils().GetCountryCode(); });
  // Set here because the analytics, built before the ads, already hold the context.
  context_.SetAdBridge(&ads_.Bridge());
  GiftManager::SetDialogs(&gift_dialogs_);
  GameBag::SetAnalytics(&analytics_.Events());
  engine_.AddUpdater(platform::FramePhase::Input, side_.Ads());
  engine_.AddUpdater(platform::FramePhase::Input, dispatcher_);
  ShowAdsFullScreen();
}

GameServices::~GameServices() {
  // Checked first so that shutting down does not bring the singleton into being.
  if (UserLabelGetCountry::HasInstance()) {
    UserLabelGetCountry::Instance().SetNativeCountryCode({});
  }
  GiftManager::SetDialogs(nullptr);
  GameBag::SetAnalytics(nullptr);
  // The overlay refers to the side's ads, so it is destroyed while they still exist; the handle
  // may already be empty.
  if (platform::GameObject* overlay = ad_overlay_.Get()) {
    overlay->Destroy();
  }
  // The engine outlives this object and must not keep updaters that are members of it.
  engine_.RemoveUpdater(dispatcher_);
  engine_.RemoveUpdater(side_.Ads());
}

void GameServices::FillSeams(StartUpSeams& seams) {
  // A seam the caller has already set is kept; the others get pointers to members, valid only as
  // long as this object lives.
  if (seams.android == nullptr) {
    seams.android = &android_;
  }
  if (seams.analytics == nullptr) {
    seams.analytics = &analytics_start_up_;
  }
  if (seams.features == nullptr) {
    seams.features = &features_;
  }
}

void GameServices::ShowAdsFullScreen() {
  platform::GameObject& holder = engine_.CreateObject("AdOverlay");
  holder.AddComponent<platform::RectTransform>();
  holder.AddComponent<platform::Canvas>();
  holder.AddComponent<platform::SimulatedAdOverlay>(side_.Ads());
  // A root canvas of its own, scaled like the game's screens so that the panel sits inside the window; added
  // last, as the overlay lays its holder out when made.
  auto* scaler = holder.AddComponent<platform::CanvasScaler>();
  scaler->SetReferenceResolution({1080, 1920});
  scaler->SetLetterbox(true);
  ad_overlay_ = holder.Handle();
}

}  // namespace escape
