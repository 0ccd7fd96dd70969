#pragma once

#include "framework/SafeCallback.h"
#include "platform/core/Component.h"

#include <vector>

namespace escape {

// On a button inside a screen: a tap runs the extra close reactions, then closes the nearest screen above.
class LayerContainerCloseButton final : public platform::Component {
 public:
  void AddOnClose(SafeCallback<> reaction) { on_close_.push_back(std::move(reaction)); }

 protected:
  // Listens to the CustomButton on its object; a tap after this component is gone does nothing.
  void OnCreate() override;

 private:
  void OnClick();

  std::vector<SafeCallback<>> on_close_;
};

}  // namespace escape
