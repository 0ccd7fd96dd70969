#pragma once

#include "framework/SafeCallback.h"
#include "platform/Component.h"

#include <vector>

namespace escape {

// On a button inside a screen: a tap runs the extra close reactions, then closes the nearest screen above.
class LayerContainerCloseButton final : public platform::Component {
public:
  void AddOnClose(SafeCallback<> reaction) { on_close_.push_back(std::move(reaction)); }

protected:
  // Its reaction is bound to it, so the button drops it once this component is gone.
  void OnCreate() override;

private:
  void OnClick();

  std::vector<SafeCallback<>> on_close_;
};

}  // namespace escape
