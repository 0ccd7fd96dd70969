/*
 * Carries out the start-up steps by calling the player data and framework singletons directly and
 * the other subsystems through the optional seams. A missing seam does not stop the sequence: its
 * step is skipped, usually with a debug line. The player records have to be loaded first, since
 * the ad, label, audio and level steps read them. led_to_ remembers where the start-up ended, and
 * SceneName builds on it.
 */
#include "startup/boot/GameStartUpServices.h"

#include <memory>

#include "framework/AudioManager.h"
#include "framework/ConfigManager.h"
#include "framework/ConstGroups.h"
#include "framework/MultilingualManager.h"
#include "framework/ui/DefaultLayerController.h"
#include "framework/ui/LayerController.h"
#include "framework/ui/StackLayerController.h"
#include "platform/core/Log.h"
#include "playerdata/AppStoreReviewMode.h"
#include "playerdata/DB.h"
#include "playerdata/GameDataManager.h"
#include "playerdata/GameServiceConnection.h"
#include "playerdata/GameUser.h"
#include "playerdata/NetworkInspectionManager.h"
#include "playerdata/RemoteReviewModeLoader.h"
#include "playerdata/ServerDateTime.h"
#include "playerdata/UserLabelConfigLoader.h"
#include "playerdata/UserLabelGetCountry.h"
#include "playerdata/UserLabelGetters.h"
#include "playerdata/UserLabelManager.h"
#include "playerdata/UserSetting.h"
#include "playerdata/UserTrack.h"
#include "playerdata/VictoryCoinReward.h"
#include "startup/package/ContentPackageController.h"
#include "startup/patch/PatchUpdateService.h"
#include "startup/seam/IAnalyticsStartUp.h"
#include "startup/seam/IAndroidStartUp.h"
#include "startup/seam/IFeatureStartUp.h"
#include "startup/seam/IHomeShell.h"
#include "startup/seam/ILevelLaunch.h"

