#pragma once

#include <string>
#include <vector>

#include "platform/android/AndroidMessageDispatcher.h"
#include "platform/android/AndroidMessageHandler.h"
#include "platform/core/Component.h"
#include "platform/core/WeakHandle.h"

namespace platform {

class Engine;

// The component of a named message object: a root that survives scene changes, to which the Android side
// sends its answers. Once it is destroyed the dispatcher drops the messages for it.
class AndroidMessageObject final : public Component {
 public:
  // Creates the object `name` with this component and registers `table` under that name.
  static WeakHandle<AndroidMessageObject> Create(Engine& engine, AndroidMessageDispatcher& dispatcher,
                                                 std::string name, std::vector<AndroidMessageHandler> table);
};

}  // namespace platform
