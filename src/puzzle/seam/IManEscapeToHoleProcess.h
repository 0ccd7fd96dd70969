#pragma once

#include <functional>

#include "puzzle/seam/IEscapeAnimationProcess.h"

namespace escape {

// One man's run into a hole. The view asks for his path inside Start, so the board it sees is the board at
// the tap; a man without a path still jumps and ends.
class IManEscapeToHoleProcess : public IEscapeAnimationProcess {
 public:
  // on_jump when he jumps, then on_end once he is inside.
  virtual void Start(std::function<void()> on_jump, std::function<void()> on_end) = 0;
};

}  // namespace escape
