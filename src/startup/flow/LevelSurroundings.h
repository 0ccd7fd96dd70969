#pragma once

#include "levelscene/flow/ILevelFlowSurroundings.h"

namespace escape {

class IHomeShell;
class TrackEvent;

// What lies around a level, over the start-up's own pieces: the home shell (null until there is one), the
// loading door and the stamina rules.
class LevelSurroundings final : public ILevelFlowSurroundings {
 public:
  explicit LevelSurroundings(IHomeShell* home) : home_(home) {}

  // The shell itself answers once there is one: the start-up opens it too.
  bool HasHomeShell() const override;
  // Whether there is a home shell to go to at all.
  bool HasHome() const { return home_ != nullptr; }
  void OpenHomeShell() override;
  void CloseHomeShell() override;
  void OpenLoadingDoor() override;
  platform::Task WaitReloadConfig() override;
  platform::Task OpenTheDoor() override;
  bool HasStamina() const override;
  // Sends Level_Start through the analytics; without them (the default) it is only logged.
  void ReportLevelStart(const FinalLoadedLevelConfig& config) override;
  void SetTrackEvent(TrackEvent* events) { events_ = events; }

 private:
  IHomeShell* home_;
  TrackEvent* events_ = nullptr;
  bool has_home_shell_ = false;
};

}  // namespace escape
