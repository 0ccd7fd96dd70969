#pragma once

#include "puzzle/EscapeManSearchAlg_Rainbow.h"
#include "puzzle/services/EscapeSubServiceBase.h"

namespace escape {

// The prop that empties the ring around a hole.
// Holds its place in the container's order; its rules are not written yet, so it neither cancels nor takes.
class EscapePropService_Rainbow final : public EscapeSubServiceBase {
 public:
  void CancelPrepare(bool) {}
  void Perform(int, int, const EscapeManSearchAlg_Rainbow::RainbowEscapeInfo&) {}
};

}  // namespace escape
