#pragma once

#include "puzzle/EscapeManSearchAlg.h"
#include "puzzle/services/EscapeSubServiceBase.h"

namespace escape {

// The failure checks.
// Holds its place in the container's order; only the bomb check after a tap and the board tests the special
// holes need are written, so no other cause fails the level yet.
class EscapeFailService final : public EscapeSubServiceBase {
 public:
  bool TryFailGame_AfterManCollectFail() { return false; }
  // True when this call failed the level.
  bool TryFailGame_AfterClickProcessed();
  // True when no hole can take anyone now: locked, frozen and used-up holes take nobody.
  bool CheckAllHoleIsDead();
  // True when some hole could take men if the up-down barriers were ignored.
  bool CheckIsCollectEnableByIgnoreUpDownBarrier();

 private:
  bool AnyHoleAnswers(EscapeManSearchAlg::QueryExtraOption option);
};

}  // namespace escape
