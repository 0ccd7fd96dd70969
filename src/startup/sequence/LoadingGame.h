#pragma once

#include "framework/ui/DialogBase.h"
#include "platform/core/WeakHandle.h"
#include "platform/task/Task.h"

namespace platform {
class SkeletonAnimation;
}

namespace escape {

// The loading dialog of a level restart (template "LoadingGame", layer 155), the door behind which a pending
// configuration reload runs. At most one is open.
class LoadingGame final : public DialogBase {
 public:
  static constexpr std::string_view kTemplatePath = "LoadingGame";
  static constexpr int kLayer = 155;

  // The open dialog unchanged; else a new one, which starts a pending reload when allowed. Null (logged)
  // when the template cannot be placed.
  static LoadingGame* Create(bool can_trigger_config_reload);
  // Null when none is open.
  static LoadingGame* Inst() { return inst_.Get(); }

  void TryReloadConfig();
  bool IsReloadingConfig() const { return is_reloading_config_; }
  // Waits frame by frame while a reload runs.
  platform::Task WaitReloadConfig();
  // One frame; the reload; the rest of the minimum time in game seconds; closes; ends one frame later.
  platform::Task OpenTheDoor();
  void StartLoading();

  float MinWaitTime() const { return min_wait_time_; }
  float StartTime() const { return start_time_; }

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  friend class StartupComponentTypes;

  float GameTime() const;

  inline static platform::WeakHandle<LoadingGame> inst_;
  platform::SkeletonAnimation* skeleton_ = nullptr;
  bool is_reloading_config_ = false;
  float min_wait_time_ = 0.5f;
  float start_time_ = 0.0f;
};

}  // namespace escape
