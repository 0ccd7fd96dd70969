/*
 * Owns one level's rules, path search, process factories and input control, and ties them to the
 * world zone and the screens. LoadLevel clears the previous level, then builds the model, path
 * search, views, buffs, processes and rules in that order, since later parts take earlier ones.
 * Content clicks pass from the input control to the rules with input locked until they answer.
 * ShowRevive and PerformSuccess end play and open their screens after a real-time delay.
 * UnloadLevel stops the logic first and destroys the shared model last.
 */
#include "levelscene/EscapeGameController.h"

#include "framework/CameraManager.h"
#include "levelscene/EscapeSceneResLoader.h"
#include "levelscene/EscapeWorldManager.h"
#include "levelscene/input/EscapeWorldInputControl.h"
#include "levelscene/processes/EscapeBoardEventProcessFactory.h"
#include "levelscene/processes/EscapeBufSceneFactory.h"
#include "levelscene/processes/EscapeCarrierProcessFactory.h"
#include "levelscene/processes/EscapeInstantProcessFactory.h"
#include "levelscene/processes/EscapeProcessFactory.h"
#include "levelscene/screens/IEscapeLevelScreens.h"
#include "levelscene/views/AbsEscapeTileContentMono.h"
#include "levelscene/views/EscapeGoalMono.h"
#include "levelscene/views/EscapeManMono.h"
#include "levelscene/views/EscapeManSelfScrollComponent.h"
#include "levelscene/views/EscapeMapMono.h"
#include "levelscene/views/EscapeStationMono.h"
#include "levelscene/views/EscapeWorldAdaptUIPosition.h"
#include "levelscene/views/EscapeWorldZoneMono.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweener.h"
#include "puzzle/buff/EscapeBufManager.h"
#include "puzzle/model/EscapeDataManager.h"
#include "puzzle/seam/IEscapeDataStatistics.h"
#include "puzzle/search/EscapePathManager.h"
#include "puzzle/services/EscapeContentInputService.h"
#include "puzzle/services/EscapeManWoodService.h"
#include "puzzle/services/EscapeMultiManService.h"
#include "puzzle/services/EscapePropService_Rainbow.h"
#include "puzzle/services/EscapePropService_StationPlus.h"
#include "puzzle/services/EscapePropService_UFO.h"
#include "puzzle/services/EscapeReviveService.h"
#include "puzzle/services/EscapeService.h"

