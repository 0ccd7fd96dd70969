/*
 * Keeps what a level is shown with for as long as the stage lives, and makes or destroys the world
 * and the level controller on demand. The constructor prepares component types, cameras and
 * screens; EnsureGameComponentsLoaded then creates the world and the controller, LoadLevel fills
 * and shows the board, StartLevel begins play, and DestroyLevel takes controller and world down
 * again. The controller is created with the stage's own loader, factory and screens, so it has to
 * go before they do. Whether HUD services were passed to the constructor decides for good if the
 * HUD methods do anything.
 */
#include "levelscene/flow/EscapeLevelStage.h"

#include "framework/FrameworkComponentTypes.h"
#include "framework/ui/LayerController.h"
#include "framework/ui/MessageBox.h"
#include "levelscene/EscapeGameController.h"
#include "levelscene/EscapeLevelSceneComponentTypes.h"
#include "levelscene/EscapeLevelSceneContext.h"
#include "levelscene/EscapeWorldManager.h"
#include "levelscene/hud/EscapeGameUI.h"
#include "levelscene/hud/EscapeHudScreens.h"
#include "levelscene/hud/FeatureUnlockUI.h"
#include "levelscene/hud/HudPlayerProgress.h"
#include "levelscene/hud/PropUnlockUI.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

