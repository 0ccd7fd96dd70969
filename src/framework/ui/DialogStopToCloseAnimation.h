#pragma once

#include "framework/ui/DialogPanelAnimation.h"

namespace escape {

// A toast: the panel unfolds in 0.1 s, stays for the residence time, rises 200 while fading out in 0.5 s and
// then closes the dialog, handing it the open callback as the close callback. Closing itself is instant.
class DialogStopToCloseAnimation final : public DialogPanelAnimation {
 public:
  void Init(DialogBase& dialog) override;
  void Open(SafeCallback<> callback) override;

 private:
  friend class ScreenComponentTypes;

  float residence_time_ = 1;
};

}  // namespace escape
