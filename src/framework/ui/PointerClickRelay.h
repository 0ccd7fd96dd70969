#pragma once

#include "framework/SafeCallback.h"
#include "platform/Component.h"
#include "platform/PointerHandlers.h"

#include <vector>

namespace escape {

// Hands the taps on its object to the code of the screen around it: the screens' buttons until they get
// their own button component.
class PointerClickRelay final : public platform::Component, public platform::IPointerClickHandler {
public:
  // Reactions run in the order added, each skipped once its target is gone.
  void AddOnClick(SafeCallback<> reaction);

  void OnPointerClick(platform::PointerEventData& event) override;

private:
  std::vector<SafeCallback<>> on_click_;
};

}  // namespace escape