namespace escape {

// Members are built in the order the class declares them: resources_ and registry_ have to stay
// declared before loader_, and loader_ before factory_. The registry is still empty when the
// loader receives it.
EscapeLevelStage::EscapeLevelStage(platform::Engine& engine, platform::TweenManager& tweens,
                                   const std::filesystem::path& resources_folder, ITextAssetSource& documents,
                                   IEscapeDataStatistics* statistics, IEscapeHudServices* hud_services)
    : engine_(engine),
      tweens_(tweens),
      resources_(resources_folder),
      loader_(engine, resources_, registry_),
      factory_(loader_),
      documents_(documents),
      statistics_(statistics) {
  // Both registrations come before Preload and the scene set-up, so that the registry is filled
  // before the loader starts its work.
  FrameworkComponentTypes::Register(registry_);
  EscapeLevelSceneComponentTypes::Register(registry_);
  loader_.Preload();
  cameras_ = EscapeSceneSetup::Setup(engine_, resources_);
  // Without services hud_screens_ and hud_player_ stay null, which the other methods test to skip
  // the HUD. The board screens get the loader in this case and null in the other.
  if (hud_services == nullptr) {
    screens_ = std::make_unique<EscapeBoardOnlyScreens>(&loader_);
    end_screens_ = std::make_unique<EscapeEndScreens>(*screens_, loader_);
    return;
  }
  // Still needed with a HUD: the HUD screens are built over it, and it stands in for statistics,
  // audio and tracking that were not supplied.
  screens_ = std::make_unique<EscapeBoardOnlyScreens>(nullptr);
  hud_screens_ = std::make_unique<EscapeHudScreens>(*hud_services, *screens_);
  end_screens_ = std::make_unique<EscapeEndScreens>(*hud_screens_, loader_);
  hud_player_ = std::make_unique<HudPlayerProgress>(*hud_services);
  // The game's UI root, when there is one, holds the HUD's layers.
  if (!LayerController::HasInstance()) {
    MakeHudRoot();
  }
}

EscapeLevelStage::~EscapeLevelStage() {
  // The level goes first, while the loader, factory and screens it was given still exist. The HUD
  // is closed before the root that may hold it.
  DestroyLevel();
  EscapeGameUI::SClose();
  if (platform::GameObject* root = ui_root_.Get()) {
    root->Destroy();
  }
}

void EscapeLevelStage::MakeHudRoot() {
  platform::GameObject& root = engine_.CreateObject("UIRoot");
  root.AddComponent<platform::RectTransform>()->StretchOverParent();
  root.AddComponent<platform::Canvas>();
  auto* scaler = root.AddComponent<platform::CanvasScaler>();
  scaler->SetReferenceResolution({1080, 1920});
  scaler->SetMatchWidthOrHeight(0);
  scaler->SetLetterbox(true);
  // The HUD's first fit needs the scale of this screen.
  scaler->Apply();
  // The lambda captures the stage, so this root must not outlive it; the destructor destroys the
  // root. A layer whose own root is gone gets null instead of an object.
  root.AddComponent<LayerController>()->AddLayerLoader(
      [this](std::string_view path, LayerController::LayerInfo& layer) -> platform::GameObject* {
        platform::RectTransform* layer_root = layer.Root.Get();
        return layer_root != nullptr ? loader_.Instantiate(path, &layer_root->GetGameObject()) : nullptr;
      });
  // Set only for a root made here. When the game has its own root the handle stays empty, so the
  // destructor leaves that root alone and StartOpenHud does nothing.
  ui_root_ = root.Handle();
}

void EscapeLevelStage::StartOpenHud() {
  platform::GameObject* root = ui_root_.Get();
  if (hud_screens_ != nullptr && root != nullptr) {
    root->GetComponent<LayerController>()->StartTask(hud_screens_->OpenHud());
  }
}

void EscapeLevelStage::EnsureGameComponentsLoaded() {
  // A manager left without a world may still name the loader of a stage that is gone: make it anew.
  EscapeWorldManager* world = EscapeWorldManager::Instance();
  if (world == nullptr || !world->IsWorldLoaded()) {
    world = &EscapeWorldManager::Create(loader_);
  }
  world->LoadWorld();
  // An existing controller keeps the services it was made with; SetAudio and SetTracking take
  // effect when the next one is created.
  if (EscapeGameController::Instance() == nullptr) {
    IEscapeDataStatistics& statistics = statistics_ != nullptr ? *statistics_ : *screens_;
    // With the HUD the player's level goes through the HUD's services, which also know the prop tutorials.
    IEscapePlayerProgress& player =
        hud_player_ != nullptr ? static_cast<IEscapePlayerProgress&>(*hud_player_) : *screens_;
    IEscapeAudio& audio = audio_ != nullptr ? *audio_ : *screens_;
    IEscapeTrackEvent& tracking = tracking_ != nullptr ? *tracking_ : *screens_;
    EscapeGameController::Create(EscapeLevelSceneContext{engine_, tweens_, loader_, factory_, documents_,
                                                         *end_screens_, audio, statistics, tracking, player});
  }
}

// Without a HUD the task ends at once, so a caller can await it in both set-ups.
platform::Task EscapeLevelStage::OpenHud() {
  if (hud_screens_ != nullptr) {
    co_await hud_screens_->OpenHud();
  }
}

void EscapeLevelStage::CloseHud() {
  if (hud_screens_ != nullptr) {
    hud_screens_->CloseHud();
  }
}

bool EscapeLevelStage::LoadLevel(const FinalLoadedLevelConfig& config) {
  EscapeGameController* controller = EscapeGameController::Instance();
  // A missing controller counts as a failed load: the player gets the same message, and the level
  // is not shown.
  if (controller == nullptr || !controller->LoadLevel(config)) {
    platform::Log::Error("level ", config.Level, ": not loaded");
    MessageBox::Create(kLevelNotLoadedMessage, false);
    return false;
  }
  controller->ShowLevel();
  return true;
}

void EscapeLevelStage::StartLevel() {
  if (EscapeGameController* controller = EscapeGameController::Instance()) {
    controller->StartLevel();
  }
}

bool EscapeLevelStage::HasLevelController() const {
  return EscapeGameController::Instance() != nullptr;
}

void EscapeLevelStage::DestroyLevel() {
  if (EscapeGameController* controller = EscapeGameController::Instance()) {
    // Unloading runs while the world still exists, and the world is destroyed last because the
    // controller works on it. With no controller the unload is skipped.
    controller->UnloadLevel();
  }
  EscapeGameController::Destroy();
  EscapeWorldManager::Destroy();
}

void EscapeLevelStage::OpenPropUnlock(int prop_id) {
  platform::Log::Info("prop ", prop_id, " unlocked");
  // The unlock is logged in both set-ups, but the dialog needs the HUD.
  if (hud_screens_ != nullptr) {
    PropUnlockUI::Create(static_cast<PropType>(prop_id));
  }
}

void EscapeLevelStage::OpenFeatureUnlock(int feature_id) {
  platform::Log::Info("feature ", feature_id, " unlocked");
  if (hud_screens_ != nullptr) {
    FeatureUnlockUI::Create(feature_id);
  }
}

}  // namespace escape
