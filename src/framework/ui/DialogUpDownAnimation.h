#pragma once

#include "framework/ui/DialogPanelAnimation.h"

namespace escape {

// The panel drops in from 200 above its place, fading in, and leaves the same way.
class DialogUpDownAnimation final : public DialogPanelAnimation {
 public:
  void Open(SafeCallback<> callback) override;
  void Close(SafeCallback<> callback) override;
};

}  // namespace escape
