#pragma once

#include <functional>

namespace escape {

// The level transitions the end screens end with.
class IEndScreenExits {
 public:
  virtual ~IEndScreenExits() = default;
  virtual void RestartFromFail() = 0;
  virtual void RestartFromPause() = 0;
  virtual void QuitFromFail() = 0;
  virtual void QuitFromPause() = 0;
  virtual void QuitFromVictory() = 0;
  // started runs once the next level has started.
  virtual void NextLevelFromVictory(std::function<void()> started) = 0;
};

}  // namespace escape
