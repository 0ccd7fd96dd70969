#pragma once

#include "framework/EventListener.h"
#include "framework/ui/LayerContainer.h"
#include "platform/core/WeakHandle.h"
#include "platform/task/Task.h"

namespace platform {
class CanvasGroup;
class Image;
class Label;
}  // namespace platform

namespace escape {

class LoadingProgressUpdatedEvent;

// The loading screen (template "SceneLoading", layer 155): begins the start-up sequence when it is created,
// shows its progress, and at its end sends the player into the level or to the home shell, then fades out.
class SceneLoading final : public LayerContainer {
 public:
  static constexpr std::string_view kTemplatePath = "SceneLoading";
  static constexpr int kLayer = 155;
  static constexpr float kFadeSeconds = 0.3f;
  // Real seconds the first level gets to report its start before home opens instead.
  static constexpr double kLevelStartWatchdogSeconds = 10.0;
  static constexpr std::string_view kDamagedContentMessage =
      "The game's files are damaged and cannot be read. Please reinstall the game.";

  // The finish callback of the start-up sequence.
  void GoMainSceneOrLevel();
  bool IsClosing() const { return is_closing_; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  friend class StartupComponentTypes;

  void OnProgress(const LoadingProgressUpdatedEvent& event);
  void CloseLoading();
  void FallBackHome();
  platform::Task WatchLevelStart();

  platform::Image* loading_slider_ = nullptr;
  platform::Label* loading_text_ = nullptr;
  platform::CanvasGroup* progress_root_ = nullptr;
  EventListener event_listener_;
  bool is_closing_ = false;
};

}  // namespace escape
