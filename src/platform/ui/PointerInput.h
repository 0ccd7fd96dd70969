#pragma once

#include "platform/core/IFrameUpdater.h"
#include "platform/math/Vector2.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/PointerEventKind.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Engine;

// The single pointer (multi-touch is off). Pointer events wait in a queue and are delivered in the input
// phase of their frame: the window backend queues what the mouse did, tests script whole gestures ahead.
// A press goes to the topmost graphic's handler (see UIRaycaster, PointerHandlers.h). A second press while
// one is held cancels the first; a move, release or cancel with nothing held is ignored. Drags: see
// IBeginDragHandler.
class PointerInput final : public IFrameUpdater {
 public:
  // Screen pixels a held pointer moves before it drags.
  static constexpr double kDragThreshold = 10;

  // Registers itself with the engine for the input phase until destroyed.
  explicit PointerInput(Engine& engine);
  ~PointerInput() override;
  PointerInput(const PointerInput&) = delete;
  PointerInput& operator=(const PointerInput&) = delete;

  // Delivered in the input phase of the frame whose Clock::FrameCount is `frame`; 0 or a frame already
  // begun means the next frame. Events of one frame keep the order they were queued in.
  void Enqueue(PointerEventKind kind, Vector2 position, std::int64_t frame = 0);
  std::size_t PendingCount() const { return queue_.size(); }
  bool IsPressed() const { return press_.has_value(); }
  // Where the last delivered event put the pointer (the screen's origin before any).
  Vector2 Position() const { return position_; }

  void FrameUpdate(const Clock& clock) override;
  std::string UpdaterName() const override { return "PointerInput"; }

 private:
  struct QueuedEvent {
    PointerEventKind kind;
    Vector2 position;
    std::int64_t frame;
  };
  struct Press {
    PointerEventData data;
    WeakHandle<GameObject> click_target;
  };

  void Deliver(const QueuedEvent& event);
  void PressAt(Vector2 position);
  void MoveTo(Vector2 position);
  void BeginDrag();
  void EndDrag(Press& press);
  void ReleaseAt(Vector2 position);
  void CancelPress();
  GameObject* HitObject(Vector2 position) const;

  Engine& engine_;
  std::vector<QueuedEvent> queue_;
  std::optional<Press> press_;
  Vector2 position_;
};

}  // namespace platform
