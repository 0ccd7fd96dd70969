#pragma once

#include "platform/core/Component.h"

namespace escape {

// A look that follows the enabled state of the button above it. The button subscribes the looks below it at
// its creation; a look changes only at the button's next Interactable write.
class ButtonInteractableSetBase : public platform::Component {
 public:
  virtual void Interactable(bool interactable) = 0;
  virtual void InitSet() {}

 protected:
  void OnCreate() override { InitSet(); }
};

}  // namespace escape
