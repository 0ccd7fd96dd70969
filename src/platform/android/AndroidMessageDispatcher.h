#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "platform/android/AndroidMessage.h"
#include "platform/android/AndroidMessageHandler.h"
#include "platform/core/Component.h"
#include "platform/core/IFrameUpdater.h"
#include "platform/core/WeakHandle.h"

namespace platform {

// Delivers the Android side's messages on the main thread, once a frame in the Input phase, in the order they
// were posted; a message posted while messages are delivered waits for the next frame. Each message object
// registers a fixed table of operations; nothing is invoked by a received name outside those tables. Messages
// are outside input: an unknown object or operation, a missing, oversized or (for a JSON handler) malformed
// text, or a message for a destroyed object is logged and dropped. A handler that throws is logged and the
// delivery goes on.
class AndroidMessageDispatcher final : public IFrameUpdater {
 public:
  // Longer texts are refused; no answer of the services comes near it.
  static constexpr std::size_t kMaxTextBytes = 1 << 20;

  // The table of the object `object_name`, carried by `target`: messages reach it only while target lives.
  // A second registration of a name replaces the first.
  void Register(std::string object_name, WeakHandle<Component> target,
                std::vector<AndroidMessageHandler> table);
  void Unregister(const std::string& object_name);
  // Registered and its target alive.
  bool IsRegistered(const std::string& object_name) const;

  void Post(AndroidMessage message);
  std::size_t PendingCount() const { return pending_.size(); }
  // What a frame does: delivers the messages posted before this call.
  void DeliverPending();

  void FrameUpdate(const Clock& clock) override;
  std::string UpdaterName() const override { return "AndroidMessageDispatcher"; }

 private:
  struct Target {
    WeakHandle<Component> component;
    std::vector<AndroidMessageHandler> table;
  };

  void Deliver(const AndroidMessage& message);

  std::map<std::string, Target> targets_;
  std::vector<AndroidMessage> pending_;
};

}  // namespace platform
