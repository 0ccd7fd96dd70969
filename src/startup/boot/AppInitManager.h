#pragma once

#include <functional>

#include "platform/core/Component.h"

namespace escape {

// The boot scene's component: once every created component has finished its creation, it runs the start
// of the boot (basic UI values, the loading screen).
class AppInitManager final : public platform::Component {
 public:
  void SetOnStart(std::function<void()> on_start) { on_start_ = std::move(on_start); }

 protected:
  void OnStart() override;

 private:
  std::function<void()> on_start_;
};

}  // namespace escape
