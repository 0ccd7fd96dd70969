#pragma once

#include "puzzle/seam/IEscapePlayerProgress.h"

namespace escape {

// The player's level as the rules read and raise it: the stored GameUser record; the prop tutorial's state.
class GameUserPlayerProgress final : public IEscapePlayerProgress {
 public:
  int Level() const override;
  void SetLevel(int level) override;
  bool IsPropGuiding() const override;
};

}  // namespace escape