namespace escape {
namespace {

// Returns void like the seam calls, so it can stand as the other branch of the conditional
// expressions below.
void Skipped(const char* what) {
  platform::Log::Debug("start-up: ", what, " skipped: not wired");
}

}  // namespace

// DB::InitData leads because the steps after it work on the player's records, and the due coins
// are paid only once the local data is loaded. The server time is requested last, and no answer is
// looked at here.
void GameStartUpServices::InitPlayerData() {
  DB::InitData();
  GameDataManager::Instance().LoadLocalData();
  VictoryCoinReward::PayDue();
  ServerDateTime::Instance().RequestRealTime({});
}

void GameStartUpServices::InitSdkStage(int stage) {
  seams_.android ? seams_.android->InitSdkStage(stage) : Skipped("bridge stage");
}

void GameStartUpServices::RequestAppInReviewContext() {
  // Without a client the request is never sent and would never end: step 9 would wait for its cap.
  if (!GameServiceConnection::Client()) {
    platform::Log::Warning("start-up: no game service connection; the review-version request is skipped");
    return;
  }
  RemoteReviewModeLoader::RequestRemoteExamineVersions();
}

platform::ProgressTask GameStartUpServices::LoadVersionInfo() {
  return patch_update_ ? patch_update_->LoadVersionInfo() : platform::ProgressTask();
}

// Needs the LayerController that the boot scene puts on the UI root. Each layer's controller is
// handed over with its ownership.
void GameStartUpServices::InitUILayers() {
  LayerController& layers = LayerController::Instance();
  layers.CreateLayer(140, std::make_unique<StackLayerController>());
  layers.CreateLayer(145, std::make_unique<StackLayerController>());
  layers.CreateLayer(160, std::make_unique<DefaultLayerController>());
  layers.CreateLayer(170, std::make_unique<DefaultLayerController>());
}

// Reads play days and subscription from DB, so InitPlayerData has to run earlier.
void GameStartUpServices::InitAdSdk() {
  if (seams_.android == nullptr) {
    Skipped("ad bridge");
    return;
  }
  seams_.android->InitAdSdk(DB::UserTrack().PlayDays(), DB::GameUser().IsSubscriber());
}

// Tells whether the request sent by RequestAppInReviewContext is still under way.
// SetAppStoreReviewMode reads that request's result, so it belongs after this turns false.
bool GameStartUpServices::IsReviewRequestLoading() {
  return RemoteReviewModeLoader::IsLoading();
}

void GameStartUpServices::SetAppStoreReviewMode() {
  AppStoreReviewMode::Set(RemoteReviewModeLoader::CheckContainCurrentVersion());
}

// Order matters: old labels are cleared, the rules loaded and the label values fetched before a
// rule can be matched. Logging and analytics come last because both read the matched rule.
void GameStartUpServices::InitPlayerLabel() {
  UserLabelManager& labels = UserLabelManager::Instance();
  labels.Clear();
  UserLabelConfigLoader::LoadConfig();
  UserLabelGetters::Fetch();
  labels.RefreshMatchedRule();
  LogLabelStatus();
  UpdateLabelInfo();
}

void GameStartUpServices::LogLabelStatus() {
  // Debug level only: the lines name the player's paid state and segment.
  const UserLabelManager& labels = UserLabelManager::Instance();
  platform::Log::Debug("=== 游戏启动时用户分层状态 ===");
  platform::Log::Debug("IsSubscriber: ", DB::GameUser().IsSubscriber() ? "True" : "False");
  // A field without a value gives empty text instead of dereferencing null.
  const auto text = [&labels](const char* field) {
    const UserLabelValue* value = labels.GetFieldValue(field);
    return value == nullptr ? std::string() : UserLabels::ValueText(*value);
  };
  platform::Log::Debug("Platform: ", text("platform"));
  platform::Log::Debug("Paid: ", text("paid"));
  if (const UserRule* rule = labels.MatchedRule()) {
    platform::Log::Debug("匹配到规则: ", rule->Name());
  } else {
    platform::Log::Debug("未匹配到任何规则");
  }
  platform::Log::Debug("=== 用户分层状态检查结束 ===");
}

// Sends each label under a prefixed key, so a label "paid" goes out as "Label_paid". The matched
// rule's name follows as "group", which is empty text when no rule matched.
void GameStartUpServices::UpdateLabelInfo() {
  if (seams_.analytics == nullptr) {
    Skipped("label user properties");
    return;
  }
  const UserLabelManager& labels = UserLabelManager::Instance();
  std::vector<std::pair<std::string, std::string>> properties;
  for (const auto& [key, value] : labels.Labels().Labels()) {
    properties.emplace_back("Label_" + key, UserLabels::ValueText(value));
  }
  properties.emplace_back("group", labels.MatchedRule() ? labels.MatchedRule()->Name() : std::string());
  seams_.analytics->UpdateLabelInfo(properties);
}

// Resumes the inner task one step at a time and passes its progress on, so the caller decides when
// the load continues.
platform::ProgressTask GameStartUpServices::LoadAllConfigs(bool is_reload) {
  // The store catalogue comes in through the configuration's own load hooks, set by the store.
  platform::ProgressTask load = ConfigManager::LoadAllConfigs(is_reload);
  while (load.Resume()) {
    co_yield load.Progress();
  }
  // The language tables come from the packages too: read once the configuration is in.
  MultilingualManager::Instance();
}

void GameStartUpServices::InitAnalyticsStartUp() {
  seams_.analytics ? seams_.analytics->InitStartUp() : Skipped("analytics start-up");
}

// The feature managers start in two halves, one before the audio and one after the network
// inspection. Without that seam, audio and network inspection are still set up.
void GameStartUpServices::InitFeatureManagers() {
  if (seams_.features != nullptr) {
    seams_.features->InitManagersBeforeAudio();
  }
  AudioManager::Instance().InitData(DB::UserSetting().MusicAndSound());
  NetworkInspectionManager::Instance().InitData();
  if (seams_.features != nullptr) {
    seams_.features->InitManagersAfterNetwork();
  }
}

void GameStartUpServices::CreateEffectManagers() {
  seams_.features ? seams_.features->CreateEffectManagers() : Skipped("effect managers");
}

// If the country changes, the hook installed in GameStartup::Boot sets the configuration reload
// flag.
void GameStartUpServices::RequestCountry() {
  UserLabelGetCountry::Instance().RequestCountry();
}

std::string GameStartUpServices::ContentFault() {
  return ContentPackageController::Instance().ContentFault();
}

void GameStartUpServices::SendStartBeginGame() {
  seams_.analytics ? seams_.analytics->SendStartBeginGame() : Skipped("Start_Begin_Game");
}

// Without the feature seam stamina counts as available, while without the level seam the answer is
// false. The level limit is inclusive: a player exactly at LevelToMain still goes straight into a
// level.
bool GameStartUpServices::ShouldStartLevelFromLaunch() {
  const bool has_stamina = seams_.features == nullptr || seams_.features->HasStamina();
  return seams_.level != nullptr && DB::GameUser().Level() <= common_const::LevelToMain && has_stamina;
}

// Uses the level seam unchecked, so call it only after ShouldStartLevelFromLaunch returned true.
// led_to_ changes before on_started runs, so SceneName is already up to date inside that callback;
// a failed start leaves it at "loading". The callback captures this, so the services must outlive
// the launch.
void GameStartUpServices::StartLevelFromLaunch(std::function<void()> on_started,
                                               std::function<void()> on_failed) {
  seams_.level->StartGame_FromLv1Launch(
      [this, on_started = std::move(on_started)] {
        led_to_ = "level";
        on_started();
      },
      std::move(on_failed));
}

// led_to_ becomes "home" even without a home shell, and SceneName then keeps reporting "home".
void GameStartUpServices::OpenHomeShell() {
  led_to_ = "home";
  seams_.home ? seams_.home->Create() : Skipped("home shell");
}

// For example, after a start that led to "home", closing the shell makes this return "level" and
// opening it again returns "home". Before the start-up has led anywhere, the shell is not asked.
std::string GameStartUpServices::SceneName() const {
  if (led_to_ == "loading" || seams_.home == nullptr) {
    return led_to_;
  }
  return seams_.home->IsOpen() ? "home" : "level";
}

}  // namespace escape
