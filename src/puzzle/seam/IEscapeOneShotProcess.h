#pragma once

#include <functional>

#include "puzzle/seam/IEscapeAnimationProcess.h"

namespace escape {

// An animation made with all it needs and started with one end callback (flights, turn-outs, reveals,
// pop-outs, unlocks, counter updates).
class IEscapeOneShotProcess : public IEscapeAnimationProcess {
 public:
  virtual void Start(std::function<void()> on_end) = 0;
};

}  // namespace escape
