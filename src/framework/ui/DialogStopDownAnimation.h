#pragma once

#include "framework/ui/DialogPanelAnimation.h"

namespace escape {

// Opens at once; on closing the panel lifts by 10, then falls 200 below its place while fading out.
class DialogStopDownAnimation final : public DialogPanelAnimation {
 public:
  void Close(SafeCallback<> callback) override;
};

}  // namespace escape
