#include "framework/ui/PointerClickRelay.h"

#include "framework/ExtendAction.h"

#include <utility>

namespace escape {

void PointerClickRelay::AddOnClick(SafeCallback<> reaction) { on_click_.push_back(std::move(reaction)); }

void PointerClickRelay::OnPointerClick(platform::PointerEventData& /*event*/) {
  // A reaction may close the screen and drop this relay's list; run a copy.
  const std::vector<SafeCallback<>> reactions = on_click_;
  for (const SafeCallback<>& reaction : reactions) {
    ExtendAction::InvokeSafe(reaction);
  }
}

}  // namespace escape