namespace escape {

// The old controller goes first, because both would use the same static model and buff manager.
// The returned reference holds until the next Create or Destroy.
EscapeGameController& EscapeGameController::Create(const EscapeLevelSceneContext& context) {
  Destroy();
  instance_.reset(new EscapeGameController(context));
  return *instance_;
}

void EscapeGameController::Destroy() {
  if (instance_ != nullptr) {
    // Unloaded while instance_ is still set, so code reached during the unload can still find the
    // controller. The destructor's own UnloadLevel then finds the level's parts already gone.
    instance_->UnloadLevel();
    instance_.reset();
  }
}

EscapeGameController::EscapeGameController(const EscapeLevelSceneContext& context) : context_(context) {}

EscapeGameController::~EscapeGameController() {
  UnloadLevel();
}

bool EscapeGameController::LoadLevel(const FinalLoadedLevelConfig& loaded_level_config) {
  // The documents are read before the other overload unloads the current level.
  return LoadLevel(loaded_level_config,
                   EscapeLevelDocumentLoader::Load(context_.Documents, loaded_level_config.GameLevelCfg));
}

bool EscapeGameController::LoadLevel(const FinalLoadedLevelConfig& loaded_level_config,
                                     const EscapeLevelDocumentLoader::Result& documents) {
  UnloadLevel();
  loaded_level_config_ = loaded_level_config;
  input_control_ = std::make_unique<EscapeWorldInputControl>();
  input_control_->Init(context_.Screens.InputReader());
  // The handlers capture this; the input control is a member, so the controller outlives it.
  input_control_->OnMapContentClick = [this](int action_id, AbsEscapeTileContentMono& content) {
    DispatchContentClick(action_id, content);
  };
  input_control_->OnEnvironmentClick = [this](int action_id, platform::GameObject& hit) {
    DispatchEnvironmentClick(action_id, hit);
  };
  action_info_recorder_ = std::make_unique<InputActionInfoRecorder>();
  // A failed load returns with service_ null, and the Dispatch methods then ignore clicks.
  if (!documents.Documents) {
    platform::Log::Error("EscapeGameController.LoadLevel: level ", loaded_level_config.Level,
                         " has no documents: ", documents.Error);
    return false;
  }
  if (CameraManager* cameras = CameraManager::Instance()) {
    cameras->ResetMainCamFixAngle(documents.CameraAngleFix);
  }
  const EscapeWorldManager* worlds = EscapeWorldManager::Instance();
  world_ = worlds != nullptr ? worlds->WorldZone() : nullptr;
  if (world_ == nullptr) {
    platform::Log::Error("EscapeGameController.LoadLevel: no world zone is loaded");
    return false;
  }
  const EscapeLevelDocuments& level = *documents.Documents;
  EscapeDataManager& data = EscapeDataManager::Create();
  data.Load(level.Map, level.Station, level.Goal, loaded_level_config);
  path_manager_ = std::make_unique<EscapePathManager>(data.MapData());
  context_.Statistics.LevelStart(loaded_level_config, data.MapData());
  world_->LoadMap(data.MapData(), data, context_.Factory);
  world_->LoadStation(data.StationData(), context_.Factory, context_.Tweens);
  world_->LoadGoal(data.GoalData(), context_.Factory, context_.Tweens);
  // Animated processes need three things: no factory supplied by the context, no request for
  // instant ones, and a map view to draw on. Otherwise buf_scene_ stays null and the buff manager
  // receives a null scene.
  const bool drawn = context_.Processes == nullptr && !context_.InstantProcesses && world_->Map != nullptr;
  const EscapeCarrierSceneParts scene{*world_, context_.Loader, context_.Tweens, context_.Engine.GetRandom()};
  if (drawn) {
    buf_scene_ = std::make_unique<EscapeBufSceneFactory>(scene);
  }
  EscapeBufManager& bufs =
      EscapeBufManager::Create(data.MapData(), data.Listener().HoleListeners, buf_scene_.get());
  bufs.Load(level.Map);
  IEscapeProcessFactory* processes = context_.Processes;
  // A factory from the context wins and none is built here. Without one the instant factory serves
  // alone, or as the bottom of the animated chain. Each factory takes the one beneath it by
  // reference, so the chain is built upwards and the topmost is handed to the rules.
  if (processes == nullptr) {
    instant_processes_ = std::make_unique<EscapeInstantProcessFactory>(world_->Map);
    processes = instant_processes_.get();
    if (!context_.InstantProcesses && world_->Map != nullptr) {
      // The carriers and turn-outs over the board events and revives, over the escapes, over the instant
      // ones.
      escape_processes_ = std::make_unique<EscapeProcessFactory>(
          EscapeManMoveContext{context_.Tweens, context_.Engine.GetRandom(), context_.Loader.JumpParam(),
                               *path_manager_, *world_->Map},
          *instant_processes_);
      board_event_processes_ = std::make_unique<EscapeBoardEventProcessFactory>(scene, *escape_processes_);
      carrier_processes_ = std::make_unique<EscapeCarrierProcessFactory>(scene, *board_event_processes_);
      processes = carrier_processes_.get();
    }
  }
  // The seam carries plain pointers to the controller, the views, the factories and the context's
  // services. It owns none of them, so they must stay alive until the rules are released.
  EscapeLevelSeam seam;
  seam.Controller = this;
  seam.Processes = processes;
  seam.MapView = world_->Map;
  seam.Audio = &context_.Audio;
  seam.Statistics = &context_.Statistics;
  seam.Tracking = &context_.Tracking;
  seam.Tasks = world_;
  seam.Player = &context_.Player;
  seam.GoalView = world_->Goal;
  seam.StationView = world_->Station;
  seam.WorldZone = world_;
  // Seeded by the level, so a recorded play of it replays its revives exactly.
  seam.RandomSeed = static_cast<std::uint64_t>(loaded_level_config.Level);
  service_ = std::make_unique<EscapeService>(data, *path_manager_, bufs, seam);
  service_->Init();
  bufs.EnterGame();
  if (loaded_level_config.LevelDifficulty != LevelHardClass::Normal) {
    context_.Screens.OpenHardLevelTip(loaded_level_config.LevelDifficulty);
  }
  // Missing bands are logged but do not fail the load: the level still starts, and LoadLevel
  // returns true.
  if (const EscapeWorldAdaptUIPosition* bands = context_.Screens.WorldAdaptUIPosition()) {
    world_->AdaptScreen(documents.MapScaleFix, *bands);
  } else {
    platform::Log::Error(
        "EscapeGameController.LoadLevel: the HUD has no board bands; the board is not fitted");
  }
  service_->MultiMan().CreateMultiLights();
  service_->ManWood().InitShow();
  context_.Screens.OnLevelLoaded(loaded_level_config);
  return true;
}

void EscapeGameController::ShowLevel() {
  context_.Screens.ShowLevel(loaded_level_config_.Level, loaded_level_config_.LevelDifficulty);
}

void EscapeGameController::StartLevel() {
  if (EscapeDataManager* data = EscapeDataManager::Instance(); data != nullptr && service_ != nullptr) {
    // The state changes before input opens, so the first click meets a running level.
    data->GameStateData().ChangeState_Running();
  }
  SetInteractEnable(true, "start");
  context_.Screens.OnLevelStarted();
}

// Stops input, rules, buffs and board tweens but leaves the views in place, which lets
// PerformSuccess keep the board standing until the victory screen. service_ is released here, not
// destroyed, since the call may come from inside a rule; until UnloadLevel resets it, the
// IsReleased tests elsewhere turn requests away.
void EscapeGameController::UnloadLevelLogics() {
  context_.Screens.OnLevelUnloading();
  if (input_control_ != nullptr) {
    input_control_->Release();
  }
  if (service_ != nullptr) {
    service_->Release();
  }
  EscapeBufManager::Destroy();
  context_.Tweens.Kill(kBoardTweenId);
}

// Also runs with no level loaded, from the destructor or before a first load, so the parts are
// tested for null or reset harmlessly.
void EscapeGameController::UnloadLevel() {
  UnloadLevelLogics();
  // The delayed call captures this and must not fire after the level has gone.
  KillPendingScreen();
  // The rules are destroyed here, outside every rule call, once released.
  service_.reset();
  // From the top of the chain down, as each factory refers to the one below it; the rules, which
  // point at the topmost, went just before.
  carrier_processes_.reset();
  board_event_processes_.reset();
  escape_processes_.reset();
  instant_processes_.reset();
  buf_scene_.reset();
  path_manager_.reset();
  const EscapeWorldManager* worlds = EscapeWorldManager::Instance();
  // world_ is a plain pointer and the zone may have been replaced or removed meanwhile. It is used
  // only if the manager still names the same zone; otherwise it is just forgotten.
  if (world_ != nullptr && worlds != nullptr && worlds->WorldZone() == world_) {
    // The rules' level tasks read the model, which goes below.
    world_->StopAllTasks();
    world_->UnloadMap();
    world_->UnloadStation();
    world_->UnloadGoal();
  }
  world_ = nullptr;
  // Last, because the path search, the views and the rules were all given references into the
  // model.
  EscapeDataManager::Destroy();
}

void EscapeGameController::DispatchContentClick(int click_action_id, AbsEscapeTileContentMono& content) {
  if (service_ == nullptr || service_->IsReleased()) {
    return;
  }
  // Locked before the request: if the rules answer before RequestClickContent returns, the unlock
  // must follow the lock, or input would stay shut. Lock and unlock give the same reason.
  SetInteractEnable(false, "click_request");
  service_->Input().RequestClickContent(click_action_id, content.GetContentId(),
                                        [this] { SetInteractEnable(true, "click_request"); });
}

// A click that hits the surroundings and no board content calls off a prepared prop. Both props
// are told, without asking which one is prepared.
void EscapeGameController::DispatchEnvironmentClick(int /*click_action_id*/, platform::GameObject& /*hit*/) {
  if (service_ == nullptr || service_->IsReleased()) {
    return;
  }
  service_->PropRainbow().CancelPrepare(true);
  service_->PropUfo().CancelPrepare(true);
}

void EscapeGameController::Revive() {
  // Refused before the lock: a revive the rules would refuse would leave input locked for good.
  EscapeDataManager* data = EscapeDataManager::Instance();
  if (service_ == nullptr || service_->IsReleased() || data == nullptr ||
      data->GameStateData().State() != EscapeGameState::FailWaitRevive) {
    platform::Log::Warning("EscapeGameController.Revive: no level waiting for a revive");
    return;
  }
  // The same reason as in WaitFail and ShowRevive, so the lock taken at the failure and the unlock
  // after the revive go by one name.
  SetInteractEnable(false, "wait_revive");
  service_->Revive().PostRevive([this] { SetInteractEnable(true, "wait_revive"); });
}

bool EscapeGameController::PrepareProp(PropType prop_type, bool manual_cancelable) {
  // Refused while input is locked, so a prop cannot be prepared during a pending click or while a
  // revive is awaited.
  if (service_ == nullptr || service_->IsReleased() || input_control_ == nullptr ||
      !input_control_->InteractEnable()) {
    return false;
  }
  switch (prop_type) {
    case PropType::UFO:
      return service_->PropUfo().Prepare(manual_cancelable);
    case PropType::Rainbow:
      return service_->PropRainbow().Prepare(manual_cancelable);
    default:
      return false;
  }
}

void EscapeGameController::CancelPreparedProp() {
  EscapeDataManager* data = EscapeDataManager::Instance();
  if (service_ == nullptr || service_->IsReleased() || data == nullptr) {
    return;
  }
  const std::optional<PropType> prepared = data->GameStateData().TryGetPreparedProp();
  // An empty optional equals neither value, so with nothing prepared no branch runs.
  if (prepared == PropType::UFO) {
    service_->PropUfo().CancelPrepare(true);
  } else if (prepared == PropType::Rainbow) {
    service_->PropRainbow().CancelPrepare(true);
  }
}

bool EscapeGameController::PerformProp(PropType prop_type) {
  // StationPlus is the one prop carried out directly; UFO and Rainbow get false here and go
  // through PrepareProp.
  if (prop_type != PropType::StationPlus || service_ == nullptr || service_->IsReleased()) {
    return false;
  }
  // Counted only when granted: a refused second block is no use of the prop.
  const bool performed = service_->PropStationPlus().Perform();
  if (performed) {
    context_.Statistics.AddPropUseCount(PropType::StationPlus, 1);
  }
  return performed;
}

void EscapeGameController::SetInteractEnable(bool enable, const std::string& reason) {
  if (input_control_ != nullptr) {
    input_control_->SetInteractEnable(enable, reason);
  }
}

// Locks input and opens nothing. ShowRevive takes the same lock again, so it does not depend on
// this call having come first.
void EscapeGameController::WaitFail(GameFailType /*fail_type*/) {
  SetInteractEnable(false, "wait_revive");
}

// The level stays loaded, unlike after a win, because Revive needs the rules and the model's
// FailWaitRevive state.
void EscapeGameController::ShowRevive(GameFailType fail_type) {
  SetInteractEnable(false, "wait_revive");
  context_.Statistics.LevelShowRevive();
  context_.Screens.OnLevelFailed(fail_type);
  DelayScreen(kFailScreenDelay, [this, fail_type] { context_.Screens.OpenFailScreen(fail_type); });
}

void EscapeGameController::PerformSuccess(const LevelSuccInfo& info) {
  UnloadLevelLogics();
  // The analytics, piggy bank and season pass read the statistics before the victory resets them.
  context_.Screens.OnLevelWon(info);
  context_.Statistics.LevelVictory();
  // info is copied into the callback, as the caller's object may be gone when the delay ends.
  DelayScreen(kVictoryScreenDelay, [this, info] { context_.Screens.OpenVictoryScreen(info); });
}

void EscapeGameController::PlayManDisappear() {
  if (world_ == nullptr || world_->Map == nullptr) {
    return;
  }
  for (const auto& [id, view] : world_->Map->ContendDict()) {
    auto* man = dynamic_cast<EscapeManMono*>(view);
    const EscapeManSelfScrollComponent* roller = man != nullptr ? man->SelfScroller() : nullptr;
    // Rolling and jumping men are passed over; a man without a roller counts as standing still.
    // Views of other kinds fail the cast and are skipped too.
    if (man != nullptr && (roller == nullptr || (!roller->Running() && !roller->Jumping()))) {
      man->PlayDisappearEffect(context_.Tweens);
    }
  }
}

int EscapeGameController::NewActionId() {
  return EscapeWorldInputControl::NewActionId();
}

bool EscapeGameController::HasPendingScreen() const {
  // The handle stays set after its call has run, so a non-null pointer alone does not mean that a
  // screen is still to come.
  return pending_screen_ != nullptr && pending_screen_->IsActive();
}

// Holds one pending screen at a time: a new one cancels the one before, so a victory screen
// replaces a fail screen still waiting. The real clock keeps the delay independent of the game's
// time scale.
void EscapeGameController::DelayScreen(float real_seconds, std::function<void()> open) {
  KillPendingScreen();
  pending_screen_ = context_.Tweens.DelayedCall(real_seconds, std::move(open));
  pending_screen_->SetClock(platform::TweenClock::Real);
}

void EscapeGameController::KillPendingScreen() {
  if (pending_screen_ != nullptr) {
    pending_screen_->Kill();
    pending_screen_.reset();
  }
}

}  // namespace escape
