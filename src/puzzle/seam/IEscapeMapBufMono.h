#pragma once

#include <functional>

#include "puzzle/buff/IEscapeBufData.h"

namespace escape {

// The level scene's view of one buff. The rules only tell it what happened; they never decide on its answers.
class IEscapeMapBufMono {
 public:
  virtual ~IEscapeMapBufMono() = default;
  // Keeps the buff and starts its counter at the origin score.
  virtual void OnCreate(const IEscapeBufData& buf) = 0;
  // Places the view over its covers on the map view.
  virtual void OnLayout() = 0;
  virtual void Enter() = 0;
  // Lowers the shown counter (never below 0) and returns what it shows now.
  virtual int DecreaseScore(int count) = 0;
  // Takes the view away; the rules forget it afterwards.
  virtual void Exit() = 0;
  // Hides the bomb, plays its explosion and calls on_complete once it is over, then drops it (it may hold the
  // view itself).
  virtual void PlayBombEffect(std::function<void()> on_complete) = 0;
};

}  // namespace escape
