#pragma once

#include <memory>
#include <string>

#include "levelscene/EscapeLevelSceneContext.h"
#include "playerdata/PropType.h"
#include "puzzle/document/EscapeLevelDocumentLoader.h"
#include "puzzle/model/FinalLoadedLevelConfig.h"
#include "puzzle/seam/IEscapeGameController.h"
#include "puzzle/seam/InputActionInfoRecorder.h"

namespace platform {
class GameObject;
class Tween;
}  // namespace platform

namespace escape {

class AbsEscapeTileContentMono;
class EscapeBoardEventProcessFactory;
class EscapeBufSceneFactory;
class EscapeCarrierProcessFactory;
class EscapeInstantProcessFactory;
class EscapePathManager;
class EscapeProcessFactory;
class EscapeService;
class EscapeWorldInputControl;
class EscapeWorldZoneMono;

// The facade of the running level: builds it from a chosen level, opens it for play, hands board taps to the
// rules, tells their outcomes to the screens after their real-time delays, and tears it down again. Every
// unload step is harmless when repeated; a delayed screen is cancelled when the level unloads.
class EscapeGameController final : public IEscapeGameController {
 public:
  static constexpr float kVictoryScreenDelay = 0.7f;
  static constexpr float kFailScreenDelay = 2.0f;
  static constexpr const char* kBoardTweenId = "EscapeAnim";

  // Null when no level controller exists.
  static EscapeGameController* Instance() { return instance_.get(); }
  // Destroys an existing controller (unloading its level) first.
  static EscapeGameController& Create(const EscapeLevelSceneContext& context);
  static void Destroy();

  ~EscapeGameController() override;
  EscapeGameController(const EscapeGameController&) = delete;
  EscapeGameController& operator=(const EscapeGameController&) = delete;

  // Loads the level row's documents, then builds the level; false (logged) when the documents are refused or
  // no world zone is loaded. Input stays closed.
  bool LoadLevel(const FinalLoadedLevelConfig& loaded_level_config);
  bool LoadLevel(const FinalLoadedLevelConfig& loaded_level_config,
                 const EscapeLevelDocumentLoader::Result& documents);
  void ShowLevel();
  // Running; releases "start", which opens input.
  void StartLevel();
  void UnloadLevelLogics();
  void UnloadLevel();
  bool IsLevelLoaded() const { return service_ != nullptr; }

  // The input control's callbacks.
  void DispatchContentClick(int click_action_id, AbsEscapeTileContentMono& content);
  void DispatchEnvironmentClick(int click_action_id, platform::GameObject& hit);
  // Locks "wait_revive" until the revive's animations end; nothing (logged) unless the level waits for a
  // revive.
  void Revive();
  // False while input is locked; UFO and Rainbow go to their prop service, other types give false.
  bool PrepareProp(PropType prop_type, bool manual_cancelable);
  // A manual cancel of the prepared UFO or Rainbow.
  void CancelPreparedProp();
  // StationPlus only; a use is counted when the extra seats are granted.
  bool PerformProp(PropType prop_type);

  void SetInteractEnable(bool enable, const std::string& reason) override;
  void WaitFail(GameFailType fail_type) override;
  void ShowRevive(GameFailType fail_type) override;
  void PerformSuccess(const LevelSuccInfo& info) override;
  // Every man view standing still (neither running nor jumping) fades.
  void PlayManDisappear() override;
  InputActionInfoRecorder& ActionRecorder() override { return *action_info_recorder_; }
  int NewActionId() override;

  // Null outside a loaded level.
  EscapeService* Service() const { return service_.get(); }
  EscapeWorldInputControl* InputControl() const { return input_control_.get(); }
  EscapeWorldZoneMono* World() const { return world_; }
  // Pending delayed screens (victory or fail) not yet opened.
  bool HasPendingScreen() const;

 private:
  explicit EscapeGameController(const EscapeLevelSceneContext& context);
  void DelayScreen(float real_seconds, std::function<void()> open);
  void KillPendingScreen();

  EscapeLevelSceneContext context_;
  std::unique_ptr<EscapeWorldInputControl> input_control_;
  std::unique_ptr<InputActionInfoRecorder> action_info_recorder_;
  std::unique_ptr<EscapePathManager> path_manager_;
  std::unique_ptr<EscapeInstantProcessFactory> instant_processes_;
  // Over instant_processes_; null when every process ends at once.
  std::unique_ptr<EscapeProcessFactory> escape_processes_;
  // Over escape_processes_; null when those end at once.
  std::unique_ptr<EscapeBoardEventProcessFactory> board_event_processes_;
  // Over board_event_processes_; null when those end at once.
  std::unique_ptr<EscapeCarrierProcessFactory> carrier_processes_;
  // The buff views; null when the processes end at once.
  std::unique_ptr<EscapeBufSceneFactory> buf_scene_;
  std::unique_ptr<EscapeService> service_;
  EscapeWorldZoneMono* world_ = nullptr;
  FinalLoadedLevelConfig loaded_level_config_;
  std::shared_ptr<platform::Tween> pending_screen_;

  inline static std::unique_ptr<EscapeGameController> instance_;
};

}  // namespace escape
