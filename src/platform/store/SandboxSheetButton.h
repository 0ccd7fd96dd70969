#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/ui/PointerHandlers.h"

namespace platform {

// A button of the sandbox store's sheet: a click runs its action.
class SandboxSheetButton final : public Component, public IPointerClickHandler {
 public:
  explicit SandboxSheetButton(std::function<void()> action) : action_(std::move(action)) {}
  void OnPointerClick(PointerEventData&) override { action_(); }

 private:
  std::function<void()> action_;
};

}  // namespace platform
