#pragma once

#include "platform/core/Component.h"

namespace escape {

// The on-screen developer panel's object: it destroys itself as soon as it is made, so the panel never
// shows.
class DevAssistantGUI final : public platform::Component {
 protected:
  void OnCreate() override;
};

}  // namespace escape
