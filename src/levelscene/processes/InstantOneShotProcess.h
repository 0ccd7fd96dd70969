#pragma once

#include "puzzle/seam/IEscapeOneShotProcess.h"

namespace escape {

// A board animation not drawn yet: it ends inside its own Start.
class InstantOneShotProcess final : public IEscapeOneShotProcess {
 public:
  void Start(std::function<void()> on_end) override;
  void Kill() override { killed_ = true; }

 private:
  bool killed_ = false;
  bool ended_ = false;
};

}  // namespace escape
