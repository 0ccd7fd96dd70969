#pragma once

#include "platform/core/IFrameUpdater.h"
#include "platform/core/WeakHandle.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

class Component;
class Engine;

// The phone's back button (Escape on the desktop). Presses wait in a queue and are delivered in the input
// phase of their frame to every handler whose owner is still alive, in the order they were added. A handler
// added during a delivery hears the next press; one removed during it is not called. A handler's throw is
// logged and the others still run.
class BackButton final : public IFrameUpdater {
 public:
  // Registers itself with the engine for the input phase until destroyed.
  explicit BackButton(Engine& engine);
  ~BackButton() override;
  BackButton(const BackButton&) = delete;
  BackButton& operator=(const BackButton&) = delete;

  // Delivered in the frame whose Clock::FrameCount is `frame`; 0 or a frame already begun means the next.
  void Press(std::int64_t frame = 0);
  std::size_t PendingCount() const { return pending_frames_.size(); }

  // The handler ends with its owner, or with RemoveHandlers of that owner.
  void AddHandler(Component& owner, std::function<void()> handler);
  void RemoveHandlers(const Component& owner);
  std::size_t HandlerCount() const;

  void FrameUpdate(const Clock& clock) override;
  std::string UpdaterName() const override { return "BackButton"; }

 private:
  struct Handler {
    std::uint64_t id = 0;
    WeakHandle<Component> owner;
    std::function<void()> call;
  };

  void Deliver();

  Engine& engine_;
  std::vector<std::int64_t> pending_frames_;
  std::vector<Handler> handlers_;
  std::uint64_t last_id_ = 0;
};

}  // namespace platform
