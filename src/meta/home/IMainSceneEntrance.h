#pragma once

#include <functional>

#include "meta/home/MainSceneEntranceType.h"
#include "platform/task/Task.h"

namespace platform {
class GameObject;
}

namespace escape {

class ISceneMainContent;

// A home entrance: the home page registers every active one under its type and runs them through the
// start-of-home chain (refresh, add animation, guide, automatic pop-up) on each entry to the page.
class IMainSceneEntrance {
 public:
  virtual ~IMainSceneEntrance() = default;

  virtual MainSceneEntranceType EntranceType() const = 0;
  virtual platform::GameObject& Root() = 0;
  // Whether it takes part; set by its own Init.
  virtual bool IsActive() const = 0;
  // Refreshes from the current data; runs on every entry to the home page, so it is safe to repeat.
  virtual void Init(ISceneMainContent& content) = 0;
  // Plays the arrival or gain animation; the task ends when it is done. Completed may be empty.
  virtual platform::Task AddAnimation(std::function<void()> completed) = 0;
  // Shows the entrance's guide if it has one, and calls back when done.
  virtual void Guide(std::function<void()> completed) = 0;
  // Opens the automatic pop-up when its rules say so; calls back when it closed or was not due.
  // is_break true ends the chain's remaining pop-ups.
  virtual void AutoEject(std::function<void(bool is_break)> completed) = 0;
};

}  // namespace escape
