#pragma once

#include "framework/ui/DialogPanelAnimation.h"

namespace escape {

// The panel's canvas group fades in over 0.2 s on opening and out on closing.
class DialogGradualChangeAnimation final : public DialogPanelAnimation {
 public:
  void Open(SafeCallback<> callback) override { Fade(1, std::move(callback)); }
  void Close(SafeCallback<> callback) override { Fade(0, std::move(callback)); }

 private:
  void Fade(double alpha, SafeCallback<> callback);
};

}  // namespace escape
