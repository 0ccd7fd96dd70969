#pragma once

#include "framework/SafeCallback.h"
#include "platform/core/Component.h"

namespace escape {

class DialogBase;

// How a dialog opens and closes; this base does it at once. Chosen by putting one on the dialog's object.
class DialogAnimation : public platform::Component {
 public:
  virtual void Init(DialogBase& dialog);
  // The callback runs once the animation has finished, skipped when its target is gone.
  virtual void Open(SafeCallback<> callback);
  virtual void Close(SafeCallback<> callback);
};

}  // namespace escape
