#pragma once

#include "platform/task/Task.h"
#include "puzzle/model/FinalLoadedLevelConfig.h"

namespace escape {

// What lies around a level, for the level transitions: the home shell, the loading door, the stamina test
// and the level-start report. The start-up implements it over the services that own them.
class ILevelFlowSurroundings {
 public:
  virtual ~ILevelFlowSurroundings() = default;

  virtual bool HasHomeShell() const = 0;
  // Opens the home shell, which starts its entry chain.
  virtual void OpenHomeShell() = 0;
  virtual void CloseHomeShell() = 0;

  // Opens the loading door, or keeps the one open; it starts a configuration reload when one is due.
  virtual void OpenLoadingDoor() = 0;
  // Ends when the door's configuration reload, if any, has ended.
  virtual platform::Task WaitReloadConfig() = 0;
  // Ends when the door has been shown long enough and closed.
  virtual platform::Task OpenTheDoor() = 0;

  virtual bool HasStamina() const = 0;
  virtual void ReportLevelStart(const FinalLoadedLevelConfig& config) = 0;
};

}  // namespace escape
