#pragma once

#include "platform/core/Component.h"

namespace escape {

// The shell's bottom background: grows into the bottom unsafe strip so that it reaches the screen's edge.
class SceneMainBottomBgAdapt final : public platform::Component {
 protected:
  void OnStart() override;
};

}  // namespace escape
