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
// sends its answers. It unregisters its table when it is destroyed.
class AndroidMessageObject final : public Component {
 public:
  // Creates the object `name` with this component and registers `table` under that name.
  static WeakHandle<AndroidMessageObject> Create(Engine& engine, AndroidMessageDispatcher& dispatcher,
                                                 std::string name, std::vector<AndroidMessageHandler> table);

  AndroidMessageObject(AndroidMessageDispatcher& dispatcher, std::string name)
      : dispatcher_(&dispatcher), name_(std::move(name)) {}

 protected:
  void OnDestroy() override;

 private:
  AndroidMessageDispatcher* dispatcher_;
  std::string name_;
};

}  // namespace platform
